// The video export command: its flow through a scripted host (the wizard's answers, the
// progress dialog), the existing-file question, cancel and converter failures leaving the
// folder as it was, and one real MP4 made through the ffmpeg program and probed by ffprobe.

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "../SongMaker.h"
#include "chords/core/ChordClass.h"
#include "document/ChordQv7Element.h"
#include "document/DocumentQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/LyricsQv7Element.h"
#include "document/TimestampQv7Element.h"
#include "document/VerseQv7Element.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/VideoExportCommand.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"

namespace {

// Answers the wizard with a fixed request and records what the progress dialog is told;
// cancels at the first frame at or after cancelAtMs.
class ScriptedHost : public VideoExportHost {
public:
    // The value AskChoices returns; false acts like a wizard that was cancelled.
    bool finish = true;
    VideoExportRequest request;
    // The largest unsigned value, so by default no frame ever cancels.
    unsigned cancelAtMs = ~0u;

    // Stays -1 until BeginProgress runs, which tests use to show that progress never began.
    int range = -1;
    int lastValue = -1;
    // Counts EndProgress calls; the tests expect exactly one per export that reached the progress
    // dialog.
    int ends = 0;
    bool cancelDisabled = false;
    std::vector<std::string> messages;

    bool AskChoices(VideoExportRequest& answers) override
    {
        answers = request;
        return finish;
    }
    void BeginProgress(int r) override { range = r; }
    void SetProgressMessage(const wxString& text) override { messages.push_back(std::string(text.utf8_str())); }
    void SetProgressValue(int value) override { lastValue = value; }
    void DisableCancel() override { cancelDisabled = true; }
    void EndProgress() override { ++ends; }
    VideoProgress FrameProgress() override
    {
        return [this](unsigned t) { return t < cancelAtMs; };
    }
};

std::string ReadFile(const std::string& path)
{
    // Opened in binary mode, so byte contents compare exactly.
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// Sorted by byte value, so listings compare as fixed vectors: "Song.mp4" comes before "song.wav",
// which comes before names starting with '~'.
std::vector<std::string> Entries(const std::string& folder)
{
    std::vector<std::string> names;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        names.push_back(entry.path().filename().string());
    std::sort(names.begin(), names.end());
    return names;
}

// Reads the loaded language file, so expectations follow its wording rather than fixed strings.
std::string Text(const char* section, const char* key)
{
    return Lexicant::GetInstance()->GetText(section, key);
}

// These chords carry no name leaf, and id 0 means no id leaf at all.
void AddChord(unsigned timeMs, long long id)
{
    auto* chord = new ChordQv7Element();
    auto* time = new TimestampQv7Element();
    time->SetTimestamp(timeMs);
    chord->Add(time);
    if (id != 0) {
        auto* idElement = new IdQv7Element();
        idElement->SetId(id);
        chord->Add(idElement);
    }
    DocumentQv7Element::GetInstance()->Add(chord);
}

void AddVerse(int timeMs, const char* text)
{
    auto* verse = new VerseQv7Element();
    verse->SetTimestamp(timeMs);
    verse->SetText(wxString::FromUTF8(text));
    DocumentQv7Element::GetInstance()->GetLyrics()->Add(verse);
}

class VideoExportTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Loads the real language file from the build directory, not a test-made one.
        ASSERT_TRUE(Lexicant::GetInstance()->LoadLanguageFile(VELORIN_BIN_DIR "/Language.idm"));
        song = folder.Path("song.wav");
        // 2.9 s at 8 kHz: a 2000 ms video, its last part-second dropped.
        ASSERT_TRUE(editor_testing::WriteWav(song, 8000, 1, 2.9));
        ASSERT_TRUE(AudioPlayer::GetInstance()->Load(wxString::FromUTF8(song)));
        // Throughout these tests, videoType 0 goes with .wmv names and 1 with .mp4 names.
        host.request.instrument = 1;
        host.request.videoType = 0;
        host.request.fileName = wxString::FromUTF8(folder.Path("Song.wmv"));
    }
    // The song is closed, so the next test's Load starts from nothing.
    void TearDown() override { AudioPlayer::GetInstance()->Close(); }

    // Path("") gives the temporary folder itself, for the listings.
    std::string Folder() const { return folder.Path(""); }

    editor_testing::TempFolder folder;
    std::string song;
    ScriptedHost host;
};

TEST(VideoExportNumbers, ProgressBaseAddsTheConversionShareForMp4)
{
    struct Case {
        int durationMs;
        bool mp4;
        int base;
    } cases[] = {{60000, false, 60000}, {60000, true, 78000}, {0, true, 0}, {59000, true, 76700}, {1, true, 1}};
    for (const Case& c : cases)
        EXPECT_EQ(c.base, VideoExportCommand::ProgressBase(c.durationMs, c.mp4)) << c.durationMs << " " << c.mp4;
}

// "~<name>-XXXXXX.<ext>" beside the chosen file, created at once, a fresh one at each call.
TEST_F(VideoExportTest, TemporaryFilesAreUniqueAndSitBesideTheChosenFile)
{
    struct Case {
        const char* chosen;
        const char* prefix;
    } cases[] = {
        {"Song.mp4", "~Song-"},
        {"Song.x.wmv", "~Song.x-"},
        {"Canção.wmv", "~Canção-"},
    };
    for (const Case& c : cases) {
        const wxString chosen = wxString::FromUTF8(folder.Path(c.chosen));
        // Each helper is called twice per chosen name, to show that two calls never share a file.
        for (const std::string extension : {".wmv", ".mp4"}) {
            const auto reserve = extension == ".wmv" ? VideoExportCommand::TemporaryVideoPath
                                                     : VideoExportCommand::TemporaryMp4Path;
            const std::string first(reserve(chosen).utf8_str());
            const std::string second(reserve(chosen).utf8_str());
            const std::string start = folder.Path(c.prefix);
            EXPECT_NE(first, second) << c.chosen;
            for (const std::string& path : {first, second}) {
                // Exactly six characters sit between the prefix and the extension, as in "~Song-"
                // + six + ".mp4".
                ASSERT_EQ(start.size() + 6 + extension.size(), path.size()) << path;
                EXPECT_EQ(start, path.substr(0, start.size())) << path;
                EXPECT_EQ(extension, path.substr(path.size() - extension.size())) << path;
                // The file exists as soon as its name is handed out, and it is removed so the next
                // case starts clean.
                EXPECT_TRUE(std::filesystem::is_regular_file(path)) << path;
                std::filesystem::remove(path);
            }
        }
    }
    // When the chosen file's folder does not exist, no temporary file can be made and an empty
    // string comes back.
    EXPECT_EQ(VideoExportCommand::TemporaryVideoPath(wxString::FromUTF8(folder.Path("missing/Song.wmv"))),
              wxString());
}

TEST_F(VideoExportTest, SongLengthCountsWholeSeconds)
{
    // 2.9 s gives 2000 ms, since only whole seconds count; a null file gives 0.
    EXPECT_EQ(2000, VideoExportCommand::DurationMsOf(AudioPlayer::GetInstance()->GetAudioFile()));
    EXPECT_EQ(0, VideoExportCommand::DurationMsOf(nullptr));
    const std::string shortSong = folder.Path("short.wav");
    ASSERT_TRUE(editor_testing::WriteWav(shortSong, 8000, 1, 0.9));
    AudioPlayer::GetInstance()->Close();
    ASSERT_TRUE(AudioPlayer::GetInstance()->Load(wxString::FromUTF8(shortSong)));
    // 0.9 s holds no whole second, so the length is 0.
    EXPECT_EQ(0, VideoExportCommand::DurationMsOf(AudioPlayer::GetInstance()->GetAudioFile()));
}

TEST_F(VideoExportTest, ChordAndVerseListsFollowTheDocumentInTimeOrder)
{
    // Added out of time order, to show that both lists are sorted by timestamp.
    AddChord(1500, 0);
    AddChord(500, 0x1234);
    AddVerse(900, "second line");
    AddVerse(100, "first line");
    VideoExportCommand command(&host);
    ChordVideoItems chords = command.BuildChordList();
    ASSERT_EQ(2u, chords.size());
    EXPECT_EQ(500, chords[0].timestamp);
    ASSERT_NE(nullptr, chords[0].chord);
    // A chord with an id becomes a chord object carrying that id, which the test then deletes; one
    // without an id yields null.
    EXPECT_EQ(0x1234u, chords[0].chord->GetChordId());
    EXPECT_EQ(1500, chords[1].timestamp);
    EXPECT_EQ(nullptr, chords[1].chord);
    delete chords[0].chord;
    LyricVideoItems verses = command.BuildVerseList();
    ASSERT_EQ(2u, verses.size());
    EXPECT_EQ(100, verses[0].timestamp);
    EXPECT_EQ("first line", std::string(verses[0].text.utf8_str()));
    EXPECT_EQ(900, verses[1].timestamp);
}

TEST_F(VideoExportTest, VerseListAddsEmptyLyricsToADocumentWithoutThem)
{
    auto hasLyrics = [] {
        DocumentQv7Element* document = DocumentQv7Element::GetInstance();
        for (int i = 0; i < document->GetChildrenCount(); ++i)
            if (dynamic_cast<LyricsQv7Element*>(document->GetChild(i)))
                return true;
        return false;
    };
    ASSERT_FALSE(hasLyrics());
    // Building the verse list adds an empty lyrics block to a document without one.
    EXPECT_TRUE(VideoExportCommand(&host).BuildVerseList().empty());
    EXPECT_TRUE(hasLyrics());
}

TEST_F(VideoExportTest, ConverterGetsItsArgumentVectorAndTheResultIsPutInPlace)
{
    std::vector<std::string> recorded;
    std::string program;
    // The hook stands in for starting a process: it records the program and its arguments and
    // writes the output file named by the last argument.
    win::ProcessStartHook previous =
        win::SetProcessStartHook([&](const std::string& executable, const std::vector<std::string>& args) {
            program = executable;
            recorded = args;
            std::ofstream(args.back()) << "mp4 bytes";
            return true;
        });
    const std::string wmv = folder.Path("~My Song-123456.wmv");
    const std::string mp4 = folder.Path("My Song.mp4");
    ASSERT_TRUE(editor_testing::WriteBytes(wmv, "wmv bytes"));
    VideoExportCommand command(&host);
    command.SetConverterProgram("/opt/convert/ffmpeg");
    const bool ok = command.ConvertToMp4(wxString::FromUTF8(wmv), wxString::FromUTF8(mp4));
    // The previous hook comes back before any check, so a failed expectation cannot leave the fake
    // in place.
    win::SetProcessStartHook(previous);

    EXPECT_TRUE(ok);
    EXPECT_EQ("/opt/convert/ffmpeg", program);
    ASSERT_FALSE(recorded.empty());
    const std::string output = recorded.back();
    // The converter writes to a fresh "~My Song-" temporary file, not straight to the chosen path.
    EXPECT_EQ(folder.Path("~My Song-"), output.substr(0, folder.Path("~My Song-").size()));
    const std::vector<std::string> expected = {
        "-y", "-i", wmv, "-f", "mp4", "-vcodec", "h264", "-bufsize", "256", "-g", "250", "-s", "320x240", "-b",
        "192k", "-maxrate", "768", "-acodec", "aac", "-ab", "128k", output};
    EXPECT_EQ(expected, recorded);
    EXPECT_EQ("mp4 bytes", ReadFile(mp4));
    // The converted bytes end up in "My Song.mp4", the temporary output is gone, and the WMV
    // passed in is left alone.
    EXPECT_EQ((std::vector<std::string>{"My Song.mp4", "song.wav", "~My Song-123456.wmv"}), Entries(Folder()));
}

// The window takes no input while the converter runs: Cancel is greyed out before it starts,
// and only then (a WMV export has nothing to wait for).
TEST_F(VideoExportTest, CancelIsGreyedOutForTheConversionOnly)
{
    // For both types, the hook notes whether Cancel was already disabled when the converter
    // started.
    for (const int videoType : {0, 1}) {
        host.request.videoType = videoType;
        host.request.fileName = wxString::FromUTF8(folder.Path(videoType == 1 ? "Song.mp4" : "Song.wmv"));
        host.cancelDisabled = false;
        bool disabledAtTheStart = false;
        win::ProcessStartHook previous =
            win::SetProcessStartHook([&](const std::string&, const std::vector<std::string>& args) {
                disabledAtTheStart = host.cancelDisabled;
                std::ofstream(args.back()) << "mp4 bytes";
                return true;
            });
        VideoExportCommand command(&host);
        const int result = command.ExportVideo();
        win::SetProcessStartHook(previous);
        EXPECT_EQ(VideoExportCommand::Written, result) << videoType;
        // A WMV export starts no converter, so the flag seen by the hook stays false.
        EXPECT_EQ(videoType == 1, disabledAtTheStart) << videoType;
        EXPECT_EQ(videoType == 1, host.cancelDisabled) << videoType;
    }
}

// Relies on no converter being beside the test binary, and on ffmpeg being on PATH.
TEST_F(VideoExportTest, ConverterIsLookedForBesideTheEditorThenOnPath)
{
    // No converter is put beside the editor's build output: the one on PATH is used.
    EXPECT_EQ("ffmpeg", VideoExportCommand::FindConverter());
}

TEST_F(VideoExportTest, ExistingTargetAnsweredNoWritesNothing)
{
    host.request.fileName = wxString::FromUTF8(folder.Path("Song.mp4"));
    host.request.videoType = 1;
    ASSERT_TRUE(editor_testing::WriteBytes(folder.Path("Song.mp4"), "old video"));
    win::MessageBoxRecorder boxes;
    // Answering No to the overwrite question stops the export before any progress or process.
    boxes.AnswerNext(win::IDNO);
    win::ProcessStartRecorder starts;
    VideoExportCommand command(&host);
    command.OnExportToVideo();

    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(Text("MenuFile", "FileExists"), boxes.Calls()[0].text);
    EXPECT_EQ(Text("VelorinEditor", "Title"), boxes.Calls()[0].caption);
    EXPECT_EQ(win::MB_YESNO | win::MB_ICONQUESTION, boxes.Calls()[0].style);
    // Progress never began, nothing ran, the old video is intact and no temporary file is left.
    EXPECT_EQ(-1, host.range);
    EXPECT_TRUE(starts.Calls().empty());
    EXPECT_EQ("old video", ReadFile(folder.Path("Song.mp4")));
    EXPECT_EQ((std::vector<std::string>{"Song.mp4", "song.wav"}), Entries(Folder()));
}

TEST_F(VideoExportTest, ExistingTargetAnsweredYesIsReplacedByTheNewVideo)
{
    ASSERT_TRUE(editor_testing::WriteBytes(folder.Path("Song.wmv"), "old video"));
    // A user file named "~Song.wmv" must survive, since temporaries take the "~Song-XXXXXX" form.
    ASSERT_TRUE(editor_testing::WriteBytes(folder.Path("~Song.wmv"), "the user's own file"));
    AddChord(0, 0);
    AddVerse(0, "la la");
    win::MessageBoxRecorder boxes;
    boxes.AnswerNext(win::IDYES);
    VideoExportCommand command(&host);
    command.OnExportToVideo();

    ASSERT_EQ(2u, boxes.Calls().size());
    EXPECT_EQ(Text("MenuFile", "FileExists"), boxes.Calls()[0].text);
    EXPECT_EQ(Text("MenuFile", "VideoCreated"), boxes.Calls()[1].text);
    EXPECT_EQ(Text("VelorinEditor", "Title"), boxes.Calls()[1].caption);
    EXPECT_EQ(win::MB_OK, boxes.Calls()[1].style);
    const std::string video = ReadFile(folder.Path("Song.wmv"));
    EXPECT_GT(video.size(), 1000u);
    EXPECT_EQ("the user's own file", ReadFile(folder.Path("~Song.wmv")));
    EXPECT_EQ((std::vector<std::string>{"Song.wmv", "song.wav", "~Song.wmv"}), Entries(Folder()));
    // WMV: the gauge ends at the song's length; the converter text shows all the same.
    EXPECT_EQ(7000, host.range);
    // The WMV gauge stops at 2000, the song's length in whole seconds, inside a range of 7000.
    EXPECT_EQ(2000, host.lastValue);
    EXPECT_EQ(1, host.ends);
    EXPECT_EQ(std::vector<std::string>{Text("VideoProgressDlg", "FFMPEGMessage")}, host.messages);
}

TEST_F(VideoExportTest, CancelInTheProgressDialogKeepsTheOldFileAndLeavesNoTemporaryFile)
{
    ASSERT_TRUE(editor_testing::WriteBytes(folder.Path("Song.mp4"), "old video"));
    for (const char* own : {"~Song.wmv", "~Song.mp4"})
        ASSERT_TRUE(editor_testing::WriteBytes(folder.Path(own), own));
    host.request.fileName = wxString::FromUTF8(folder.Path("Song.mp4"));
    host.request.videoType = 1;
    // With a 2000 ms song, cancelling at 1000 stops the export halfway through making frames.
    host.cancelAtMs = 1000;
    win::MessageBoxRecorder boxes;
    win::ProcessStartRecorder starts;
    VideoExportCommand command(&host);
    command.OnExportToVideo();

    ASSERT_EQ(2u, boxes.Calls().size());
    EXPECT_EQ(Text("MenuFile", "VideoError"), boxes.Calls()[1].text);
    EXPECT_EQ(1, host.ends);
    // 7600 is 600 above the WMV range of 7000: the 30 percent of 2000 ms that ProgressBase adds
    // for MP4. No converter text was shown because conversion was never reached.
    EXPECT_EQ(7600, host.range);
    EXPECT_TRUE(host.messages.empty());
    EXPECT_TRUE(starts.Calls().empty());
    EXPECT_EQ("old video", ReadFile(folder.Path("Song.mp4")));
    for (const char* own : {"~Song.wmv", "~Song.mp4"})
        EXPECT_EQ(own, ReadFile(folder.Path(own)));
    EXPECT_EQ((std::vector<std::string>{"Song.mp4", "song.wav", "~Song.mp4", "~Song.wmv"}), Entries(Folder()));
}

TEST_F(VideoExportTest, FailedConversionLeavesNothingBehind)
{
    struct Case {
        const char* converter;
        const char* what;
    } cases[] = {
        {"/bin/false", "exit code 1"},
        {"/bin/true", "exit code 0 but no output"},
        {"/nonexistent/ffmpeg", "missing converter"},
    };
    host.request.fileName = wxString::FromUTF8(folder.Path("Song.mp4"));
    host.request.videoType = 1;
    for (const Case& c : cases) {
        VideoExportCommand command(&host);
        command.SetConverterProgram(c.converter);
        // Reset for each case, so each export must end progress exactly once.
        host.ends = 0;
        EXPECT_EQ(VideoExportCommand::Failed, command.ExportVideo()) << c.what;
        EXPECT_EQ(1, host.ends) << c.what;
        // Neither the target nor any temporary file is left in the folder.
        EXPECT_EQ(std::vector<std::string>{"song.wav"}, Entries(Folder())) << c.what;
    }
}

TEST_F(VideoExportTest, CancelledWizardIsQuietAndNoSongIsAnError)
{
    win::MessageBoxRecorder boxes;
    host.finish = false;
    VideoExportCommand(&host).OnExportToVideo();
    // A command built without a host stops at once, without any message box.
    EXPECT_EQ(VideoExportCommand::Stopped, VideoExportCommand().ExportVideo());
    EXPECT_TRUE(boxes.Calls().empty());

    host.finish = true;
    // With no song loaded, the export shows VideoError, and progress never begins.
    AudioPlayer::GetInstance()->Close();
    VideoExportCommand(&host).OnExportToVideo();
    ASSERT_EQ(1u, boxes.Calls().size());
    EXPECT_EQ(Text("MenuFile", "VideoError"), boxes.Calls()[0].text);
    EXPECT_EQ(-1, host.range);
    EXPECT_EQ(std::vector<std::string>{"song.wav"}, Entries(Folder()));
}

TEST_F(VideoExportTest, ProtectedSongOnlyGetsItsMessage)
{
    const std::string protectedSong = folder.Path("protected.wma");
    // The load fails, but the player still records that the song is protected.
    ASSERT_TRUE(editor_testing::WriteBytes(protectedSong, editor_testing::ProtectedWmaBytes()));
    AudioPlayer::GetInstance()->Close();
    win::MessageBoxRecorder boxes;
    EXPECT_FALSE(AudioPlayer::GetInstance()->Load(wxString::FromUTF8(protectedSong)));
    ASSERT_TRUE(AudioPlayer::GetInstance()->IsProtected());
    const std::size_t loadMessages = boxes.Calls().size();

    bool asked = false;
    struct AskingHost : ScriptedHost {
        bool* asked;
        // Records that the wizard was asked, and then goes on as if it had been confirmed.
        bool AskChoices(VideoExportRequest&) override { return *asked = true; }
    } asking;
    asking.asked = &asked;
    VideoExportCommand(&asking).OnExportToVideo();
    // The protected song is reported before the wizard could be shown.
    EXPECT_FALSE(asked);
    ASSERT_EQ(loadMessages + 1, boxes.Calls().size());
    EXPECT_EQ(Text("MenuFile", "VideoDRMProtected"), boxes.Calls().back().text);
    EXPECT_EQ(Text("VelorinEditor", "Title"), boxes.Calls().back().caption);
    EXPECT_EQ(win::MB_OK, boxes.Calls().back().style);
}

TEST_F(VideoExportTest, RealMp4ExportHoldsVideoAndAudio)
{
    AddChord(0, 0);
    AddVerse(0, "la la");
    host.request.instrument = 0;
    host.request.videoType = 1;
    host.request.fileName = wxString::FromUTF8(folder.Path("Song.mp4"));
    VideoExportCommand command(&host);
    // No converter is set here, so the real ffmpeg found on PATH is used.
    ASSERT_EQ(VideoExportCommand::Written, command.ExportVideo());
    EXPECT_EQ((std::vector<std::string>{"Song.mp4", "song.wav"}), Entries(Folder()));
    EXPECT_EQ(7600, host.range);
    // 2600 is ProgressBase(2000, true), so the gauge reaches the end of the MP4 base.
    EXPECT_EQ(2600, host.lastValue);

    const std::string probe = folder.Path("probe.txt");
    int exitCode = -1;
    // ffprobe writes a flat report of the stream types and the container format to probe.txt,
    // which is searched for mp4, video and audio.
    ASSERT_TRUE(win::RunProgramAndWait("ffprobe",
                                       {"-v", "error", "-show_entries", "stream=codec_type:format=format_name", "-of",
                                        "flat", "-o", probe, folder.Path("Song.mp4")},
                                       &exitCode));
    ASSERT_EQ(0, exitCode);
    const std::string report = ReadFile(probe);
    EXPECT_NE(std::string::npos, report.find("mp4")) << report;
    EXPECT_NE(std::string::npos, report.find("\"video\"")) << report;
    EXPECT_NE(std::string::npos, report.find("\"audio\"")) << report;
}

// The video is the user's file: it gets the mode of any new file, not the private mode of the
// temporary file it was made under.
TEST_F(VideoExportTest, AVideoGetsTheModeOfAnyNewFile)
{
    AddChord(0, 0);
    // umask 022 makes a new file 0644, which the finished video must match; the earlier mask is
    // restored at the end.
    const mode_t previous = umask(022);
    for (const char* name : {"Song.wmv", "Song.mp4"}) {
        host.request.fileName = wxString::FromUTF8(folder.Path(name));
        host.request.videoType = std::string(name).find(".mp4") != std::string::npos ? 1 : 0;
        VideoExportCommand command(&host);
        ASSERT_EQ(VideoExportCommand::Written, command.ExportVideo()) << name;
        struct stat info {};
        ASSERT_EQ(0, stat(folder.Path(name).c_str(), &info)) << name;
        // Only the permission bits are compared, against 0644.
        EXPECT_EQ(0644u, info.st_mode & 0777u) << name;
    }
    umask(previous);
}

}  // namespace
