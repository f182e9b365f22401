// The controller on real songs: documents read, analysed, written next to the song and moved
// aside, the user's answers, cancelled analyses, songs offered during an analysis, and the
// programs it starts. Each test runs in its own process (the controller is a singleton) with
// its own registry folder.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <typeinfo>

#include "chords/core/ChordClass.h"
#include "drawing/ChordLabelPanel.h"
#include "drawing/EventTrigger.h"
#include "drawing/LyricsLabelPanel.h"
#include "language/Lexicant.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "plugin/ChordEvent.h"
#include "plugin/LyricsEvent.h"
#include "plugin/PluginController.h"
#include "plugin/PluginSettings.h"
#include "plugin/VisualizationView.h"
#include "plugin/tests/IntegrationSupport.h"

namespace fs = std::filesystem;
using namespace testing_support;

namespace {

// The states Prepare can give the document beside the song before OpenSong runs; each table row
// picks one.
enum class Document
{
    // Prepare writes nothing, so any document found afterwards was written by the controller.
    Missing,
    Readable,       // version "2.0" with a G chord and one verse: never what the song holds
    Damaged,        // ten bytes that are no document
    OtherVersion,   // a readable document of version "1.0"
    NestedTooDeep,  // a readable document with an element 200,000 levels deep inside it
    TooLarge        // a readable document followed by blanks past the size limit
};

// Kept as one constant so the backup tests can compare the moved-aside file with the very bytes
// Prepare wrote.
const char* const kDamagedBytes = "\x01\x02garbage";

// A readable document with bytes inserted at the end of its root (inside) and after it.
bool WriteReadableDocumentWith(const std::string& path, const std::string& inside, const std::string& after)
{
    // Writes a readable document first, holding one G chord at 0 ms and no lyrics, so only the
    // added bytes can make it unreadable.
    if (!WriteDocument(path, "2.0", {{0, ChordIdOf("G"), "G"}}, {}))
        return false;
    std::string bytes = ReadFileBytes(path);
    // The last closing root tag is the insertion point; if it is absent the helper returns false
    // instead of writing a document it could not shape.
    const std::size_t end = bytes.rfind("</chorddocument>");
    // Inserting at the tag puts inside within the root, and after is appended past the whole
    // document; for example "...</chorddocument>" with inside "<x></x>" becomes
    // "...<x></x></chorddocument>".
    return end != std::string::npos && WriteFileBytes(path, bytes.insert(end, inside) + after);
}

// Each test starts with a new controller on a scratch folder and a short song written as song.wav,
// whose document path is song.qv7 in the same folder.
class ControllerTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        controller = StartController(folder);
        // A fatal failure in SetUp makes googletest skip the test body, so no test runs with a
        // null controller.
        ASSERT_NE(controller, nullptr);
        song = folder.File("song.wav");
        document = folder.File("song.qv7");
        ASSERT_TRUE(WriteSong(song, demo::ShortTestSong()));
    }

    // An ASSERT failing here only returns from Prepare; the calling test goes on and reports its
    // own failures too.
    void Prepare(Document state)
    {
        switch (state) {
        case Document::Missing:
            break;
        case Document::Readable:
            // G at 0 ms and a lyric at 1000 ms differ from what the analysis finds, so seeing G at
            // 500 ms or the lyric at 1500 ms proves the document was used.
            ASSERT_TRUE(WriteDocument(document, "2.0", {{0, ChordIdOf("G"), "G"}}, {{1000, "first line"}}));
            break;
        case Document::Damaged:
            ASSERT_TRUE(WriteFileBytes(document, kDamagedBytes));
            break;
        case Document::OtherVersion:
            ASSERT_TRUE(WriteDocument(document, "1.0", {{0, ChordIdOf("G"), "G"}}, {}));
            break;
        case Document::NestedTooDeep: {
            std::string nesting;
            // Equal numbers of opening and closing tags keep the markup balanced, so only its
            // depth can make the document unreadable.
            for (int level = 0; level < 200000; ++level)
                nesting += "<x>";
            for (int level = 0; level < 200000; ++level)
                nesting += "</x>";
            ASSERT_TRUE(WriteReadableDocumentWith(document, nesting, ""));
            break;
        }
        case Document::TooLarge:
            // The blanks alone are MaxFileBytes long, so the file exceeds the limit by the size of
            // the document in front of them.
            ASSERT_TRUE(WriteReadableDocumentWith(document, "", std::string(Qv7Importer::MaxFileBytes, ' ')));
            break;
        }
    }

    // Fires the events due up to now, in milliseconds, and returns the current chord's name, or ""
    // when no chord is current.
    std::string ChordShownAt(unsigned now)
    {
        controller->TriggerEvents(now);
        harmokit::ChordClass* chord = controller->GetCurrentChord();
        return chord != nullptr ? chord->GetName() : "";
    }

    // C major, silence, A minor: what the analysis must find, in this order.
    static void ExpectAnalysedDocument(const ChordDocument& written)
    {
        // ASSERT here returns from the helper only, so the checks on chords never run against a
        // document that was not read.
        ASSERT_TRUE(written.read);
        EXPECT_EQ(written.version, "2.0");
        // The found chords are gathered as name@timestamp pairs so that a wrong count prints them,
        // for example " C@0 None@2980 Am@5010".
        std::string found;
        for (const DocumentChord& chord : written.chords)
            found += " " + chord.name + "@" + std::to_string(chord.timestamp);
        ASSERT_EQ(written.chords.size(), 3u) << "chords found:" << found;
        EXPECT_EQ(written.chords[0].name, "C");
        EXPECT_EQ(written.chords[0].timestamp, 0u);
        EXPECT_EQ(written.chords[0].id, ChordIdOf("C"));
        // Silence is written as a chord named "None" with id 0.
        EXPECT_EQ(written.chords[1].name, "None");
        EXPECT_EQ(written.chords[1].id, 0);
        // The analysis times may drift by up to 400 ms, so 2600 to 3400 ms is accepted here and
        // 4600 to 5400 ms for A minor.
        EXPECT_NEAR(written.chords[1].timestamp, 3000.0, 400.0);
        EXPECT_EQ(written.chords[2].name, "Am");
        EXPECT_EQ(written.chords[2].id, ChordIdOf("Am"));
        EXPECT_NEAR(written.chords[2].timestamp, 5000.0, 400.0);
    }

    ScratchFolder folder;
    // Records each message box shown and returns the answers queued with AnswerNext.
    win::MessageBoxRecorder boxes;
    // Lets a test cancel the analysis at a given progress step, or run code each time the analysis
    // pumps messages.
    ProgressDriver progress;
    PluginController* controller = nullptr;
    std::string song;
    std::string document;
};

// One row of the OpenSong table: how the document is prepared, the answer given, whether the
// analysis is cancelled, and what must follow.
struct OpenSongCase
{
    const char* name;
    Document document;
    // The button the recorded box returns for the controller's question.
    int answer;
    // When true, the analysis is cancelled at progress step 3.
    bool cancel;
    // The expected OpenSong result: 1 when chords show and the document path is set, 0 when
    // nothing shows.
    int result;
    bool analysed;     // the document now holds what the analysis found
    bool backup;       // the earlier document was moved to ".bak"
};

// googletest prints a parameter with this, so failure messages show the row's name instead of its
// raw bytes.
void PrintTo(const OpenSongCase& c, std::ostream* out)
{
    *out << c.name;
}

// Unreadable documents are analysed and moved to ".bak" on Yes; a readable one is used as it is;
// No and a cancelled analysis return 0 and leave even a damaged document where it was, with no
// backup.
const OpenSongCase kOpenSongCases[] = {
    {"MissingYes", Document::Missing, win::IDYES, false, 1, true, false},
    {"ReadableYes", Document::Readable, win::IDYES, false, 1, false, false},
    {"DamagedYes", Document::Damaged, win::IDYES, false, 1, true, true},
    {"OtherVersionYes", Document::OtherVersion, win::IDYES, false, 1, true, true},
    {"NestedTooDeepYes", Document::NestedTooDeep, win::IDYES, false, 1, true, true},
    {"TooLargeYes", Document::TooLarge, win::IDYES, false, 1, true, true},
    {"MissingNo", Document::Missing, win::IDNO, false, 0, false, false},
    {"ReadableNo", Document::Readable, win::IDNO, false, 0, false, false},
    {"MissingCancelled", Document::Missing, win::IDYES, true, 0, false, false},
    {"DamagedCancelled", Document::Damaged, win::IDYES, true, 0, false, false},
};

// Joins the fixture with a row parameter, so every row gets a fresh controller and folder.
class OpenSongTable : public ControllerTest, public ::testing::WithParamInterface<OpenSongCase>
{
};

}  // namespace

TEST_P(OpenSongTable, DecidesBetweenDocumentAndAnalysis)
{
    const OpenSongCase& c = GetParam();
    Prepare(c.document);
    // Captured before OpenSong so the document, or its backup, can later be compared with what
    // Prepare wrote.
    const std::string before = ReadFileBytes(document);
    boxes.AnswerNext(c.answer);
    if (c.cancel)
        progress.CancelAtStep(3);

    EXPECT_EQ(controller->OpenSong(song), c.result);

    // The song stays pending in every row, even after No or a cancelled analysis.
    EXPECT_EQ(controller->GetPendingSong(), song);
    EXPECT_FALSE(controller->IsBusy());
    ASSERT_GE(boxes.Calls().size(), 1u);
    // The first box is the yes/no question in every row, even for a readable document.
    EXPECT_EQ(boxes.Calls()[0].style, win::MB_YESNO | win::MB_ICONQUESTION);
    // The document path is set only when chords show; on No or cancel it is empty.
    EXPECT_EQ(controller->GetDocumentPath(), c.result == 1 ? document : "");

    if (c.analysed) {
        ExpectAnalysedDocument(ReadDocument(document));
        EXPECT_EQ(ChordShownAt(1000), "C");
        EXPECT_EQ(ChordShownAt(6000), "Am");
    } else if (c.document == Document::Missing) {
        EXPECT_FALSE(fs::exists(document));
    } else {
        EXPECT_EQ(ReadFileBytes(document), before);  // neither read-only use nor a "No" touches it
    }
    // Only a readable document answered with Yes shows chords without an analysis.
    if (c.result == 1 && !c.analysed) {
        EXPECT_EQ(ChordShownAt(500), "G");  // taken from the document, not from the song
    }
    if (c.result == 0) {
        EXPECT_EQ(ChordShownAt(1000), "");
    }
    EXPECT_EQ(fs::exists(document + ".bak"), c.backup);
    if (c.backup) {
        EXPECT_EQ(ReadFileBytes(document + ".bak"), before);
    }
    // Answering No switches the plug-in off both in the settings and in the stored registry value.
    if (c.answer == win::IDNO) {
        EXPECT_EQ(controller->GetSettings().IsPluginEnabled(), 0);
        EXPECT_EQ(win::Registry::GetDword(win::RegistryRoot::CurrentUser, PluginSettings::kRegistryKey,
                                          "PluginEnabled"),
                  0u);
    }
}

// The name generator makes each instance carry its row's name, such as
// "Controller/OpenSongTable.DecidesBetweenDocumentAndAnalysis/MissingYes".
INSTANTIATE_TEST_SUITE_P(Controller, OpenSongTable, ::testing::ValuesIn(kOpenSongCases),
                         [](const ::testing::TestParamInfo<OpenSongCase>& info) { return info.param.name; });

TEST_F(ControllerTest, AnUnreadableDocumentGoesAsideWithoutReplacingEarlierBackups)
{
    Prepare(Document::Damaged);
    // Backups already taken as ".bak" and ".2.bak" must survive, so the damaged document has to go
    // to the first free name, ".3.bak".
    ASSERT_TRUE(WriteFileBytes(document + ".bak", "first backup"));
    ASSERT_TRUE(WriteFileBytes(document + ".2.bak", "second backup"));
    boxes.AnswerNext(win::IDYES);

    EXPECT_EQ(controller->OpenSong(song), 1);

    EXPECT_EQ(ReadFileBytes(document + ".bak"), "first backup");
    EXPECT_EQ(ReadFileBytes(document + ".2.bak"), "second backup");
    EXPECT_EQ(ReadFileBytes(document + ".3.bak"), kDamagedBytes);
    ExpectAnalysedDocument(ReadDocument(document));
    EXPECT_EQ(boxes.Calls().size(), 1u);  // the question only
}

TEST_F(ControllerTest, RefusesWhatIsNeitherAFileNorACdTrack)
{
    // A path that does not exist returns -1 before any question and leaves no pending song.
    EXPECT_EQ(controller->OpenSong(folder.File("missing.wav")), -1);
    EXPECT_EQ(controller->GetPendingSong(), "");
    EXPECT_TRUE(boxes.Calls().empty());
}

TEST_F(ControllerTest, DocumentLyricsReachTheLyricsLabel)
{
    Prepare(Document::Readable);
    ASSERT_EQ(controller->OpenSong(song), 1);
    // The view is a singleton, so the panel read here is the one the controller's events update.
    LyricsLabelPanel* lyrics = VisualizationView::Instance()->GetLyricsLabelPanel();
    controller->TriggerEvents(500);
    EXPECT_EQ(lyrics->GetLyrics(), "");  // the empty line added at 0 ms
    controller->TriggerEvents(1500);
    EXPECT_EQ(lyrics->GetLyrics(), "first line");
}

TEST_F(ControllerTest, ComingChordNamesReachTheChordLabel)
{
    ASSERT_EQ(controller->OpenSong(song), 1);
    controller->TriggerEvents(1000);
    ChordLabelPanel* labels = VisualizationView::Instance()->GetChordLabelPanel();
    EXPECT_EQ(labels->GetCurrentName(), "C");
    ASSERT_EQ(labels->GetComingNames().size(), 2u);  // the silence, then Am, both within 4 s
    // The silence shows as "-" on the label although the document stores it as "None".
    EXPECT_EQ(labels->GetComingNames()[0].first, "-");
    EXPECT_EQ(labels->GetComingNames()[1].first, "Am");
}

TEST_F(ControllerTest, SwitchedOffKeepsTheSongForLaterAndAsksAgainOnSwitchingOn)
{
    // With the plug-in switched off, OpenSong returns 0 without asking but keeps the song pending.
    controller->GetSettings().SetPluginEnabled(0);
    EXPECT_EQ(controller->OpenSong(song), 0);
    EXPECT_TRUE(boxes.Calls().empty());
    EXPECT_EQ(controller->GetPendingSong(), song);

    // Enable asks about the pending song and, on the recorded Yes default, analyses it and writes
    // its document.
    EXPECT_EQ(controller->Enable(), 1);
    EXPECT_EQ(boxes.Calls().size(), 1u);
    EXPECT_TRUE(fs::exists(document));
}

TEST_F(ControllerTest, SongOfferedDuringAnAnalysisWaitsAndTheLatestWins)
{
    const std::string second = folder.File("second.wav");
    const std::string third = folder.File("third.wav");
    ASSERT_TRUE(WriteSong(second, {demo::MinorChord(57, 2.0)}));
    ASSERT_TRUE(WriteSong(third, {demo::MajorChord(55, 2.0)}));
    bool offered = false;
    int8_t resultDuringAnalysis = -2;
    int8_t enableDuringAnalysis = -2;
    // The callback runs while the first analysis pumps messages; offered makes it act once, and
    // only after three pumps while the controller is still busy.
    progress.OnPump([&](int pumped) {
        if (offered || pumped < 3 || !controller->IsBusy())
            return;
        offered = true;
        controller->OpenSong(second);
        // The third song replaces the second as the one waiting, and both calls return 0 while the
        // analysis runs.
        resultDuringAnalysis = controller->OpenSong(third);
        enableDuringAnalysis = controller->Enable();
    });

    EXPECT_EQ(controller->OpenSong(song), 1);

    EXPECT_TRUE(offered);
    EXPECT_EQ(resultDuringAnalysis, 0);
    EXPECT_EQ(enableDuringAnalysis, 0);
    // After the first analysis only the latest offered song is asked about and analysed, so the
    // second never gets a document.
    EXPECT_EQ(boxes.Calls().size(), 2u);  // the first song, then only the latest of the others
    ExpectAnalysedDocument(ReadDocument(document));
    EXPECT_FALSE(fs::exists(folder.File("second.qv7")));
    EXPECT_TRUE(fs::exists(folder.File("third.qv7")));
    EXPECT_EQ(controller->GetDocumentPath(), folder.File("third.qv7"));
    EXPECT_EQ(ChordShownAt(1000), "G");
}

TEST_F(ControllerTest, SwitchedOffDuringTheAnalysisShowsNothing)
{
    bool switchedOff = false;
    progress.OnPump([&](int pumped) {
        if (!switchedOff && pumped >= 3 && controller->IsBusy()) {
            switchedOff = true;
            // Disabling from inside the pump makes the running OpenSong return 0 with nothing
            // shown.
            controller->Disable();
        }
    });
    EXPECT_EQ(controller->OpenSong(song), 0);
    EXPECT_TRUE(switchedOff);
    EXPECT_EQ(ChordShownAt(1000), "");
    EXPECT_EQ(controller->GetSettings().IsPluginEnabled(), 0);
}

TEST_F(ControllerTest, EditorStartsOnTheDocumentWithAnArgumentVector)
{
    // An install path with a space checks that the document is passed as one argument rather than
    // through a command line.
    win::Registry::SetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin Editor",
                             "Install Path", "/opt/velorin folder");
    ASSERT_EQ(controller->OpenSong(song), 1);
    win::ProcessStartRecorder starts;
    controller->LaunchEditor(false);
    // With true, the editor receives "/videoexport" before the document path.
    controller->LaunchEditor(true);
    ASSERT_EQ(starts.Calls().size(), 2u);
    EXPECT_EQ(starts.Calls()[0].executable, "/opt/velorin folder/velorin-editor");
    EXPECT_EQ(starts.Calls()[0].args, std::vector<std::string>({document}));
    EXPECT_EQ(starts.Calls()[1].args, std::vector<std::string>({"/videoexport", document}));
    EXPECT_EQ(boxes.Calls().size(), 1u);  // only the confirmation
}

TEST_F(ControllerTest, EditorThatCannotBeStartedIsReportedNotFound)
{
    ASSERT_EQ(controller->OpenSong(song), 1);
    // Constructed with false, the recorder makes each start fail, which the controller reports in
    // a second box.
    win::ProcessStartRecorder starts(false);
    controller->LaunchEditor(false);
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "Velorin Editor could not be found. Please reinstall Velorin.");
}

TEST_F(ControllerTest, PrintHandsATemporarySheetToLyrabook)
{
    // The install path ends in a slash, yet the executable must come out with a single slash
    // before its name.
    win::Registry::SetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook", "Install Path",
                             "/opt/lyrabook/");
    ASSERT_EQ(controller->OpenSong(song), 1);
    win::ProcessStartRecorder starts;
    controller->PrintChordSheet();
    ASSERT_EQ(starts.Calls().size(), 1u);
    EXPECT_EQ(starts.Calls()[0].executable, "/opt/lyrabook/lyrabook");
    ASSERT_EQ(starts.Calls()[0].args.size(), 1u);
    const std::string sheet = starts.Calls()[0].args[0];
    EXPECT_NE(fs::path(sheet).filename().string().find("~VELORIN"), std::string::npos);
    EXPECT_FALSE(ReadFileBytes(sheet).empty());
    // The started program is given the sheet and the controller leaves it in place, so the test
    // removes it itself.
    std::remove(sheet.c_str());
}

TEST_F(ControllerTest, PrintThatCannotStartLyrabookRemovesTheSheet)
{
    ASSERT_EQ(controller->OpenSong(song), 1);
    win::ProcessStartRecorder starts(false);
    controller->PrintChordSheet();
    ASSERT_EQ(starts.Calls().size(), 1u);
    // A failed start removes the temporary sheet it made.
    EXPECT_FALSE(fs::exists(starts.Calls()[0].args[0]));
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[1].text, "Lyrabook could not be found. Please reinstall Lyrabook.");
}

TEST_F(ControllerTest, AfterACancelledAnalysisPrintAndEditorActOnNothing)
{
    ASSERT_EQ(controller->OpenSong(song), 1);  // a first song that shows
    const std::string second = folder.File("second.wav");
    ASSERT_TRUE(WriteSong(second, {demo::MinorChord(57, 2.0)}));
    progress.CancelAtStep(3);
    // Cancelling the second song's analysis clears the document path, so the first song's document
    // is no longer used.
    ASSERT_EQ(controller->OpenSong(second), 0);
    EXPECT_EQ(controller->GetDocumentPath(), "");

    win::ProcessStartRecorder starts;
    controller->PrintChordSheet();
    EXPECT_TRUE(starts.Calls().empty());
    // The editor still starts, without arguments, while the print starts nothing; both report that
    // there is no document.
    controller->LaunchEditor(false);
    ASSERT_EQ(starts.Calls().size(), 1u);
    EXPECT_TRUE(starts.Calls()[0].args.empty());  // never the first song's document
    ASSERT_EQ(boxes.Calls().size(), 4u);           // two confirmations, then "no document" twice
    EXPECT_EQ(boxes.Calls()[2].text, "There is no chord document for the current song.");
    EXPECT_EQ(boxes.Calls()[3].text, boxes.Calls()[2].text);
}

TEST_F(ControllerTest, NoInstrumentSelectedIsNeverTouched)
{
    // An instrument number with nothing behind it leaves the view without an instrument; the test
    // passes if opening, clearing and disabling all run with it missing.
    controller->GetSettings().SetSelectedInstrument(7);
    VisualizationView::Instance()->RebuildInstrument();
    ASSERT_EQ(VisualizationView::Instance()->GetInstrument(), nullptr);
    EXPECT_EQ(controller->OpenSong(song), 1);
    controller->Clear();
    controller->Disable();
}

TEST(ChordEventTest, SelfAssignmentKeepsTheChord)
{
    ASSERT_TRUE(LoadBuildLanguage());
    ChordEvent event(10, new harmokit::ChordClass(static_cast<unsigned>(ChordIdOf("Am"))));
    const Event& same = event;
    // Assigns the event to itself once through an Event reference and once directly; chord and
    // timestamp must survive both.
    event = same;
    event = event;
    ASSERT_NE(event.GetChord(), nullptr);
    EXPECT_EQ(event.GetChord()->GetChordId(), static_cast<unsigned>(ChordIdOf("Am")));
    EXPECT_EQ(event.GetTimestamp(), 10u);
}

namespace {

// A CD image of one audio track: 16-bit stereo samples in a ".bin" file and its cue sheet.
std::string WriteCdImage(const ScratchFolder& folder, const std::vector<demo::SongSection>& sections)
{
    // The mono samples at 44100 Hz are written twice, once per channel, low byte first.
    const std::vector<int16_t> mono = demo::Synthesise(sections, 44100);
    std::string bytes;
    for (int16_t sample : mono) {
        for (int channel = 0; channel < 2; ++channel) {
            bytes += static_cast<char>(sample & 0xFF);
            bytes += static_cast<char>((sample >> 8) & 0xFF);
        }
    }
    // Pads with zeros to whole 2352-byte sectors; for example 5000 bytes become (5000 + 2351) /
    // 2352 = 3 sectors, 7056 bytes.
    bytes.resize((bytes.size() + 2351) / 2352 * 2352, '\0');  // whole sectors
    WriteFileBytes(folder.File("disc.bin"), bytes);
    // A cue sheet with a single audio track that starts at the beginning of the ".bin" file.
    WriteFileBytes(folder.File("disc.cue"), "FILE \"disc.bin\" BINARY\n  TRACK 01 AUDIO\n    INDEX 01 00:00:00\n");
    // Track 1 of the cue sheet, in the form OpenSong accepts as a CD track.
    return "wmpcd://" + folder.File("disc.cue") + "/1";
}

}  // namespace

TEST_F(ControllerTest, CdTrackIsAnalysedButNeverCachedAndTheEditorLeavesItAlone)
{
    const std::string track = WriteCdImage(folder, demo::ShortTestSong());
    ASSERT_EQ(controller->OpenSong(track), 1);
    EXPECT_EQ(controller->GetDocumentPath(), "");
    EXPECT_EQ(ChordShownAt(1000), "C");
    // No document may be written anywhere in the folder for a CD track.
    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_NE(entry.path().extension(), ".qv7") << entry.path();

    win::ProcessStartRecorder starts;
    // Unlike a song whose analysis was cancelled, a CD track starts no editor and shows no box for
    // it; only the print reports the missing document.
    controller->LaunchEditor(false);
    controller->LaunchEditor(true);
    controller->PrintChordSheet();
    EXPECT_TRUE(starts.Calls().empty());
    ASSERT_EQ(boxes.Calls().size(), 2u);  // the confirmation, then "no document" for the print
    EXPECT_EQ(boxes.Calls()[1].text, "There is no chord document for the current song.");
}

TEST_F(ControllerTest, DocumentThatCannotBeWrittenIsReportedOncePerSongAndTheChordsStillShow)
{
    // A folder where each document should go: the document cannot be put there.
    const std::string other = folder.File("other.wav");
    ASSERT_TRUE(WriteSong(other, demo::ShortTestSong()));
    // A non-empty folder takes each document's place so writing it fails; the last check proves
    // the folder and its file were left alone.
    for (const std::string& blocked : {document, folder.File("other.qv7")}) {
        fs::create_directory(blocked);
        ASSERT_TRUE(WriteFileBytes(blocked + "/keep", "x"));
    }

    std::vector<std::string> reports;
    // The first song is offered twice, so a report at each opening would give three reports
    // instead of two.
    for (const std::string& offered : {song, song, other}) {
        const std::size_t before = boxes.Calls().size();
        ASSERT_EQ(controller->OpenSong(offered), 1) << offered;
        EXPECT_EQ(ChordShownAt(1000), "C") << offered;
        // Only the plain OK boxes shown during this opening count as reports, leaving out the
        // yes/no question.
        for (std::size_t i = before; i < boxes.Calls().size(); ++i)
            if (boxes.Calls()[i].style == win::MB_OK)
                reports.push_back(boxes.Calls()[i].text);
    }

    ASSERT_EQ(reports.size(), 2u) << "once for each song, not at each opening";
    const std::string text = Lexicant::GetInstance()->GetText("ErrorCode", "DocumentNotWritten");
    ASSERT_FALSE(text.empty());
    // The report is the language text, a blank line, then the path that could not be written.
    EXPECT_EQ(reports[0], text + "\n\n" + document);
    EXPECT_EQ(reports[1], text + "\n\n" + folder.File("other.qv7"));
    EXPECT_TRUE(fs::exists(document + "/keep"));
}
