/*
 * Builds fixtures for the video writer's tests and measures what the writer produces.
 * ScratchFolder makes a unique temporary folder that can hold generated files, and deletes it with
 * everything in it when it is destroyed. MakeSong writes a multi-channel sine WAV through
 * editor_testing::WriteWav and reads it back with sonora. FramePainter keeps a memory context with
 * its bitmap selected, so each Draw call repaints that same bitmap. Level returns the RMS of a
 * range of a track's samples.
 */
#include "VideoTestKit.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "editor/tests/SongMaker.h"
#include "language/Lexicant.h"

namespace fs = std::filesystem;

namespace video_testing {

ScratchFolder::ScratchFolder()
{
    // mkdtemp replaces the trailing XXXXXX inside the buffer itself, so pattern then holds the
    // created path; on failure path_ stays empty and the destructor removes nothing.
    std::string pattern = (fs::temp_directory_path() / "velorin-video-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr)
        path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    // The error_code overload keeps a failed removal from throwing out of the destructor.
    std::error_code ignored;
    if (!path_.empty())
        fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const
{
    std::vector<std::string> names;
    // This iterator throws std::filesystem::filesystem_error when the folder cannot be opened;
    // names come in the directory's own order, which the standard leaves unspecified.
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    return names;
}

namespace {

bool WriteWav(const std::string& path, int rate, int channels, double seconds)
{
    // The frame count is truncated: 8000 Hz for 0.33333 s gives 2666.64, so 2666 frames.
    return editor_testing::WriteWav(path, rate, channels, static_cast<int>(rate * seconds), [rate](int frame, int channel) {
        const double frequency = 440.0 * (1.0 + 0.5 * channel);
        // The cast truncates toward zero: at 8000 Hz, frame 5 of channel 0 is 10000 * sin(1.7279)
        // = 9876.9, stored as 9876.
        return static_cast<short>(10000 * std::sin(2 * M_PI * frequency * frame / rate));
    });
}

}  // namespace

std::unique_ptr<sonora::AudioFile> MakeSong(const std::string& wavPath, int rate, int channels, double seconds)
{
    if (!WriteWav(wavPath, rate, channels, seconds))
        return nullptr;
    auto song = std::make_unique<sonora::WaveFile>();
    // Only a return of 1 counts as loaded; any other value yields null, and the written WAV is
    // left in place.
    if (song->LoadFromFile(wavPath, 6000, false) != 1)
        return nullptr;
    return song;
}

FramePainter::FramePainter(int width, int height)
    : dc_(gdi::CreateCompatibleDC(nullptr)), bitmap_(gdi::CreateCompatibleBitmap(nullptr, width, height)),
      width_(width), height_(height)
{
    // The bitmap stays selected for the painter's lifetime, so every FillRect in Draw lands on it.
    gdi::SelectObject(dc_.get(), bitmap_.get());
}

gdi::HBITMAP FramePainter::Draw(int n)
{
    gdi::FillRect(dc_.get(), gdi::RECT{0, 0, width_, height_}, gdi::Rgb(20, 40, 90));
    // The 40-pixel bar moves 7 pixels per frame and wraps so it stays inside the width. With width
    // 320, frame 50 gives 350 % 280 = 70. The width must exceed 40 for the modulus to be positive.
    const int x = (n * 7) % (width_ - 40);
    gdi::FillRect(dc_.get(), gdi::RECT{x, 60, x + 40, 180}, gdi::Rgb(250, 200, 30));
    return bitmap_.get();
}

bool LoadLanguage(const std::string& language)
{
    // English is the only language whose file has no suffix.
    const std::string name = language == "en" ? "Language.idm" : "Language-" + language + ".idm";
    return Lexicant::GetInstance()->LoadLanguageFile(std::string(VELORIN_BIN_DIR) + "/" + name);
}

double Level(const sonora::AudioTrack& track, std::uint64_t from, std::uint64_t to)
{
    double sum = 0.0;
    std::uint64_t count = 0;
    // The loop stops at whichever comes first, to or the track's end, so a range running past the
    // end is clipped. For example, 100 samples with from 90 and to 200 average only 10 samples.
    for (std::uint64_t i = from; i < to && i < track.GetSampleCount(); ++i, ++count)
        sum += static_cast<double>(track[i]) * track[i];
    // An empty range (from at or past to, or past the end) gives 0 instead of dividing by zero. A
    // full-scale sine of amplitude 10000 gives about 7071.
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

}  // namespace video_testing
