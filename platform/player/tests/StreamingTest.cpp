// Songs streamed from their files: the window of decoded sound the player keeps, exact
// seeking, the end of a song and its measured length, on sources in memory and on WAV, MP3
// and WMA files written by the tests.

#include "platform/avinput/tests/LargeSongFiles.h"
#include "platform/player/StreamedSong.h"
#include "platform/player/app/AudioFile.h"
#include "platform/player/tests/MemorySource.h"
#include "platform/player/tests/TestSupport.h"
#include "platform/sonora/SongSampleRates.h"
#include "platform/sonora/WavHeader.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace {

using namespace playertest;

std::unique_ptr<wmp::StreamedSong> MeasuredSong(std::unique_ptr<wmp::AudioSource> source)
{
    auto song = std::make_unique<wmp::StreamedSong>(std::move(source));
    while (song->Measure()) {
    }
    EXPECT_TRUE(song->Measured());
    return song;
}

// A measured stereo song in memory, 1000 frames a second, whose samples tell their frame: left
// f % 30000, right its negative. *source is its source, for what the song asked of it.
std::unique_ptr<wmp::StreamedSong> CountingSong(std::size_t frames, MemorySource** source)
{
    std::vector<std::int16_t> samples(frames * 2);
    for (std::size_t f = 0; f < frames; ++f) {
        samples[2 * f] = static_cast<std::int16_t>(f % 30000);
        samples[2 * f + 1] = static_cast<std::int16_t>(-static_cast<int>(f % 30000));
    }
    auto owned = std::make_unique<MemorySource>(std::move(samples), 1000, 2);
    *source = owned.get();
    return MeasuredSong(std::move(owned));
}

// True when out holds frames first .. first + count of a CountingSong.
bool HoldsCountedFrames(const std::vector<std::int16_t>& out, std::size_t first, std::size_t count)
{
    for (std::size_t i = 0; i < count; ++i) {
        const auto expected = static_cast<std::int16_t>((first + i) % 30000);
        if (out[2 * i] != expected || out[2 * i + 1] != -expected) return false;
    }
    return true;
}

TEST(StreamedSong, PlaysAnHourThroughASmallWindow)
{
    constexpr std::size_t kFrames = 3600 * 1000;
    MemorySource* source = nullptr;
    const auto song = CountingSong(kFrames, &source);
    EXPECT_EQ(kFrames, song->FrameCount());
    EXPECT_DOUBLE_EQ(3600.0, song->DurationSeconds());

    // As the sound card takes it: 1024 frames at a time.
    std::vector<std::int16_t> out(1024 * 2);
    std::size_t mostHeld = 0;
    for (std::size_t position = 0; position < kFrames; position += 1024) {
        const std::size_t expected = std::min<std::size_t>(1024, kFrames - position);
        ASSERT_EQ(expected, song->Read(position, out.data(), 1024)) << position;
        ASSERT_TRUE(HoldsCountedFrames(out, position, expected)) << position;
        mostHeld = std::max(mostHeld, song->HeldFrames());
    }
    EXPECT_LT(mostHeld, kFrames / 200) << "what is held does not grow with the song";
    EXPECT_EQ(1, source->Seeks()) << "only the rewind after measuring";
    EXPECT_EQ(2 * kFrames, source->FramesRead()) << "measured once, played once";
}

TEST(StreamedSong, ReadsAnywhereAndStopsAtTheEnd)
{
    constexpr std::size_t kFrames = 600 * 1000;
    MemorySource* source = nullptr;
    const auto song = CountingSong(kFrames, &source);

    struct Case {
        const char* what;
        std::size_t first;
        std::size_t count;
        std::size_t expected;
        int seeks;  // the source's seeks after this read
    };
    const Case cases[] = {
        {"the start", 0, 500, 500, 1},
        {"a little ahead: decoded on", 5000, 500, 500, 1},
        {"back again: still held", 100, 500, 500, 1},
        {"far ahead: a seek", 400000, 500, 500, 2},
        {"behind the window: a seek", 200000, 500, 500, 3},
        {"across the end", kFrames - 10, 500, 10, 4},
        {"at the end", kFrames, 500, 0, 4},
        {"the start after the end", 0, 500, 500, 5},
    };
    std::vector<std::int16_t> out(500 * 2);
    for (const Case& c : cases) {
        EXPECT_EQ(c.expected, song->Read(c.first, out.data(), c.count)) << c.what;
        EXPECT_TRUE(HoldsCountedFrames(out, c.first, c.expected)) << c.what;
        EXPECT_EQ(c.seeks, source->Seeks()) << c.what;
    }
}

TEST(StreamedSong, AFileCutShortAfterMeasuringEndsEarlyInsteadOfFailing)
{
    MemorySource* source = nullptr;
    const auto song = CountingSong(10000, &source);
    source->CutAfter(6000);
    std::vector<std::int16_t> out(4000 * 2);
    EXPECT_EQ(4000u, song->Read(0, out.data(), 4000));
    EXPECT_EQ(2000u, song->Read(4000, out.data(), 4000));
    EXPECT_EQ(0u, song->Read(6000, out.data(), 4000));
    EXPECT_EQ(0u, song->Read(9000, out.data(), 500));
    EXPECT_EQ(10000u, song->FrameCount());
}

// The three formats the player plays, decoded from files made from one WAV.
class StreamedFile : public ::testing::TestWithParam<const char*> {
protected:
    static constexpr int kRate = 44100;
    static constexpr double kStepSeconds = 1.0;
    static constexpr int kSteps = 6;

    void SetUp() override
    {
        // One folder per test: the tests of one format run side by side.
        std::string name = ::testing::UnitTest::GetInstance()->current_test_info()->name();
        std::replace(name.begin(), name.end(), '/', '-');
        const std::string folder = TestFolder(name);
        m_path = folder + "/steps.wav";
        WriteStepsWav(m_path, kSteps, kStepSeconds, kRate);
        if (std::string(GetParam()) != "wav") m_path = EncodeSong(m_path, GetParam());
        ASSERT_FALSE(m_path.empty());
        // What the decoder gives read straight through, the measure of exactness.
        std::string error;
        const std::unique_ptr<wmp::AudioSource> source = wmp::OpenAudioFile(m_path, &error);
        ASSERT_TRUE(source) << error;
        std::vector<std::int16_t> piece(4096 * 2);
        while (const std::size_t read = source->Read(piece.data(), 4096))
            m_whole.insert(m_whole.end(), piece.begin(), piece.begin() + static_cast<std::ptrdiff_t>(read * 2));
    }

    std::unique_ptr<wmp::StreamedSong> Open()
    {
        std::string error;
        std::unique_ptr<wmp::AudioSource> source = wmp::OpenAudioFile(m_path, &error);
        EXPECT_TRUE(source) << error;
        return source ? MeasuredSong(std::move(source)) : nullptr;
    }

    bool IsWav() const { return std::string(GetParam()) == "wav"; }
    std::size_t WholeFrames() const { return m_whole.size() / 2; }

    // The largest difference between count frames read at first and the straight decode.
    int Difference(wmp::StreamedSong& song, std::size_t first, std::size_t count)
    {
        std::vector<std::int16_t> out(count * 2);
        const std::size_t read = song.Read(first, out.data(), count);
        if (read != count) return 1 << 20;
        int most = 0;
        for (std::size_t i = 0; i < count * 2; ++i) most = std::max(most, std::abs(out[i] - m_whole[first * 2 + i]));
        return most;
    }

    std::string m_path;
    std::vector<std::int16_t> m_whole;
};

TEST_P(StreamedFile, MeasuresTheDecodersExactLength)
{
    const auto song = Open();
    ASSERT_TRUE(song);
    EXPECT_EQ(kRate, song->SampleRate());
    EXPECT_EQ(2, song->Channels());
    EXPECT_EQ(WholeFrames(), song->FrameCount());
    if (IsWav()) {
        EXPECT_EQ(std::size_t(kSteps * kRate), song->FrameCount());
        EXPECT_EQ(StepsSample(3 * kRate + 17, kStepSeconds), m_whole[(3 * kRate + 17) * 2]);
    } else {
        EXPECT_NEAR(kSteps * kStepSeconds, song->DurationSeconds(), 0.1);
    }
}

TEST_P(StreamedFile, SeeksToTheExactFrame)
{
    const auto song = Open();
    ASSERT_TRUE(song);
    // Far jumps (seeks) in both directions: the sound there is what the straight decode has
    // there, to the sample (the fixture's first step is silent: the checks lie past it).
    const std::size_t positions[] = {5 * kRate + 1234, 2 * kRate + 501, 4 * kRate - 77, kRate + 3, 3 * kRate / 2};
    for (const std::size_t first : positions) EXPECT_EQ(0, Difference(*song, first, 8192)) << first;
}

TEST_P(StreamedFile, EndsAtTheLastFrameAndPlaysAgain)
{
    const auto song = Open();
    ASSERT_TRUE(song);
    const std::size_t frames = song->FrameCount();
    std::vector<std::int16_t> out(4096 * 2);
    EXPECT_EQ(100u, song->Read(frames - 100, out.data(), 4096));
    EXPECT_TRUE(std::equal(out.begin(), out.begin() + 200, m_whole.end() - 200)) << "the song's last frames";
    EXPECT_EQ(0u, song->Read(frames, out.data(), 4096));
    EXPECT_EQ(0, Difference(*song, 0, 4096)) << "from the start again";
}

INSTANTIATE_TEST_SUITE_P(Formats, StreamedFile, ::testing::Values("wav", "mp3", "wma"));

TEST(AudioFile, AWavCutShortIsMeasuredByTheSoundItHolds)
{
    // A recording that stopped before its header was finished: the header promises 2 s, the
    // file holds 45100 frames and half of one more.
    const std::string path = TestFolder("audio-file-cut") + "/cut.wav";
    WriteStepsWav(path, 2, 1.0);
    constexpr std::size_t kHeld = 45100;
    std::filesystem::resize_file(path, 44 + kHeld * 4 + 2);
    std::string error;
    std::unique_ptr<wmp::AudioSource> source = wmp::OpenAudioFile(path, &error);
    ASSERT_TRUE(source) << error;
    const auto song = MeasuredSong(std::move(source));
    EXPECT_EQ(kHeld, song->FrameCount());
    std::vector<std::int16_t> out(100 * 2);
    ASSERT_EQ(10u, song->Read(kHeld - 10, out.data(), 100));
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(StepsSample(kHeld - 10 + i, 1.0), out[2 * i]) << i;
}

TEST(AudioFile, RefusesMissingAndDamagedFiles)
{
    const std::string folder = TestFolder("audio-file-bad");
    const std::string damaged = folder + "/damaged.wav";
    std::ofstream(damaged, std::ios::binary).write("RIFF\x10\0\0\0WA", 10);
    const std::string text = folder + "/notes.mp3";
    std::ofstream(text) << "these are not the notes you are looking for\n";
    for (const std::string& path : {folder + "/missing.wav", damaged, text}) {
        std::string error;
        EXPECT_FALSE(wmp::OpenAudioFile(path, &error)) << path;
        EXPECT_FALSE(error.empty()) << path;
    }
}

// A pipe nobody writes to: opening it to read waited for a writer for ever. The open runs in a
// child whose watchdog alarm ends it only when the open waits; the child prints the message.
TEST(AudioFile, RefusesAPipeOrAFolderAtOnceSayingWhy)
{
    const std::string folder = TestFolder("audio-file-pipe");
    const std::string pipe = folder + "/song.wav";
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    const std::string subfolder = folder + "/folder.mp3";
    std::filesystem::create_directory(subfolder);
    for (const std::string& path : {pipe, subfolder}) {
        EXPECT_EXIT(
            {
                alarm(10);
                std::string error;
                const bool refused = !wmp::OpenAudioFile(path, &error);
                std::fprintf(stderr, "%s\n", error.c_str());
                std::_Exit(refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0),
            "^not a regular file \\(a folder, a pipe or a device cannot be played\\)\n$")
            << path;
    }
}

TEST(AudioFile, PlaysOnlyTheSampleRatesASongMayHave)
{
    // A header declaring 1 Hz would make these 1000 frames last 17 minutes.
    const struct {
        int rate;
        bool plays;
    } cases[] = {{1, false},
                 {sonora::kMinimumSongSampleRate - 1, false},
                 {sonora::kMinimumSongSampleRate, true},
                 {44100, true},
                 {sonora::kMaximumSongSampleRate, true},
                 {sonora::kMaximumSongSampleRate + 1, false}};
    const std::string folder = TestFolder("audio-file-rates");
    constexpr std::uint32_t kBytes = 1000 * 4;
    for (const auto& c : cases) {
        const std::string path = folder + "/" + std::to_string(c.rate) + ".wav";
        std::ofstream(path, std::ios::binary) << sonora::WavHeader(c.rate, 2, kBytes) << std::string(kBytes, '\0');
        std::string error;
        const std::unique_ptr<wmp::AudioSource> source = wmp::OpenAudioFile(path, &error);
        EXPECT_EQ(c.plays, source != nullptr) << c.rate << " Hz: " << error;
        if (source) {
            EXPECT_EQ(c.rate, source->SampleRate());
        } else {
            EXPECT_TRUE(Contains(error, "sample rate")) << error;
        }
    }
}

// 256 MB that take no room on disk, named .mp3: zeros, or 100 frames of sound and then zeros.
// FFmpeg's parser keeps what it reads until it finds a frame, so opening the first or measuring
// the second read the whole file into memory; both now stop within a few times 16 MB.
TEST(AudioFile, LargeFilesWithoutMp3FramesCostABoundedRead)
{
    using namespace avinput::testing;
    if (!CountOfBytesRead()) GTEST_SKIP() << kBytesReadNotCounted;
    constexpr std::uint64_t kFileBytes = std::uint64_t{256} << 20;
    constexpr std::uint64_t kBoundedRead = std::uint64_t{64} << 20;
    const std::string path = TestFolder("audio-file-large") + "/large.mp3";
    const struct {
        const char* what;
        std::string head;
        std::size_t frames;  // 0: refused
    } cases[] = {{"zeros", "", 0}, {"sound, then zeros", SilentMp3Frames(100), 100 * kMp3FrameSound}};
    for (const auto& c : cases) {
        ASSERT_TRUE(WriteSparseFile(path, c.head, kFileBytes));
        const std::uint64_t before = BytesReadSoFar();
        std::string error;
        std::unique_ptr<wmp::AudioSource> source = wmp::OpenAudioFile(path, &error);
        EXPECT_EQ(c.frames > 0, source != nullptr) << c.what << ": " << error;
        if (source) {
            EXPECT_EQ(c.frames, MeasuredSong(std::move(source))->FrameCount()) << c.what;
        }
        EXPECT_LT(BytesReadSoFar() - before, kBoundedRead) << c.what;
    }
}

} // namespace
