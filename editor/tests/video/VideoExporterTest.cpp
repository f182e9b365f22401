// Videos written through the exporter and read back: container, codecs, picture, timing and
// the song's audio.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>

#include "VideoTestKit.h"
#include "editor/core/VideoExporter.h"
#include "editor/core/WmvFile.h"
#include "platform/win/MessageBox.h"
#include "platform/wmv/VideoProbe.h"

using video_testing::FramePainter;
using video_testing::ScratchFolder;

namespace {

class VideoExporterTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(video_testing::LoadLanguage()); }

    // Appends frames every frame duration while t < endMs, as the video generator does.
    int AppendFramesUntil(int endMs)
    {
        // The exporter is a single shared instance, so each test must leave it closed or have the
        // next Open drop it.
        VideoExporter* exporter = VideoExporter::GetInstance();
        int frames = 0;
        // With 15 fps the frame duration is 67 ms, so t runs 0, 67, … 2948 for endMs 3000: that is
        // 45 frames, and the last one starts before 3000.
        for (int t = 0; t < endMs; t += exporter->GetFrameDurationMs())
            exporter->AppendFrame(painter_.Draw(frames++));
        return frames;
    }

    ScratchFolder folder_;
    win::MessageBoxRecorder boxes_;
    FramePainter painter_;
};

TEST_F(VideoExporterTest, WritesAWindowsMediaVideoOfTheFramesWithTheSong)
{
    auto song = video_testing::MakeSong(folder_.Path("song.wav"), 44100, 2, 2.0);
    ASSERT_NE(nullptr, song);
    const std::string path = folder_.Path("clip.wmv");
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(path, 15, song.get()));
    // 1000 / 15 = 66.7 ms, rounded to 67.
    EXPECT_EQ(67, exporter->GetFrameDurationMs());
    // The song, then a second of closing frames after its end.
    const int frames = AppendFramesUntil(3000);
    ASSERT_EQ(45, frames);
    EXPECT_EQ(S_OK, exporter->GetStatus());
    ASSERT_TRUE(exporter->Close());
    // Close releases the file and resets the clock, so a later Open starts from time 0.
    EXPECT_EQ(nullptr, exporter->GetFile());
    EXPECT_EQ(0, exporter->GetTimeMs());
    EXPECT_TRUE(boxes_.Calls().empty());
    // The names are sorted because the folder listing order is not fixed.
    EXPECT_EQ((std::vector<std::string>{"clip.wmv", "song.wav"}), [&] {
        auto names = folder_.Entries();
        std::sort(names.begin(), names.end());
        return names;
    }()) << "no temporary file is left beside the video";

    wmv::VideoFacts facts;
    ASSERT_TRUE(wmv::ProbeVideoFile(path, &facts));
    EXPECT_EQ("asf", facts.container);
    EXPECT_EQ("wmv2", facts.videoCodec);
    EXPECT_EQ("wmav2", facts.audioCodec);
    EXPECT_EQ(320, facts.width);
    EXPECT_EQ(240, facts.height);
    EXPECT_NEAR(15.0, facts.framesPerSecond, 0.05);
    EXPECT_EQ(frames, facts.videoFrames);
    // The frames are stamped at the exact 15 fps rate, so 45 frames span 44 / 15 = 2.933 s, within
    // 1.5 ms.
    EXPECT_NEAR((frames - 1) / 15.0, facts.lastFrameSeconds - facts.firstFrameSeconds, 0.0015);
    EXPECT_NEAR(3.0, facts.durationSeconds, 0.15);
    EXPECT_EQ(2, facts.audioChannels);
    EXPECT_EQ(44100, facts.audioSampleRate);
    // Audio up to the start of the last frame.
    EXPECT_NEAR((frames - 1) * 0.067, facts.audioEndSeconds - facts.firstFrameSeconds, 0.1);

    // The song is heard while it lasts, silence after it.
    sonora::WmaFile decoded;
    // Reads the exported file back as audio, so the checks below look at what was encoded, not at
    // what was sent.
    ASSERT_EQ(1, decoded.LoadFromFile(path, 6000, false));
    ASSERT_EQ(2, decoded.GetTrackCount());
    for (int track = 0; track < 2; ++track) {
        const sonora::AudioTrack& samples = *decoded.GetTrack(track);
        // Samples 22050 to 66150 are 0.5 s to 1.5 s at 44100 Hz, well inside the 2 s song.
        EXPECT_GT(video_testing::Level(samples, 22050, 66150), 5000.0) << "track " << track;
        // About 2.18 s to 2.68 s, after the song has ended but still inside the closing frames,
        // where only silence was written.
        EXPECT_LT(video_testing::Level(samples, 2 * 44100 + 8000, 2 * 44100 + 30000), 200.0) << "track " << track;
    }
}

TEST_F(VideoExporterTest, FirstFrameWritesNoAudioAndEachLaterFrameTheAudioUpToItsTime)
{
    auto song = video_testing::MakeSong(folder_.Path("song.wav"), 44100, 1, 1.0);
    ASSERT_NE(nullptr, song);
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, song.get()));
    exporter->AppendFrame(painter_.Draw(0));
    const VideoFile* file = exporter->GetFile();
    ASSERT_NE(nullptr, file);
    // The first frame moves the file into the bitmap-writing state, which later frames must match.
    EXPECT_EQ(VideoFile::WritingBitmaps, file->GetState());
    EXPECT_EQ(1u, file->GetVideoFrames());
    // The first frame writes no audio, because the audio written with a frame reaches only up to
    // that frame's start time, which is 0 here.
    EXPECT_EQ(67u, file->GetVideoTimeMs());
    EXPECT_EQ(0u, file->GetAudioSamples());
    EXPECT_EQ(67, exporter->GetTimeMs());

    exporter->AppendFrame(painter_.Draw(1));
    // The video time is the frame count at the exact rate, 2 × 1000 / 15 = 133.3, so it is 133 and
    // not 2 × 67.
    EXPECT_EQ(133u, file->GetVideoTimeMs());
    // 67 × 44100 / 1000 = 2954.7, truncated to 2954 samples, for audio up to the second frame's 67
    // ms.
    EXPECT_EQ(67u * 44100 / 1000, file->GetAudioSamples());
    EXPECT_EQ(67u, file->GetAudioTimeMs());
    for (int n = 2; n < 30; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    // Counted from the start, the audio never falls behind by rounding.
    EXPECT_EQ(29u * 67 * 44100 / 1000, file->GetAudioSamples());
    ASSERT_TRUE(exporter->Close());

    wmv::VideoFacts facts;
    ASSERT_TRUE(wmv::ProbeVideoFile(folder_.Path("clip.wmv"), &facts));
    EXPECT_EQ(1, facts.audioChannels) << "a one-track song writes one channel";
    EXPECT_EQ(30, facts.videoFrames);
}

TEST_F(VideoExporterTest, FramesKeepToTheirSongTimeAtAnExactFrameRate)
{
    auto song = video_testing::MakeSong(folder_.Path("song.wav"), 22050, 1, 1.0);
    ASSERT_NE(nullptr, song);
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, song.get()));
    // 150 frames of 67 ms: the last one shows song time 9983 ms, nearest to slot 150 (10000 ms)
    // of a 15 frames per second video; one slot on the way is filled by repeating a frame.
    for (int n = 0; n < 150; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    EXPECT_EQ(150u, exporter->GetFile()->GetVideoFrames());
    ASSERT_TRUE(exporter->Close());

    wmv::VideoFacts facts;
    ASSERT_TRUE(wmv::ProbeVideoFile(folder_.Path("clip.wmv"), &facts));
    // 150 frames appended, plus the one repeat, make 151 frames in the file.
    EXPECT_EQ(151, facts.videoFrames);
    // The first and last frames sit 150 slots apart, so 150 / 15 = 10.0 s.
    EXPECT_NEAR(10.0, facts.lastFrameSeconds - facts.firstFrameSeconds, 0.0015);
    EXPECT_NEAR(15.0, facts.framesPerSecond, 0.05);
}

TEST_F(VideoExporterTest, OpensOnlyWmvPathsTheFileCanHold)
{
    auto song = video_testing::MakeSong(folder_.Path("song.wav"), 22050, 1, 0.2);
    ASSERT_NE(nullptr, song);
    // With this length, the folder prefix plus the name plus ".wmv" comes to exactly MaxPathLength
    // characters; one more "v" exceeds it.
    const std::string longName(VideoFile::MaxPathLength - folder_.Path("").size() - 4, 'v');
    const struct {
        std::string path;
        int fps;
        bool opens;
    } cases[] = {
        {folder_.Path("a.wmv"), 15, true},
        {folder_.Path("a.WMV"), 15, true},
        {folder_.Path("a.WmV"), 15, true},
        {folder_.Path("a.mp4"), 15, false},
        {folder_.Path("a.wma"), 15, false},
        {folder_.Path("a.wmv.txt"), 15, false},
        {folder_.Path("wmv"), 15, false},
        {folder_.Path("a.wmv"), 0, false},
        {folder_.Path(longName + ".wmv"), 15, true},
        {folder_.Path(longName + "v.wmv"), 15, false},
        // 259 characters, some of them two bytes long.
        {folder_.Path(std::string(longName.size() - 2, 'v') + "\xC3\xA9\xC3\xA9.wmv"), 15, true},
    };
    VideoExporter* exporter = VideoExporter::GetInstance();
    for (const auto& row : cases) {
        // Open only checks the path and rate; nothing is created on disk until a frame is written.
        EXPECT_EQ(row.opens, exporter->Open(row.path, row.fps, song.get())) << row.path;
        EXPECT_EQ(row.opens, exporter->GetFile() != nullptr) << row.path;
        EXPECT_FALSE(exporter->Close()) << "nothing written is no video: " << row.path;
    }
    EXPECT_TRUE(boxes_.Calls().empty());
    // None of the opens above left a file or a temporary file behind.
    EXPECT_EQ(std::vector<std::string>{"song.wav"}, folder_.Entries());
}

TEST_F(VideoExporterTest, RawFramesAreWrittenLikeBitmaps)
{
    auto song = video_testing::MakeSong(folder_.Path("song.wav"), 22050, 2, 0.5);
    ASSERT_NE(nullptr, song);
    const std::string path = folder_.Path("raw.wmv");
    // Drives the file writer directly, without the exporter, to write raw pixel buffers instead of
    // bitmaps.
    WmvFile file(path, wmv::SystemProfileVideo320x240, 15, song.get());
    // 32 bits per pixel is 4 bytes, so one 320 × 240 frame takes 320 × 4 × 240 bytes.
    std::vector<unsigned char> pixels(320 * 4 * 240, 0x80);
    ASSERT_EQ(S_OK, file.WriteFirstRawFrame(320, 240, 32, pixels.data()));
    EXPECT_EQ(VideoFile::WritingRaw, file.GetState());
    ASSERT_EQ(S_OK, file.WriteRawFrame(320, 240, 32, pixels.data()));
    ASSERT_TRUE(file.WriteAudio(67));
    // A frame size that differs from the first frame fails, and the file is released at once.
    EXPECT_EQ(E_FAIL, file.WriteRawFrame(320, 200, 32, pixels.data())) << "another size than the first frame";
    EXPECT_EQ(VideoFile::Released, file.GetState());
    // After a release, Finish reports failure and removes what was written.
    EXPECT_FALSE(file.Finish(true));
    EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace
