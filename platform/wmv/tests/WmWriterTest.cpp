/*
 * Drives the writer end to end with GoogleTest. Tests build a writer through the profile manager,
 * feed it grey frames and a sine tone, and read the result back with ProbeVideoFile, or check the
 * result codes for refused profiles, types and samples. They also check which files the output
 * folder holds. Each test gets its own empty folder, which TearDown removes.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/wmv/VideoProbe.h"
#include "platform/wmv/WmWriter.h"

namespace fs = std::filesystem;
using namespace wmv;

namespace {

class WmWriterTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // The process id and test name keep folders apart between tests and runs. A leftover from
        // an earlier run is removed first.
        folder_ = fs::temp_directory_path() / ("wmv-writer-" + std::to_string(::getpid()) + "-" +
                                               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(folder_);
        fs::create_directories(folder_);
    }
    void TearDown() override { fs::remove_all(folder_); }

    // Gives bare file names, so a test can check that no temporary file is left beside the output.
    std::vector<std::string> FolderEntries() const
    {
        std::vector<std::string> names;
        for (const auto& entry : fs::directory_iterator(folder_))
            names.push_back(entry.path().filename().string());
        return names;
    }

    static MediaType VideoType(int width, int height, int bpp, SubType subtype)
    {
        MediaType type;
        type.majorType = MajorType::Video;
        type.subtype = subtype;
        type.formatType = FormatType::VideoInfo;
        type.video.bmiHeader.width = width;
        type.video.bmiHeader.height = height;
        type.video.bmiHeader.bitCount = static_cast<WORD>(bpp);
        // Each row is rounded up to 4 bytes: 320 pixels at 24 bits give 960 bytes, and 321 pixels
        // at 32 bits give 1284.
        type.video.bmiHeader.sizeImage = static_cast<DWORD>(((width * bpp + 31) / 32) * 4 * height);
        // 15 frames per second in 100 ns units: 10000000 / 15 = 666666.
        type.video.avgTimePerFrame = 10000000 / 15;
        return type;
    }

    static MediaType AudioType(int channels, int rate)
    {
        MediaType type;
        type.majorType = MajorType::Audio;
        type.subtype = SubType::Pcm;
        type.formatType = FormatType::WaveFormatEx;
        type.audio.channels = static_cast<WORD>(channels);
        type.audio.samplesPerSec = static_cast<DWORD>(rate);
        type.audio.bitsPerSample = 16;
        type.audio.blockAlign = static_cast<WORD>(channels * 2);
        // Stereo has 4 bytes per sample frame, so 44100 Hz gives 176400 bytes per second.
        type.audio.avgBytesPerSec = type.audio.blockAlign * type.audio.samplesPerSec;
        return type;
    }

    // A writer with the system profile and the given input types; nothing written yet.
    std::unique_ptr<Writer> MakeWriter(const MediaType& video, const MediaType& audio, const std::string& output)
    {
        std::unique_ptr<ProfileManager> manager;
        std::unique_ptr<Profile> profile;
        std::unique_ptr<Writer> writer;
        // EXPECT rather than ASSERT, as GoogleTest's ASSERT macros only work in functions
        // returning void.
        EXPECT_EQ(S_OK, CreateProfileManager(&manager));
        EXPECT_EQ(S_OK, manager->SetSystemProfileVersion(WMT_VER_9_0));
        EXPECT_EQ(S_OK, manager->LoadProfileByID(SystemProfileVideo320x240, &profile));
        EXPECT_EQ(S_OK, CreateWriter(&writer));
        EXPECT_EQ(S_OK, writer->SetProfile(*profile));
        std::unique_ptr<InputMediaProps> props;
        EXPECT_EQ(S_OK, writer->GetInputProps(0, &props));
        EXPECT_EQ(S_OK, props->SetMediaType(video));
        EXPECT_EQ(S_OK, writer->SetInputProps(0, *props));
        // Fetching input 1 into the same props replaces the video props object, which input 0 has
        // already taken a copy of.
        EXPECT_EQ(S_OK, writer->GetInputProps(1, &props));
        EXPECT_EQ(S_OK, props->SetMediaType(audio));
        EXPECT_EQ(S_OK, writer->SetInputProps(1, *props));
        EXPECT_EQ(S_OK, writer->SetOutputFilename(output));
        return writer;
    }

    // Frame n: a grey level that moves with n; audio: a 440 Hz tone, ms milliseconds of it.
    static void WriteFrame(Writer& writer, int n, QWORD timeMs)
    {
        // 320 pixels at 3 bytes are 960 bytes, already a multiple of 4, so there is no padding:
        // 230400 bytes.
        const DWORD size = 320 * 3 * 240;
        std::unique_ptr<Sample> sample;
        ASSERT_EQ(S_OK, writer.AllocateSample(size, &sample));
        BYTE* bytes = nullptr;
        DWORD length = 0;
        ASSERT_EQ(S_OK, sample->GetBufferAndLength(&bytes, &length));
        ASSERT_EQ(size, length);
        // The level wraps at a byte, so frame 16 repeats frame 0's level.
        std::memset(bytes, (n * 16) & 0xFF, length);
        // Milliseconds times 10000 give the writer's 100 ns units.
        ASSERT_EQ(S_OK, writer.WriteSample(0, timeMs * 10000, 0, *sample));
    }
    static void WriteTone(Writer& writer, int channels, int rate, int ms, QWORD timeMs)
    {
        // Integer division: 44100 Hz for 66 ms gives 2910 frames.
        const int frames = rate * ms / 1000;
        std::unique_ptr<Sample> sample;
        ASSERT_EQ(S_OK, writer.AllocateSample(static_cast<DWORD>(frames * channels * 2), &sample));
        BYTE* bytes = nullptr;
        DWORD length = 0;
        ASSERT_EQ(S_OK, sample->GetBufferAndLength(&bytes, &length));
        auto* pcm = reinterpret_cast<short*>(bytes);
        for (int i = 0; i < frames; ++i)
            for (int c = 0; c < channels; ++c)
                pcm[i * channels + c] = static_cast<short>(8000 * std::sin(2 * M_PI * 440 * i / rate));
        ASSERT_EQ(S_OK, writer.WriteSample(1, timeMs * 10000, 0, *sample));
    }

    fs::path folder_;
};

TEST_F(WmWriterTest, WritesAnAsfFileWithWmv2VideoAndWmav2Audio)
{
    const std::string output = (folder_ / "clip.wmv").string();
    auto writer = MakeWriter(VideoType(320, 240, 24, SubType::Rgb24), AudioType(2, 44100), output);
    ASSERT_EQ(S_OK, writer->BeginWriting());
    for (int n = 0; n < 30; ++n) {
        // 1000 / 15 is 66 in integers, while n * 1000 / 15 stays on the 15 fps grid; frame 29 is
        // at 1933 ms.
        WriteFrame(*writer, n, n * 1000 / 15);
        WriteTone(*writer, 2, 44100, 1000 / 15, n * 1000 / 15);
    }
    EXPECT_FALSE(fs::exists(output)) << "nothing appears under the name before the end";
    ASSERT_EQ(S_OK, writer->EndWriting());
    writer.reset();

    EXPECT_EQ(std::vector<std::string>{"clip.wmv"}, FolderEntries());
    VideoFacts facts;
    ASSERT_TRUE(ProbeVideoFile(output, &facts));
    EXPECT_EQ("asf", facts.container);
    EXPECT_EQ("wmv2", facts.videoCodec);
    EXPECT_EQ("wmav2", facts.audioCodec);
    EXPECT_EQ(320, facts.width);
    EXPECT_EQ(240, facts.height);
    EXPECT_EQ(30, facts.videoFrames);
    // The frames span 1.933 s against 29 / 15 = 1.9333. The difference cancels any offset the
    // muxer gave both streams.
    EXPECT_NEAR(29.0 / 15.0, facts.lastFrameSeconds - facts.firstFrameSeconds, 0.002);
    EXPECT_EQ(2, facts.audioChannels);
    EXPECT_EQ(44100, facts.audioSampleRate);
    // 30 chunks of 2910 frames are 87300 frames, about 1.98 s at 44100 Hz.
    EXPECT_NEAR(2.0, facts.audioEndSeconds, 0.1);
}

TEST_F(WmWriterTest, ScalesOtherFrameSizesAndResamplesHighRatesToTheProfile)
{
    const std::string output = (folder_ / "big.wmv").string();
    // Neither input matches the profile: 321 x 200 RGB32 must become 320 x 240, and 96 kHz mono
    // exceeds the 48 kHz limit.
    auto writer = MakeWriter(VideoType(321, 200, 32, SubType::Rgb32), AudioType(1, 96000), output);
    ASSERT_EQ(S_OK, writer->BeginWriting());
    std::unique_ptr<Sample> sample;
    // 321 × 4 × 200 = 256800 bytes, exactly one frame. It stays zero-filled as allocated, so the
    // frame is black.
    ASSERT_EQ(S_OK, writer->AllocateSample(321 * 4 * 200, &sample));
    ASSERT_EQ(S_OK, writer->WriteSample(0, 0, 0, *sample));
    // 500 ms at 96000 Hz is 48000 frames, 96000 bytes.
    WriteTone(*writer, 1, 96000, 500, 0);
    ASSERT_EQ(S_OK, writer->EndWriting());

    VideoFacts facts;
    ASSERT_TRUE(ProbeVideoFile(output, &facts));
    EXPECT_EQ(320, facts.width);
    EXPECT_EQ(240, facts.height);
    EXPECT_EQ(1, facts.audioChannels);
    EXPECT_EQ(48000, facts.audioSampleRate);
}

TEST_F(WmWriterTest, RefusesWhatItCannotWrite)
{
    std::unique_ptr<ProfileManager> manager;
    std::unique_ptr<Profile> profile;
    ASSERT_EQ(S_OK, CreateProfileManager(&manager));
    const GUID other = {0x12345678, 0x1, 0x2, {1, 2, 3, 4, 5, 6, 7, 8}};
    // An unknown identifier is refused, and so is any version other than WMT_VER_9_0.
    EXPECT_EQ(NS_E_INVALID_PROFILE, manager->LoadProfileByID(other, &profile));
    EXPECT_EQ(E_INVALIDARG, manager->SetSystemProfileVersion(0x00080000));

    std::unique_ptr<Writer> writer;
    ASSERT_EQ(S_OK, CreateWriter(&writer));
    DWORD count = 0;
    // Until SetProfile the writer is Unconfigured.
    EXPECT_EQ(NS_E_NOT_CONFIGURED, writer->GetInputCount(&count)) << "no profile yet";
    ASSERT_EQ(S_OK, manager->LoadProfileByID(SystemProfileVideo320x240, &profile));
    ASSERT_EQ(S_OK, writer->SetProfile(*profile));
    ASSERT_EQ(S_OK, writer->GetInputCount(&count));
    EXPECT_EQ(2u, count);

    const struct {
        const char* what;
        DWORD input;
        MediaType type;
    } refused[] = {
        {"16-bit bitmap rows", 0, VideoType(320, 240, 16, SubType::Rgb555)},
        {"palette bitmap rows", 0, VideoType(320, 240, 8, SubType::Rgb8)},
        {"no picture", 0, VideoType(0, 240, 24, SubType::Rgb24)},
        {"three channels", 1, AudioType(3, 44100)},
        {"no channel", 1, AudioType(0, 44100)},
    };
    for (const auto& row : refused) {
        InputMediaProps props(row.type);
        EXPECT_EQ(NS_E_INVALID_INPUT_FORMAT, writer->SetInputProps(row.input, props)) << row.what;
    }
    InputMediaProps video(VideoType(320, 240, 24, SubType::Rgb24));
    EXPECT_EQ(NS_E_INVALID_INPUT_FORMAT, video.SetMediaType(AudioType(2, 44100))) << "an input keeps its kind";
    // Input 2 is out of range, refused before its type is checked.
    EXPECT_EQ(E_INVALIDARG, writer->SetInputProps(2, video));
    // Every SetInputProps above failed, so neither input is set.
    EXPECT_EQ(NS_E_NOT_CONFIGURED, writer->BeginWriting()) << "inputs not set";
}

TEST_F(WmWriterTest, AnUnwritableFolderFailsAtBeginWriting)
{
    const std::string output = (folder_ / "missing" / "clip.wmv").string();
    auto writer = MakeWriter(VideoType(320, 240, 24, SubType::Rgb24), AudioType(2, 44100), output);
    // mkstemp cannot create a file in a folder that does not exist, so the writer stays
    // Configured.
    EXPECT_EQ(NS_E_FILE_OPEN_FAILED, writer->BeginWriting());
    std::unique_ptr<Sample> sample;
    // AllocateSample works in any stage, but WriteSample and EndWriting need Writing.
    ASSERT_EQ(S_OK, writer->AllocateSample(320 * 3 * 240, &sample));
    EXPECT_EQ(NS_E_INVALID_REQUEST, writer->WriteSample(0, 0, 0, *sample));
    EXPECT_EQ(NS_E_INVALID_REQUEST, writer->EndWriting());
    EXPECT_TRUE(FolderEntries().empty());
}

TEST_F(WmWriterTest, AWriterDroppedBeforeTheEndLeavesTheOlderFileAlone)
{
    // An older file under the output name, which a dropped writer must leave alone.
    const std::string output = (folder_ / "clip.wmv").string();
    { std::ofstream(output) << "older video"; }
    auto writer = MakeWriter(VideoType(320, 240, 24, SubType::Rgb24), AudioType(1, 22050), output);
    ASSERT_EQ(S_OK, writer->BeginWriting());
    WriteFrame(*writer, 0, 0);
    // 67 ms at 22050 Hz is 1477 mono frames.
    WriteTone(*writer, 1, 22050, 67, 0);
    EXPECT_EQ(2u, FolderEntries().size()) << "the temporary file sits beside the output";
    // Dropping the writer without EndWriting runs Abandon, which removes the temporary file.
    writer.reset();

    EXPECT_EQ(std::vector<std::string>{"clip.wmv"}, FolderEntries());
    std::ifstream in(output);
    std::string text;
    std::getline(in, text);
    EXPECT_EQ("older video", text);
}

TEST_F(WmWriterTest, VideoTimesMustGrowAndSamplesMustHoldAWholeFrame)
{
    const std::string output = (folder_ / "clip.wmv").string();
    auto writer = MakeWriter(VideoType(320, 240, 24, SubType::Rgb24), AudioType(2, 44100), output);
    ASSERT_EQ(S_OK, writer->BeginWriting());
    WriteFrame(*writer, 0, 0);
    WriteFrame(*writer, 1, 67);
    std::unique_ptr<Sample> frame;
    ASSERT_EQ(S_OK, writer->AllocateSample(320 * 3 * 240, &frame));
    // Same time as the previous frame: video times must grow strictly.
    EXPECT_EQ(E_INVALIDARG, writer->WriteSample(0, 67 * 10000, 0, *frame));
    std::unique_ptr<Sample> small;
    ASSERT_EQ(S_OK, writer->AllocateSample(100, &small));
    // The time 133 ms would pass, but 100 bytes fall far short of the 230400 a frame needs.
    EXPECT_EQ(E_INVALIDARG, writer->WriteSample(0, 133 * 10000, 0, *small));
    std::unique_ptr<Sample> odd;
    ASSERT_EQ(S_OK, writer->AllocateSample(6, &odd));
    // Time 0 itself would pass, since audio times only may not go back.
    EXPECT_EQ(E_INVALIDARG, writer->WriteSample(1, 0, 0, *odd)) << "half a stereo sample frame";
    // The refused samples changed nothing; two frames and no audio still finish as a file under
    // the output name.
    EXPECT_EQ(S_OK, writer->EndWriting());
    EXPECT_TRUE(fs::exists(output));
}

}  // namespace
