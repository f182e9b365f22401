/*
 * Helpers shared by the frame tests. Chords are copied out of the generator's database, and videos
 * become raw pictures by running the ffmpeg program in a child process. Pictures are compared by
 * mean channel difference over a band of rows. DecodeFrames cuts ffmpeg's raw RGB output into
 * pictures of a fixed size, and MeanDifference and Compare give up on pictures of any other size,
 * so every comparison assumes 320 x 240 frames.
 */
#include "FramesTestKit.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <memory>

#include "chords/core/ChordClass.h"
#include "chords/core/FretboardChordDatabase.h"
#include "editor/core/VideoGenerator.h"

namespace frames_testing {

namespace {

// One picture at three bytes a pixel is 230400 bytes.
constexpr std::size_t PictureBytes = 320 * 240 * 3;

// Runs a program with an argument vector and waits for it; true when it exits with 0.
bool Run(const std::vector<std::string>& args)
{
    const pid_t child = fork();
    if (child < 0)
        return false;
    if (child == 0) {
        std::vector<char*> argv;
        for (const std::string& arg : args)
            argv.push_back(const_cast<char*>(arg.c_str()));
        argv.push_back(nullptr);
        // execvp returns only on failure; _exit(127) then ends the child without running the
        // parent's exit handlers, and the parent sees a non-zero status.
        execvp(argv[0], argv.data());
        _exit(127);
    }
    int status = 0;
    if (waitpid(child, &status, 0) != child)
        return false;
    // A child ended by a signal counts as a failure too.
    return WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace

harmokit::ChordClass* MakeChord(const std::string& name)
{
    const harmokit::ChordClass* entry =
        VideoGenerator::GetInstance()->GetChordDatabase()->GetChordByIdenticalName(name);
    // EXPECT rather than ASSERT: the test goes on with a null chord, which MakeChordId turns into
    // id 0.
    EXPECT_NE(nullptr, entry) << "the database has no chord " << name;
    return entry ? entry->Clone() : nullptr;
}

std::vector<Picture> DecodeFrames(const std::string& videoPath)
{
    const std::string rawPath = videoPath + ".rgb";
    std::vector<Picture> frames;
    // passthrough writes every stored frame once, with none dropped or repeated for a frame rate,
    // and rgb24 gives the packed layout PictureBytes assumes.
    if (!Run({"ffmpeg", "-nostdin", "-v", "error", "-y", "-i", videoPath, "-fps_mode", "passthrough", "-f",
              "rawvideo", "-pix_fmt", "rgb24", rawPath}))
        return frames;
    std::ifstream in(rawPath, std::ios::binary);
    std::vector<unsigned char> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::remove(rawPath.c_str());
    // A trailing partial picture is dropped: 2 * 230400 + 100 bytes give two pictures.
    for (std::size_t at = 0; at + PictureBytes <= bytes.size(); at += PictureBytes)
        frames.emplace_back(bytes.begin() + static_cast<long>(at), bytes.begin() + static_cast<long>(at + PictureBytes));
    return frames;
}

double MeanDifference(const Picture& a, const Picture& b, int top, int bottom)
{
    // The huge value makes any threshold check fail instead of reading out of range.
    if (a.size() != PictureBytes || b.size() != PictureBytes || top >= bottom)
        return 1e9;
    // Each row is 960 bytes, so rows [176, 204) are bytes 168960 up to 195840.
    const std::size_t from = static_cast<std::size_t>(top) * 320 * 3;
    const std::size_t to = static_cast<std::size_t>(bottom) * 320 * 3;
    double sum = 0;
    for (std::size_t i = from; i < to; ++i)
        sum += std::abs(static_cast<int>(a[i]) - static_cast<int>(b[i]));
    return sum / static_cast<double>(to - from);
}

Contrast Compare(const Picture& picture, const Picture& a, const Picture& b, int top, int bottom)
{
    Contrast contrast;
    if (picture.size() != PictureBytes || a.size() != PictureBytes || b.size() != PictureBytes)
        return contrast;
    auto distance = [](const Picture& x, const Picture& y, std::size_t at) {
        int sum = 0;
        for (std::size_t c = 0; c < 3; ++c)
            sum += std::abs(static_cast<int>(x[at + c]) - static_cast<int>(y[at + c]));
        return sum;
    };
    for (std::size_t at = static_cast<std::size_t>(top) * 320 * 3; at < static_cast<std::size_t>(bottom) * 320 * 3;
         at += 3) {
        // A pixel counts only when a and b differ by at least 90 over three channels, so areas the
        // references share don't dilute the means.
        if (distance(a, b, at) < 90)
            continue;
        ++contrast.pixels;
        // Dividing by 3 gives a per-channel mean, on the same scale as MeanDifference.
        contrast.toA += distance(picture, a, at) / 3.0;
        contrast.toB += distance(picture, b, at) / 3.0;
    }
    // With no counted pixel, pixels stays 0 and both distances stay 0; callers check pixels.
    if (contrast.pixels > 0) {
        contrast.toA /= static_cast<double>(contrast.pixels);
        contrast.toB /= static_cast<double>(contrast.pixels);
    }
    return contrast;
}

Picture PixelsOf(gdi::HBITMAP bitmap)
{
    return gdi::ReadPixelsRgb(bitmap);
}

}  // namespace frames_testing

unsigned MakeChordId(const std::string& name)
{
    std::unique_ptr<harmokit::ChordClass> chord(frames_testing::MakeChord(name));
    return chord ? chord->GetChordId() : 0u;
}
