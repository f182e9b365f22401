// What the bounded reader lets FFmpeg read: files that hold no frame, or sound and then none,
// cost a bounded part of them whatever their size, while a song is read to its end.

#include "platform/avinput/BoundedInput.h"
#include "platform/avinput/tests/LargeSongFiles.h"

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

using avinput::BoundedInput;
using avinput::testing::BytesReadSoFar;
using avinput::testing::CountOfBytesRead;
using avinput::testing::kBytesReadNotCounted;
using avinput::testing::SilentMp3Frames;
using avinput::testing::WriteSparseFile;

constexpr std::uint64_t kLargeFile = std::uint64_t{256} << 20;
// What opening, the probe and one packet may read together, with room to spare.
constexpr std::uint64_t kFewCalls = 4 * BoundedInput::kBytesPerCall;

class BoundedInputTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        av_log_set_level(AV_LOG_QUIET);
        m_folder = std::filesystem::temp_directory_path() / ("bounded-input-" + std::to_string(getpid()));
        std::filesystem::create_directories(m_folder);
    }
    void TearDown() override { std::filesystem::remove_all(m_folder); }
    std::string Path(const std::string& name) const { return (m_folder / name).string(); }

    // Opens and probes path; the packets it then gives, and whether a call ran out.
    struct Outcome {
        int probed = -1;
        bool probeRanOut = false;
        int packets = 0;
        bool ranOut = false;
    };
    static Outcome ReadThrough(const std::string& path)
    {
        Outcome outcome;
        int opened = 0;
        std::unique_ptr<BoundedInput> input = BoundedInput::Open(path, &opened);
        EXPECT_TRUE(input) << path << ": " << opened;
        if (!input) return outcome;
        outcome.probed = input->FindStreamInfo();
        outcome.probeRanOut = input->RanOut();
        AVPacket* packet = av_packet_alloc();
        while (!outcome.probeRanOut && input->ReadFrame(packet) >= 0) {
            ++outcome.packets;
            av_packet_unref(packet);
        }
        av_packet_free(&packet);
        outcome.ranOut = input->RanOut();
        return outcome;
    }

    std::filesystem::path m_folder;
};

TEST_F(BoundedInputTest, ASongIsReadToItsEnd)
{
    const std::string path = Path("song.mp3");
    ASSERT_TRUE(WriteSparseFile(path, SilentMp3Frames(100), 100 * avinput::testing::kMp3FrameBytes));
    const Outcome outcome = ReadThrough(path);
    EXPECT_GE(outcome.probed, 0);
    EXPECT_FALSE(outcome.probeRanOut);
    EXPECT_EQ(100, outcome.packets);
    EXPECT_FALSE(outcome.ranOut);
}

TEST_F(BoundedInputTest, ALargeFileWithoutFramesCostsTheProbesBoundOnly)
{
    if (!CountOfBytesRead()) GTEST_SKIP() << kBytesReadNotCounted;
    const std::string path = Path("zeros.mp3");
    ASSERT_TRUE(WriteSparseFile(path, "", kLargeFile));
    const std::uint64_t before = BytesReadSoFar();
    const Outcome outcome = ReadThrough(path);
    EXPECT_LT(BytesReadSoFar() - before, kFewCalls);
    EXPECT_TRUE(outcome.probeRanOut);
}

TEST_F(BoundedInputTest, SoundFollowedByALongStretchWithoutFramesEndsWithinABound)
{
    if (!CountOfBytesRead()) GTEST_SKIP() << kBytesReadNotCounted;
    const std::string path = Path("then-zeros.mp3");
    ASSERT_TRUE(WriteSparseFile(path, SilentMp3Frames(100), kLargeFile));
    const std::uint64_t before = BytesReadSoFar();
    const Outcome outcome = ReadThrough(path);
    EXPECT_LT(BytesReadSoFar() - before, kFewCalls);
    EXPECT_FALSE(outcome.probeRanOut);
    EXPECT_GE(outcome.packets, 99);
    EXPECT_TRUE(outcome.ranOut);
}

TEST_F(BoundedInputTest, AMissingFileIsNotOpened)
{
    int opened = 0;
    EXPECT_FALSE(BoundedInput::Open(Path("missing.mp3"), &opened));
    EXPECT_EQ(AVERROR(ENOENT), opened);
}

// A pipe nobody writes to: opening it to read waited for a writer for ever. The open runs in a
// child whose watchdog alarm ends it only when the open waits.
TEST_F(BoundedInputTest, APipeOrAFolderIsRefusedWithoutWaiting)
{
    const std::string pipe = Path("song.mp3");
    ASSERT_EQ(0, mkfifo(pipe.c_str(), 0600));
    for (const std::string& path : {pipe, m_folder.string()}) {
        EXPECT_EXIT(
            {
                alarm(10);
                int opened = 0;
                const bool refused = !BoundedInput::Open(path, &opened) && opened == BoundedInput::kNotARegularFile;
                std::_Exit(refused ? 0 : 1);
            },
            ::testing::ExitedWithCode(0), "")
            << path;
    }
}

} // namespace
