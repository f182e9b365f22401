/*
 * Helpers for the player tests: they write 16-bit stereo WAV songs whose two channels are equal,
 * encode them with ffmpeg, run programs and read what they printed, and prepare the registry and
 * the dummy effect's log. The environment setters must run before the child programs start,
 * because each child inherits the variables set at that moment. UseOwnRegistry therefore has to
 * come before RegisterDummyEffect so that the registration lands in the test's own folder.
 * StartDummyLog likewise has to run before the player starts.
 */
#include "platform/player/tests/TestSupport.h"

#include <gtest/gtest.h>

#include "platform/player/tests/ChildProgram.h"
#include "platform/sonora/WavHeader.h"

#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace playertest {

namespace {

// Writes the lowest `bytes` bytes of value, least significant first; for example 0x1234 with 2
// bytes puts 0x34 and then 0x12.
void PutLittleEndian(std::ofstream& out, std::uint32_t value, int bytes)
{
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

// A 16-bit stereo WAV file, both channels the same: sampleOf(frame) for each frame.
template <typename SampleOf>
void WriteStereoWav(const std::string& path, std::uint32_t frames, int sampleRate, SampleOf sampleOf)
{
    // Each frame takes four bytes, two channels of two bytes each, so 44100 frames give 176400
    // data bytes.
    const std::uint32_t dataBytes = frames * 4;
    std::ofstream out(path, std::ios::binary);
    // The header declares two channels and the data length before any sample is written.
    const std::string header = sonora::WavHeader(sampleRate, 2, dataBytes);
    out.write(header.data(), static_cast<std::streamsize>(header.size()));
    for (std::uint32_t f = 0; f < frames; ++f) {
        // The double from sampleOf is truncated toward zero to int16, then reinterpreted as uint16
        // so that its two's-complement bits are written; -1 becomes 0xFFFF.
        const auto sample = static_cast<std::uint16_t>(static_cast<std::int16_t>(sampleOf(f)));
        // The same sample goes out twice, left then right.
        PutLittleEndian(out, sample, 2);
        PutLittleEndian(out, sample, 2);
    }
}

} // namespace

void WriteToneWav(const std::string& path, double seconds, double frequency, int sampleRate)
{
    // The frame count truncates seconds times rate, so 60 s at 44100 Hz gives 2,646,000 frames;
    // the amplitude of 8000 stays well inside the 16-bit range.
    WriteStereoWav(path, static_cast<std::uint32_t>(seconds * sampleRate), sampleRate, [&](std::uint32_t f) {
        return 8000.0 * std::sin(2.0 * M_PI * frequency * f / sampleRate);
    });
}

int StepsSample(std::size_t frame, double stepSeconds, int sampleRate)
{
    // The step index is the frame divided by the frames per step, rounded down; with 0.5 s steps
    // at 44100 Hz, frame 30000 falls in step 1 (22050 frames per step). Step 0 is therefore
    // silence.
    const double step = std::floor(frame / (stepSeconds * sampleRate));
    const double t = double(frame) / sampleRate;
    return static_cast<int>(step * kStepLoudness *
                            (0.6 * std::sin(2.0 * M_PI * 441.0 * t) + 0.4 * std::sin(2.0 * M_PI * 317.3 * t)));
}

void WriteStepsWav(const std::string& path, int steps, double stepSeconds, int sampleRate)
{
    // Frames come from StepsSample itself, so a test can compare decoded samples against
    // StepsSample for the same frame.
    WriteStereoWav(path, static_cast<std::uint32_t>(steps * stepSeconds * sampleRate), sampleRate,
                   [&](std::uint32_t f) { return StepsSample(f, stepSeconds, sampleRate); });
}

std::string EncodeSong(const std::string& wav, const std::string& extension)
{
    // The encoded file sits next to the WAV with its extension replaced; replace_extension adds
    // the dot, so "/x/song.wav" with "mp3" becomes "/x/song.mp3".
    const std::string encoded = std::filesystem::path(wav).replace_extension(extension).string();
    // "-y" overwrites an encoding left from an earlier run, and "-loglevel error" keeps the
    // printed output down to errors for the failure message.
    const ProgramResult result = RunProgram("/usr/bin/ffmpeg", {"-loglevel", "error", "-y", "-i", wav, encoded});
    EXPECT_EQ(0, result.exitCode) << result.output;
    // The EXPECT records the failure but lets the test go on, so callers must check for the empty
    // path.
    return result.exitCode == 0 ? encoded : std::string();
}

std::string TestFolder(const std::string& name)
{
    // The folder is named "player-" plus the name, under the working directory, and is deleted
    // first so that files from an earlier run cannot satisfy a test.
    const std::filesystem::path folder = std::filesystem::current_path() / ("player-" + name);
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    return folder.string();
}

ProgramResult RunProgram(const std::string& program, const std::vector<std::string>& arguments)
{
    // The output goes to a folder named after this process's id, so parallel test processes stay
    // apart; TestFolder recreates that folder on every call, wiping the previous run's output. The
    // wait is capped at 240 seconds.
    ChildProgram child(program, arguments, TestFolder("output-" + std::to_string(getpid())) + "/out.txt");
    ProgramResult result;
    result.exitCode = child.WaitForExit(std::chrono::seconds(240));
    result.output = child.Output();
    return result;
}

std::vector<std::string> ReadLines(const std::string& path)
{
    std::vector<std::string> lines;
    std::ifstream in(path);
    // getline drops the line ends; a missing or unreadable file yields an empty vector.
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

std::vector<std::string> ReadLinesOf(const std::string& text)
{
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

bool Contains(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

std::vector<std::string> LinesStartingWith(const std::vector<std::string>& lines, const std::string& prefix)
{
    std::vector<std::string> found;
    for (const std::string& line : lines)
        if (line.rfind(prefix, 0) == 0) found.push_back(line);
    return found;
}

void UseOwnRegistry()
{
    // The base is read once per process. Later calls would see the per-test folder that setenv
    // below already put into the variable, and would nest each test's folder inside the previous
    // test's.
    static const std::string base = [] {
        const char* folder = std::getenv("NORVANE_REGISTRY_DIR");
        return std::string(folder && *folder ? folder : "player-test-registry");
    }();
    const auto* test = ::testing::UnitTest::GetInstance()->current_test_info();
    // One folder per test, named base/suite.test.
    const std::string folder = base + "/" + test->test_suite_name() + "." + test->name();
    std::filesystem::remove_all(folder);
    std::filesystem::create_directories(folder);
    // The 1 overwrites the variable, so each later child program uses this test's folder.
    setenv("NORVANE_REGISTRY_DIR", folder.c_str(), 1);
}

void RegisterDummyEffect()
{
    // The registration program inherits the registry folder, so UseOwnRegistry must run first.
    // ASSERT_EQ only returns from this function on failure, which leaves the calling test running.
    const ProgramResult registered = RunProgram(NORVANE_REGSVR, {"/s", DUMMY_EFFECT_MODULE});
    ASSERT_EQ(0, registered.exitCode) << registered.output;
}

std::string StartDummyLog(const std::string& folder)
{
    const std::string path = folder + "/effect.log";
    // The old log is removed so that the lines read back come only from programs started after
    // this call.
    std::filesystem::remove(path);
    setenv("DUMMY_EFFECT_LOG", path.c_str(), 1);
    return path;
}

} // namespace playertest
