#include "VideoTestKit.h"

#include <unistd.h>

#include <cmath>
#include <cstdint>
#include <filesystem>
#include <fstream>

#include "language/Lexicant.h"

namespace fs = std::filesystem;

namespace video_testing {

ScratchFolder::ScratchFolder()
{
    std::string pattern = (fs::temp_directory_path() / "velorin-video-XXXXXX").string();
    if (mkdtemp(pattern.data()) != nullptr)
        path_ = pattern;
}

ScratchFolder::~ScratchFolder()
{
    std::error_code ignored;
    if (!path_.empty())
        fs::remove_all(path_, ignored);
}

std::vector<std::string> ScratchFolder::Entries() const
{
    std::vector<std::string> names;
    for (const auto& entry : fs::directory_iterator(path_))
        names.push_back(entry.path().filename().string());
    return names;
}

namespace {

void PutLe(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i)
        out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

bool WriteWav(const std::string& path, int rate, int channels, double seconds)
{
    const std::uint32_t frames = static_cast<std::uint32_t>(rate * seconds);
    const std::uint32_t dataBytes = frames * static_cast<std::uint32_t>(channels) * 2;
    std::ofstream out(path, std::ios::binary);
    out.write("RIFF", 4);
    PutLe(out, 36 + dataBytes, 4);
    out.write("WAVEfmt ", 8);
    PutLe(out, 16, 4);
    PutLe(out, 1, 2);
    PutLe(out, static_cast<std::uint32_t>(channels), 2);
    PutLe(out, static_cast<std::uint32_t>(rate), 4);
    PutLe(out, static_cast<std::uint32_t>(rate * channels * 2), 4);
    PutLe(out, static_cast<std::uint32_t>(channels * 2), 2);
    PutLe(out, 16, 2);
    out.write("data", 4);
    PutLe(out, dataBytes, 4);
    for (std::uint32_t i = 0; i < frames; ++i)
        for (int c = 0; c < channels; ++c) {
            const double frequency = 440.0 * (1.0 + 0.5 * c);
            const auto sample = static_cast<std::int16_t>(10000 * std::sin(2 * M_PI * frequency * i / rate));
            PutLe(out, static_cast<std::uint16_t>(sample), 2);
        }
    return static_cast<bool>(out);
}

}  // namespace

std::unique_ptr<sonora::AudioFile> MakeSong(const std::string& wavPath, int rate, int channels, double seconds)
{
    if (!WriteWav(wavPath, rate, channels, seconds))
        return nullptr;
    auto song = std::make_unique<sonora::WaveFile>();
    if (song->LoadFromFile(wavPath, 6000, false) != 1)
        return nullptr;
    return song;
}

FramePainter::FramePainter(int width, int height)
    : dc_(gdi::CreateCompatibleDC(nullptr)), bitmap_(gdi::CreateCompatibleBitmap(nullptr, width, height)),
      width_(width), height_(height)
{
    gdi::SelectObject(dc_.get(), bitmap_.get());
}

gdi::HBITMAP FramePainter::Draw(int n)
{
    gdi::FillRect(dc_.get(), gdi::RECT{0, 0, width_, height_}, gdi::Rgb(20, 40, 90));
    const int x = (n * 7) % (width_ - 40);
    gdi::FillRect(dc_.get(), gdi::RECT{x, 60, x + 40, 180}, gdi::Rgb(250, 200, 30));
    return bitmap_.get();
}

bool LoadLanguage(const std::string& language)
{
    const std::string name = language == "en" ? "Language.idm" : "Language-" + language + ".idm";
    return Lexicant::GetInstance()->LoadLanguageFile(std::string(VELORIN_BIN_DIR) + "/" + name);
}

double Level(const sonora::AudioTrack& track, std::uint64_t from, std::uint64_t to)
{
    double sum = 0.0;
    std::uint64_t count = 0;
    for (std::uint64_t i = from; i < to && i < track.GetSampleCount(); ++i, ++count)
        sum += static_cast<double>(track[i]) * track[i];
    return count == 0 ? 0.0 : std::sqrt(sum / static_cast<double>(count));
}

}  // namespace video_testing
