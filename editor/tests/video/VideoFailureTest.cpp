// What the exporter does when a video cannot be written or is cancelled: one message box with
// the writer's text and the editor's caption, nothing more written, Close false, and no file left
// under the name (an older one stays as it was).

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "VideoTestKit.h"
#include "editor/core/VideoExporter.h"
#include "platform/win/MessageBox.h"

using video_testing::FramePainter;
using video_testing::ScratchFolder;

namespace {

// The English text for the write error. Messages are compared with it, so the English language
// file must be the loaded one.
const char* const kEnglishError = "An error occurred while writing the video file.";

class VideoFailureTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(video_testing::LoadLanguage());
        song_ = video_testing::MakeSong(folder_.Path("song.wav"), 22050, 2, 1.0);
        ASSERT_NE(nullptr, song_);
        { std::ofstream(folder_.Path("clip.wmv")) << "older video"; }
    }

    std::string OlderVideoText() const
    {
        std::ifstream in(folder_.Path("clip.wmv"));
        std::string text;
        std::getline(in, text);
        return text;
    }

    // Checks that exactly one box was shown across the whole test, with the editor's caption and a
    // single OK button.
    void ExpectOneErrorBox(const std::string& text = kEnglishError) const
    {
        ASSERT_EQ(1u, boxes_.Calls().size());
        EXPECT_EQ(text, boxes_.Calls()[0].text);
        EXPECT_EQ("Velorin Editor", boxes_.Calls()[0].caption);
        EXPECT_EQ(static_cast<unsigned>(win::MB_OK), boxes_.Calls()[0].style);
    }

    ScratchFolder folder_;
    win::MessageBoxRecorder boxes_;
    FramePainter painter_;
    std::unique_ptr<sonora::AudioFile> song_;
};

TEST_F(VideoFailureTest, AnUnwritableFolderFailsAtTheFirstFrameAndWritesNothing)
{
    VideoExporter* exporter = VideoExporter::GetInstance();
    const std::string path = folder_.Path("missing/clip.wmv");
    // Open succeeds because the folder is only needed once writing starts; the failure shows up at
    // the first frame.
    ASSERT_TRUE(exporter->Open(path, 15, song_.get()));
    for (int n = 0; n < 5; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    ExpectOneErrorBox();
    EXPECT_TRUE(FAILED(exporter->GetStatus()));
    EXPECT_EQ(VideoFile::Released, exporter->GetFile()->GetState());
    EXPECT_EQ(0u, exporter->GetFile()->GetVideoFrames());
    EXPECT_FALSE(exporter->Close());
    // The exporter does not create the missing folder.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("missing")));
}

TEST_F(VideoFailureTest, ASongThatCannotBeWrittenIsReported)
{
    auto threeChannels = video_testing::MakeSong(folder_.Path("three.wav"), 22050, 3, 0.5);
    ASSERT_NE(nullptr, threeChannels);
    ASSERT_EQ(3, threeChannels->GetTrackCount());
    const struct {
        const char* what;
        sonora::AudioFile* song;
    } cases[] = {
        {"no song", nullptr},
        {"three tracks", threeChannels.get()},
    };
    VideoExporter* exporter = VideoExporter::GetInstance();
    for (const auto& row : cases) {
        // Gives the recorder an answer for the error box this row will show.
        boxes_.AnswerNext(win::IDOK);
        const std::size_t before = boxes_.Calls().size();
        ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, row.song)) << row.what;
        exporter->AppendFrame(painter_.Draw(0));
        // Two frames are appended because the song is first written with the second frame; the
        // first frame writes no audio.
        exporter->AppendFrame(painter_.Draw(1));
        // The count is taken per row, since boxes from earlier rows stay in the recorder.
        ASSERT_EQ(before + 1, boxes_.Calls().size()) << row.what;
        EXPECT_EQ(kEnglishError, boxes_.Calls().back().text) << row.what;
        EXPECT_FALSE(exporter->Close()) << row.what;
        EXPECT_EQ("older video", OlderVideoText()) << row.what;
    }
}

TEST_F(VideoFailureTest, AFailedFrameStopsTheVideoAndTheNextOpenStartsAFreshOne)
{
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, song_.get()));
    for (int n = 0; n < 4; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    // A frame of another size than the first cannot join the video.
    FramePainter small(100, 80);
    exporter->AppendFrame(small.Draw(0));
    ExpectOneErrorBox();
    // Records how much audio was written at the failure, to show that later frames add none.
    const unsigned audioWritten = exporter->GetFile()->GetAudioTimeMs();
    for (int n = 5; n < 10; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    EXPECT_EQ(1u, boxes_.Calls().size()) << "no further frame is tried";
    EXPECT_EQ(audioWritten, exporter->GetFile()->GetAudioTimeMs()) << "no further audio is written";
    EXPECT_FALSE(exporter->Close());
    EXPECT_EQ("older video", OlderVideoText());
    // The two files are the song and the older video.
    EXPECT_EQ(2u, folder_.Entries().size()) << "no temporary file is left";

    ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, song_.get()));
    // A new Open clears the failed status and the clock left by the stopped video.
    EXPECT_EQ(S_OK, exporter->GetStatus());
    EXPECT_EQ(0, exporter->GetTimeMs());
    for (int n = 0; n < 4; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    EXPECT_TRUE(exporter->Close());
    // A successful Close replaces the older file under the same name.
    EXPECT_NE("older video", OlderVideoText());
}

TEST_F(VideoFailureTest, ANullFrameOrNoOpenVideoFailsWithoutAMessage)
{
    VideoExporter* exporter = VideoExporter::GetInstance();
    // Before any Open, a frame only sets E_FAIL; no box is shown for this.
    exporter->AppendFrame(painter_.Draw(0));
    EXPECT_EQ(E_FAIL, exporter->GetStatus()) << "no open video";
    EXPECT_FALSE(exporter->Close());

    ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, song_.get()));
    exporter->AppendFrame(painter_.Draw(0));
    // A null frame also fails quietly, and it stops the video just as a failed write does.
    exporter->AppendFrame(nullptr);
    EXPECT_EQ(E_FAIL, exporter->GetStatus());
    exporter->AppendFrame(painter_.Draw(1));
    // Only the frame before the null one was written.
    EXPECT_EQ(1u, exporter->GetFile()->GetVideoFrames());
    EXPECT_FALSE(exporter->Close());
    EXPECT_TRUE(boxes_.Calls().empty());
    EXPECT_EQ("older video", OlderVideoText());
}

TEST_F(VideoFailureTest, ACancelledVideoLeavesNothingBehind)
{
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(folder_.Path("clip.wmv"), 15, song_.get()));
    for (int n = 0; n < 6; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    exporter->Cancel();
    // The generator still appends one closing frame before it sees the cancel again.
    exporter->AppendFrame(painter_.Draw(6));
    // The frame appended after Cancel is dropped, so the count stays at six.
    EXPECT_EQ(6u, exporter->GetFile()->GetVideoFrames());
    EXPECT_EQ(E_ABORT, exporter->GetStatus());
    EXPECT_FALSE(exporter->Close());
    EXPECT_TRUE(boxes_.Calls().empty());
    EXPECT_EQ("older video", OlderVideoText());
    EXPECT_EQ(2u, folder_.Entries().size());
}

TEST_F(VideoFailureTest, AVideoNeverClosedIsDroppedByTheNextOpen)
{
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(folder_.Path("first.wmv"), 15, song_.get()));
    for (int n = 0; n < 3; ++n)
        exporter->AppendFrame(painter_.Draw(n));
    ASSERT_TRUE(exporter->Open(folder_.Path("second.wmv"), 15, song_.get()));
    // The dropped video's partial file is removed, not left under its name.
    EXPECT_FALSE(std::filesystem::exists(folder_.Path("first.wmv")));
    // The two files are the song and the older clip.wmv from SetUp.
    EXPECT_EQ(2u, folder_.Entries().size());
    EXPECT_FALSE(exporter->Close()) << "no frame in the second video";
}

TEST_F(VideoFailureTest, TheMessageComesInTheLoadedLanguage)
{
    // Reloading the language changes the text of the next message box, while the caption expected
    // by ExpectOneErrorBox stays the same.
    ASSERT_TRUE(video_testing::LoadLanguage("pt_BR"));
    VideoExporter* exporter = VideoExporter::GetInstance();
    ASSERT_TRUE(exporter->Open(folder_.Path("missing/clip.wmv"), 15, song_.get()));
    exporter->AppendFrame(painter_.Draw(0));
    ExpectOneErrorBox("Ocorreu um erro ao gravar o arquivo de vídeo.");
    EXPECT_FALSE(exporter->Close());
}

}  // namespace
