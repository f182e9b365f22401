// The editor program under a display, started in the test's process as its main starts it:
// start-up with and without a document, a plug-in's document with its song, playback from the
// tool bar on the 60 ms timer, zoom, save and reopen, a failed save, a new document, and video
// export from the menu and from the command line. Boxes of the editor are recorded; modal
// dialogs (file dialog, wizard) are answered through the toolkit's modal hook.

#include "editor/tests/app/EditorTestKit.h"

#include "document/Qv7.h"
#include "editor/app/EditorDocument.h"
#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/app/ToolBarHorizontal.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/AudioDocument.h"
#include "editor/core/AudioPlayer.h"
#include "editor/core/FileNames.h"
#include "editor/ui/ControlIds.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/RulerPanel.h"
#include "editor/ui/TimelineCanvas.h"
#include "editor/ui/VideoWizardPages.h"
#include "platform/persistence/Qv7Importer.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"

#include <wx/app.h>
#include <wx/dcmemory.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/image.h>
#include <wx/log.h>
#include <wx/menu.h>
#include <wx/textctrl.h>
#include <wx/timer.h>

#include <sys/stat.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>
#include <memory>
#include <sstream>

namespace fs = std::filesystem;

namespace {

using namespace editortest;

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    std::ostringstream bytes;
    bytes << in.rdbuf();
    return bytes.str();
}

// The tools of the frame's tool bar by identifier, -1 for a separator; empty without a tool bar.
std::vector<int> ToolIds(VelorinEditorFrame& frame)
{
    std::vector<int> ids;
    ToolBarHorizontal* tools = frame.GetEditorToolBar();
    if (!tools) return ids;
    for (size_t t = 0; t < tools->GetToolsCount(); ++t) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(t));
        ids.push_back(tool->IsSeparator() ? -1 : tool->GetId());
    }
    return ids;
}

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

const std::vector<Chord> kSpacedChords = {{0, "Am"}, {600, "C"}, {1200, "G"}, {1800, "F"}, {2400, "E7"}};
const std::vector<Verse> kVerses = {{0, "Ó meu amor"}, {2000, "segunda linha"}};

const int kDocumentCommands[] = {ID_PRINT, ID_EXPORT_TO_VIDEO, ID_ZOOM_IN, ID_ZOOM_OUT, ID_PLAY, ID_PAUSE, ID_STOP};

// The document (its song beside it, a WAV of its name) still open, shown and playable, with
// its change still to be saved or not; what is typed in the row now is its own: Save writes it.
void ExpectStillOpenAndSavingWhatIsTyped(VelorinEditorFrame& frame, wxDocument* current, const std::string& document,
                                         bool modified, int row, const std::string& typed)
{
    ASSERT_NE(current, nullptr);
    const fs::path path(document);
    EXPECT_EQ(guitest::Utf8(current->GetFilename()), document);
    EXPECT_EQ(guitest::Utf8(frame.GetTitle()), path.filename().string() + " - Velorin Editor");
    EXPECT_EQ(guitest::Utf8(AudioPlayer::GetInstance()->GetPath()), fs::path(path).replace_extension(".wav").string());
    for (int id : kDocumentCommands) EXPECT_TRUE(guitest::IsCommandEnabled(frame, id)) << id;
    EXPECT_EQ(current->IsModified(), modified);
    TypeLyric(frame, row, typed);
    guitest::SendMenu(frame, wxID_SAVE);
    EXPECT_NE(ReadFile(document).find(typed), std::string::npos);
    EXPECT_FALSE(current->IsModified());
}

TEST_F(EditorWindowTest, StartsWithoutADocumentAndRecordsItsFolder)
{
    VelorinEditorFrame* frame = Start({});
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), "Velorin Editor");
    EXPECT_EQ(CurrentDocument(), nullptr);
    for (int id : kDocumentCommands) EXPECT_FALSE(guitest::IsCommandEnabled(*frame, id)) << id;
    EXPECT_TRUE(guitest::IsCommandEnabled(*frame, wxID_OPEN));
    EXPECT_EQ(win::Registry::GetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin Editor",
                                       "Install Path"),
              std::string(VELORIN_BIN_DIR) + "/");
    ASSERT_NE(frame->GetEditorToolBar(), nullptr);
    for (int id : std::initializer_list<int>{wxID_NEW, wxID_OPEN, wxID_SAVE, ID_PRINT, ID_EXPORT_TO_VIDEO, ID_ZOOM_IN, ID_ZOOM_OUT, ID_PLAY,
                   ID_PAUSE, ID_STOP}) {
        EXPECT_NE(frame->GetEditorToolBar()->FindById(id), nullptr) << id;
    }
    // The pictures come from the program's folder, not from the working folder (the tests run
    // elsewhere): the middle of the Play tool is the green of its triangle.
    const wxImage play = frame->GetEditorToolBar()->FindById(ID_PLAY)->GetNormalBitmap().ConvertToImage();
    ASSERT_EQ(play.GetWidth(), ToolBarHorizontal::kToolSide);
    EXPECT_GT(play.GetGreen(8, 9), play.GetRed(8, 9) + 50);
    EXPECT_EQ(frame->GetIcons().GetIconCount(), 1u);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(EditorWindowTest, TheCanvasNeverGrowsPastItsPictureAndNoHeightGoesNegative)
{
    VelorinEditorFrame* frame = Start({});
    struct Case {
        int clientHeight;
        int canvas;
        int grid;
    };
    // Below the 30-pixel ruler: the canvas up to its 185 pixels, the grid the rest, never less
    // than nothing.
    for (const Case& c : {Case{600, 185, 385}, Case{120, 90, 0}, Case{10, 0, 0}}) {
        frame->SetClientSize(500, c.clientHeight);
        frame->SendSizeEvent();
        guitest::Flush();
        if (frame->GetClientSize().GetHeight() != c.clientHeight) continue;  // the toolkit's minimum
        EXPECT_EQ(frame->GetCanvas()->GetSize().GetHeight(), c.canvas) << c.clientHeight;
        EXPECT_EQ(frame->GetLyricsGrid()->GetSize().GetHeight(), c.grid) << c.clientHeight;
    }
}

TEST_F(EditorWindowTest, PlayWithoutASoundDeviceSaysSo)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("silent", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    // The tests after this one in the same process play on the dummy driver again.
    struct RestoreDriver {
        ~RestoreDriver() { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    } restore;
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    guitest::SendMenu(*frame, ID_PLAY);
    EXPECT_NE(AudioPlayer::GetInstance()->GetState(), Playing);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("AudioException", "ErrorPlay"));
}

TEST_F(EditorWindowTest, OpensAPluginDocumentWithItsSongWhateverTheCaseOfItsExtension)
{
    // Chords 150 ms apart do not fit at 300 samples per pixel: the zoom is chosen finer.
    const std::string document =
        MakeSongAndDocument("song", {{0, "Am"}, {150, "C7"}, {300, "G"}, {450, "Dm"}}, kVerses, "WAV");
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr) << (m_boxes.Calls().empty() ? "" : m_boxes.Calls()[0].text);
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), "song.qv7 - Velorin Editor");
    EXPECT_FALSE(CurrentDocument()->IsModified());
    AudioPlayer* player = AudioPlayer::GetInstance();
    EXPECT_TRUE(player->IsLoaded());
    EXPECT_EQ(guitest::Utf8(player->GetPath()), m_folder.Path("song.WAV"));
    EXPECT_LT(player->GetSamplesPerPixel(), AudioPlayer::kDefaultSamplesPerPixel);
    EXPECT_FALSE(AudioDocument::GetInstance()->AnyChordOverlap());
    for (int id : kDocumentCommands) EXPECT_TRUE(guitest::IsCommandEnabled(*frame, id)) << id;
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(EditorWindowTest, RefusesADocumentOfAnotherVersionAndKeepsNothingOfIt)
{
    const std::string document = m_folder.Path("old.qv7");
    ASSERT_TRUE(editor_testing::WriteWav(m_folder.Path("old.wav"), 22050, 1, 1.0));
    WriteDocument(document, kSpacedChords, kVerses, "2.00");
    Start({document});
    EXPECT_EQ(CurrentDocument(), nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("VelorinDocument", "errorQv7Version"));
    EXPECT_EQ(TreeText(), "");
}

// A chord document nested 200,000 levels deep, or one past 16 MB, is damaged: one message, and
// nothing of it is kept. Both are otherwise readable documents beside a song that loads.
class HostileDocumentTest : public EditorWindowTest {
protected:
    // Opens a readable document with inside added at the end of its root and after added
    // after it, and expects the damaged-file message alone.
    void ExpectRefused(const std::string& inside, const std::string& after)
    {
        const std::string document = MakeSongAndDocument("hostile", kSpacedChords, kVerses);
        std::ifstream in(document, std::ios::binary);
        std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
        bytes.insert(bytes.rfind("</chorddocument>"), inside);
        ASSERT_TRUE(editor_testing::WriteBytes(document, bytes + after));
        Start({document});
        EXPECT_EQ(CurrentDocument(), nullptr);
        ASSERT_EQ(m_boxes.Calls().size(), 1u);
        EXPECT_EQ(m_boxes.Calls()[0].text, Text("VelorinDocument", "errorImport"));
        EXPECT_EQ(TreeText(), "");
    }
};

TEST_F(HostileDocumentTest, NestedTwoHundredThousandLevelsDeep)
{
    std::string nesting;
    for (int level = 0; level < 200000; ++level) nesting += "<x>";
    for (int level = 0; level < 200000; ++level) nesting += "</x>";
    ExpectRefused(nesting, "");
}

TEST_F(HostileDocumentTest, PastSixteenMegabytes) { ExpectRefused("", std::string(Qv7Importer::MaxFileBytes, ' ')); }

TEST_F(EditorWindowTest, ASongThatCannotBeLoadedGivesOneMessage)
{
    const std::string document = m_folder.Path("broken.qv7");
    WriteDocument(document, kSpacedChords, kVerses);
    editor_testing::WriteBytes(m_folder.Path("broken.mp3"), "not a song at all");
    Start({document});
    EXPECT_EQ(CurrentDocument(), nullptr);
    // The player's own message only: no file dialog, no "too close" message after it.
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_NE(m_boxes.Calls()[0].text, Text("VelorinDocument", "errorElementsSoClose"));
    EXPECT_FALSE(AudioPlayer::GetInstance()->IsLoaded());
}

TEST_F(EditorWindowTest, PlayPauseAndStopFromTheToolBarWithTheTimerMovingThePosition)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("play", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    AudioPlayer* player = AudioPlayer::GetInstance();
    // The counter outlives the test's body: the frame's timer goes on until the frame is gone.
    const auto ticks = std::make_shared<int>(0);
    frame->Bind(wxEVT_TIMER, [ticks](wxTimerEvent& event) {
        ++*ticks;
        event.Skip();
    });
    const auto tool = [frame](int id) {
        wxCommandEvent click(wxEVT_TOOL, id);
        click.SetEventObject(frame->GetEditorToolBar());
        frame->GetEditorToolBar()->ProcessWindowEvent(click);
    };

    tool(ID_PLAY);
    EXPECT_EQ(player->GetState(), Playing);
    ASSERT_TRUE(guitest::RunUntil([player] { return player->GetPositionMs() > 0; })) << "the timer moved nothing";
    EXPECT_GT(player->GetPositionPx(), 0);

    tool(ID_PAUSE);
    EXPECT_EQ(player->GetState(), Paused);
    const std::int64_t paused = player->GetPositionPx();
    const int seen = *ticks;
    ASSERT_TRUE(guitest::RunUntil([&] { return *ticks >= seen + 3; }));
    EXPECT_EQ(player->GetPositionPx(), paused) << "the timer moves nothing while paused";

    tool(ID_STOP);
    EXPECT_EQ(player->GetState(), Stopped);
    EXPECT_EQ(player->GetPositionPx(), 0);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(EditorWindowTest, ZoomInStopsAtTheFinestAndZoomOutAtTheFirstCollision)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("zoom", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    AudioPlayer* player = AudioPlayer::GetInstance();
    ASSERT_EQ(player->GetSamplesPerPixel(), 300);

    for (int expected : {150, 75, 75}) {
        guitest::SendMenu(*frame, ID_ZOOM_IN);
        EXPECT_EQ(player->GetSamplesPerPixel(), expected);
    }
    guitest::SendMenu(*frame, ID_ZOOM_OUT);
    guitest::SendMenu(*frame, ID_ZOOM_OUT);
    EXPECT_EQ(player->GetSamplesPerPixel(), 300);
    EXPECT_TRUE(m_boxes.Calls().empty());

    // Chords 600 ms apart collide somewhere above 300: the first refusal keeps the zoom.
    int before = 0;
    for (int step = 0; step < 12 && m_boxes.Calls().empty(); ++step) {
        before = player->GetSamplesPerPixel();
        guitest::SendMenu(*frame, ID_ZOOM_OUT);
    }
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("EditInformation", "zoomCollision"));
    EXPECT_EQ(player->GetSamplesPerPixel(), before);
    // The boxes that clicks hit are those of the zoom shown, not of the refused one.
    DocumentQv7Element* root = DocumentQv7Element::GetInstance();
    for (int i = 0; i < root->GetChildrenCount(); ++i) {
        auto* chord = dynamic_cast<ChordQv7Element*>(root->GetChild(i));
        if (!chord) continue;
        const wxRect stored = chord->GetAppearance()->GetBoundingBox();
        EXPECT_EQ(stored, AudioDocument::GetInstance()->ComputeBoundingBox(chord)) << i;
    }
}

// A zoom keeps the part of the song in view: the time at the left edge stays there (to the
// 100-pixel unit the view scrolls by), in and out.
TEST_F(EditorWindowTest, ZoomKeepsTheTimeAtTheLeftEdge)
{
    const std::string song = m_folder.Path("long.wav");
    ASSERT_TRUE(editor_testing::WriteWav(song, 8000, 1, 120.0));
    WriteDocument(m_folder.Path("long.qv7"), {{0, "C"}, {60000, "G"}, {119000, "F"}}, {});
    VelorinEditorFrame* frame = Start({m_folder.Path("long.qv7")});
    ASSERT_NE(CurrentDocument(), nullptr);
    AudioPlayer* player = AudioPlayer::GetInstance();
    TimelineCanvas* canvas = frame->GetCanvas();
    const auto leftMs = [&] { return static_cast<double>(canvas->GetViewStartPx()) / player->PixelsPerMs(); };
    canvas->ShowFrom(static_cast<std::int64_t>(60000 * player->PixelsPerMs()));
    const double start = leftMs();
    ASSERT_GT(start, 50000.0) << "the view starts near the middle";
    for (int id : {ID_ZOOM_IN, ID_ZOOM_IN, ID_ZOOM_OUT, ID_ZOOM_OUT}) {
        const int before = player->GetSamplesPerPixel();
        guitest::SendMenu(*frame, id);
        guitest::Flush();
        ASSERT_NE(player->GetSamplesPerPixel(), before) << id;
        const double unitMs = TimelineCanvas::kScrollUnit / player->PixelsPerMs();
        EXPECT_NEAR(leftMs(), start, unitMs) << "at " << player->GetSamplesPerPixel() << " samples per pixel";
    }
    EXPECT_TRUE(m_boxes.Calls().empty());
}

TEST_F(EditorWindowTest, ZoomOutStopsBeforeTheSamplesPerPixelOverflow)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("far", {{0, "A"}}, {})});
    ASSERT_NE(CurrentDocument(), nullptr);
    AudioPlayer* player = AudioPlayer::GetInstance();
    const int largest = std::numeric_limits<int>::max() / 2 + 1;
    player->SetSamplesPerPixel(largest);
    guitest::SendMenu(*frame, ID_ZOOM_OUT);
    EXPECT_EQ(player->GetSamplesPerPixel(), largest);
    EXPECT_GT(player->GetSamplesPerPixel(), 0);
}

// Save As with a name typed without the documents' extension writes "Name.qv7": the question
// before replacing a file is about that name, the title shows it, and the file opens again.
TEST_F(EditorWindowTest, SaveAsWithABareNameAsksAboutTheFileWrittenAndShowsItsName)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("first", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    const std::string tree = TreeText();
    ASSERT_NE(tree, "");
    fs::copy_file(m_folder.Path("first.wav"), m_folder.Path("copy.wav"));
    const std::string written = m_folder.Path("copy.qv7");
    ASSERT_TRUE(editor_testing::WriteBytes(written, "an older document"));
    std::vector<VelorinEditorDocument::FileQuestion> questions;
    VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion& question) {
        questions.push_back(question);
        return wxString::FromUTF8(m_folder.Path("copy"));
    });

    m_boxes.AnswerNext(win::IDNO);
    EXPECT_FALSE(CurrentDocument()->SaveAs());
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("MenuFile", "FileExists"));
    EXPECT_EQ(m_boxes.Calls()[0].style, win::MB_YESNO | win::MB_ICONQUESTION);
    EXPECT_EQ(ReadFile(written), "an older document");
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), "first.qv7 - Velorin Editor");

    m_boxes.AnswerNext(win::IDYES);
    CurrentDocument()->Modify(true);
    guitest::SendMenu(*frame, wxID_SAVEAS);
    VelorinEditorDocument::SetFileChooser(nullptr);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_TRUE(questions[1].save);
    EXPECT_EQ(guitest::Utf8(questions[1].name), "first.qv7");
    EXPECT_EQ(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(FileVersion(written), "2.0");
    EXPECT_FALSE(fs::exists(m_folder.Path("copy")));
    EXPECT_FALSE(CurrentDocument()->IsModified());
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), written);
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), "copy.qv7 - Velorin Editor");

    wxDocManager* manager = VelorinEditorApp::GetInstance()->GetDocManager();
    ASSERT_TRUE(manager->CloseDocuments(false));
    ASSERT_NE(manager->CreateDocument(wxString::FromUTF8(written), wxDOC_SILENT), nullptr);
    EXPECT_EQ(TreeText(), tree);
    EXPECT_EQ(m_boxes.Calls().size(), 2u);
}

TEST_F(EditorWindowTest, AFailedSaveSaysSoKeepsTheOldFileAndTheDocumentModified)
{
    Start({MakeSongAndDocument("keep", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    // A name so long that no temporary file can be made beside it: the save fails before the
    // old file is touched.
    const std::string target = m_folder.Path(std::string(246, 'n') + ".qv7");
    std::ofstream(target) << "the old document";
    CurrentDocument()->Modify(true);
    EXPECT_FALSE(CurrentDocument()->OnSaveDocument(wxString::FromUTF8(target)));
    std::ifstream old(target);
    std::string content;
    std::getline(old, content);
    EXPECT_EQ(content, "the old document");
    EXPECT_TRUE(CurrentDocument()->IsModified());
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), m_folder.Path("keep.qv7"));
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("VelorinDocument", "errorSave"));
}

TEST_F(EditorWindowTest, ANewDocumentForAChosenSongIsSavedAsVersionTwoAndOpensAgain)
{
    VelorinEditorFrame* frame = Start({});
    const std::string song = m_folder.Path("Fresh Song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(song, 22050, 2, 2.0));
    wxString wildcard;
    VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion& question) {
        wildcard = question.wildcard;
        return wxString::FromUTF8(song);
    });
    guitest::SendMenu(*frame, wxID_NEW);
    VelorinEditorDocument::SetFileChooser(nullptr);
    EXPECT_EQ(guitest::Utf8(wildcard), "*.mp3;*.MP3;*.wma;*.WMA;*.wav;*.WAV");
    ASSERT_NE(CurrentDocument(), nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("Files", "AskAudioDialogTxt"));
    EXPECT_EQ(guitest::Utf8(AudioPlayer::GetInstance()->GetPath()), song);
    // The default name: the song's folder and name, without a stray separator.
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), m_folder.Path("Fresh Song"));
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), Text("Files", "DefaultFileName") + " - Velorin Editor");

    // Saving a new document asks for its name, proposing the song's; ".qv7" is added to it.
    VelorinEditorDocument::SetFileChooser([](const VelorinEditorDocument::FileQuestion& question) {
        return question.folder + "/" + question.name;
    });
    ASSERT_TRUE(CurrentDocument()->Save());
    VelorinEditorDocument::SetFileChooser(nullptr);
    const std::string saved = m_folder.Path("Fresh Song.qv7");
    EXPECT_EQ(FileVersion(saved), "2.0");
    wxDocManager* manager = VelorinEditorApp::GetInstance()->GetDocManager();
    ASSERT_TRUE(manager->CloseDocuments(false));
    EXPECT_NE(manager->CreateDocument(wxString::FromUTF8(saved), wxDOC_SILENT), nullptr);
    EXPECT_EQ(m_boxes.Calls().size(), 1u);
}

TEST_F(EditorWindowTest, CancellingTheSongOfANewDocumentLeavesNoDocumentAndNoSong)
{
    VelorinEditorFrame* frame = Start({});
    // The toolkit's file dialog, cancelled.
    guitest::ModalAnswers dialogs;
    std::string message;
    dialogs.Add([&message](wxDialog& dialog) {
        if (auto* files = dynamic_cast<wxFileDialog*>(&dialog)) message = guitest::Utf8(files->GetMessage());
        return static_cast<int>(wxID_CANCEL);
    });
    guitest::SendMenu(*frame, wxID_NEW);
    EXPECT_EQ(CurrentDocument(), nullptr);
    EXPECT_FALSE(AudioPlayer::GetInstance()->IsLoaded());
    EXPECT_EQ(message, Text("Files", "ChooseFile"));
    EXPECT_EQ(m_boxes.Calls().size(), 1u) << "the question only, no second message";
}

// New asks for the new document's song while the open one is still open: its save question
// first, then the song. Cancel at either leaves the open document as it was, shown and editable,
// its changes kept (and still asked about); a song chosen replaces it, without asking twice.
struct NewCase {
    const char* name;
    int saveAnswer;  // the answer to the save question of a changed document; 0: unchanged
    bool songChosen;
    bool replaced;
    bool written;  // the change typed before New is in the file
};

void PrintTo(const NewCase& c, std::ostream* out) { *out << c.name; }

const NewCase kNewCases[] = {
    {"UnchangedThenSongCancelled", 0, false, false, false},
    {"CancelToTheSaveQuestion", win::IDCANCEL, true, false, false},
    {"NoThenSongCancelled", win::IDNO, false, false, false},
    {"YesThenSongCancelled", win::IDYES, false, false, true},
    {"NoThenSongChosen", win::IDNO, true, true, false},
    {"YesThenSongChosen", win::IDYES, true, true, true},
};

class NewOverAnOpenDocument : public EditorWindowTest, public ::testing::WithParamInterface<NewCase> {};

TEST_P(NewOverAnOpenDocument, CancelLeavesItAsItWas)
{
    const NewCase& c = GetParam();
    const std::string document = MakeSongAndDocument("open", kSpacedChords, kVerses);
    const std::string newSong = m_folder.Path("new song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(newSong, 22050, 1, 2.0));
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr);
    if (c.saveAnswer != 0) {
        TypeLyric(*frame, 1, "typed before New");
        m_boxes.AnswerNext(c.saveAnswer);
    }
    int songQuestions = 0;
    VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion&) {
        ++songQuestions;
        return c.songChosen ? wxString::FromUTF8(newSong) : wxString();
    });
    guitest::SendMenu(*frame, wxID_NEW);
    VelorinEditorDocument::SetFileChooser(nullptr);

    // The save question, then the song's; nothing asked twice.
    std::vector<std::string> asked;
    for (const auto& call : m_boxes.Calls()) asked.push_back(call.text);
    std::vector<std::string> expected;
    if (c.saveAnswer != 0) expected.push_back(guitest::Utf8(wxString::Format("Do you want to save changes to %s?", "open.qv7")));
    if (c.saveAnswer != win::IDCANCEL) expected.push_back(Text("Files", "AskAudioDialogTxt"));
    EXPECT_EQ(asked, expected);
    EXPECT_EQ(songQuestions, c.saveAnswer == win::IDCANCEL ? 0 : 1);
    EXPECT_EQ(ReadFile(document).find("typed before New") != std::string::npos, c.written);
    ASSERT_NE(CurrentDocument(), nullptr);
    if (c.replaced) {
        EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), m_folder.Path("new song"));
        EXPECT_EQ(guitest::Utf8(AudioPlayer::GetInstance()->GetPath()), newSong);
        EXPECT_EQ(frame->GetLyricsGrid()->GetNumberRows(), 0);
        return;
    }
    LyricsGrid* grid = frame->GetLyricsGrid();
    ASSERT_EQ(grid->GetNumberRows(), 2);
    if (c.saveAnswer != 0) {
        EXPECT_EQ(guitest::Utf8(grid->GetCellValue(1, 1)), "typed before New");
    }
    ExpectStillOpenAndSavingWhatIsTyped(*frame, CurrentDocument(), document,
                                        c.saveAnswer == win::IDNO || c.saveAnswer == win::IDCANCEL, 0,
                                        "typed after New");
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, NewOverAnOpenDocument, ::testing::ValuesIn(kNewCases),
                         [](const ::testing::TestParamInfo<NewCase>& info) { return info.param.name; });

// Open asks what it needs while the open document is still open: the document (its file
// question), the open one's save question, then the song of a document without one beside it,
// from that document's folder. Cancel at any of them leaves the open document as it was, shown
// and editable, its changes kept (and still asked about). So does a document that cannot be read
// or is of another version: it is refused with its reason before anything is asked. Where the
// open one was closed and nothing came in its place (a New whose song does not load), nothing of
// it is left on the screen: no title, no verse to type into, no song; the commands of a document
// greyed.
struct ReplaceCase {
    const char* name;
    int command;
    std::vector<std::string> answers;  // file names the file questions get in order; "": cancelled
    int saveAnswer;                    // to the save question of the document, changed first; 0: unchanged
    bool songAsked;
    bool closes;
    const char* reason;  // the key ("VelorinDocument") of the box of a refusal, the last one; "": none or the player's
};

void PrintTo(const ReplaceCase& c, std::ostream* out) { *out << c.name; }

const ReplaceCase kReplaceCases[] = {
    {"OpenItsFileQuestionCancelled", wxID_OPEN, {""}, 0, false, false, ""},
    {"OpenTheSaveQuestionCancelled", wxID_OPEN, {"songless.qv7"}, win::IDCANCEL, false, false, ""},
    {"OpenItsSongNotChosen", wxID_OPEN, {"songless.qv7", ""}, 0, true, false, ""},
    {"OpenNoThenItsSongNotChosen", wxID_OPEN, {"songless.qv7", ""}, win::IDNO, true, false, ""},
    {"OpenOfADocumentThatCannotBeRead", wxID_OPEN, {"cut.qv7"}, 0, false, false, "errorImport"},
    {"OpenOfAPipe", wxID_OPEN, {"pipe.qv7"}, win::IDNO, false, false, "errorImport"},
    {"OpenOfAnotherVersion", wxID_OPEN, {"older.qv7"}, 0, false, false, "errorQv7Version"},
    {"NewForASongThatDoesNotLoad", wxID_NEW, {"not a song.wav"}, win::IDNO, true, true, ""},
};

class ReplacingAnOpenDocument : public EditorWindowTest, public ::testing::WithParamInterface<ReplaceCase> {};

TEST_P(ReplacingAnOpenDocument, LeavesItShownOrNothingOfIt)
{
    const ReplaceCase& c = GetParam();
    const std::string document = MakeSongAndDocument("shown", kSpacedChords, kVerses);
    ASSERT_TRUE(editor_testing::WriteBytes(m_folder.Path("not a song.wav"), "RIFF and nothing more"));
    WriteDocument(m_folder.Path("songless.qv7"), kSpacedChords, kVerses);
    WriteDocument(m_folder.Path("older.qv7"), kSpacedChords, kVerses, "1.0");
    ASSERT_TRUE(editor_testing::WriteBytes(m_folder.Path("cut.qv7"), "<?xml version=\"1.0\"?><chorddocument><ver"));
    ASSERT_EQ(mkfifo(m_folder.Path("pipe.qv7").c_str(), 0600), 0);
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr);
    if (c.saveAnswer != 0) {
        TypeLyric(*frame, 0, "typed");
        m_boxes.AnswerNext(c.saveAnswer);
    }
    std::vector<std::string> answers = c.answers;
    std::vector<VelorinEditorDocument::FileQuestion> questions;
    VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion& question) {
        questions.push_back(question);
        if (answers.empty()) return wxString();
        const std::string name = answers.front();
        answers.erase(answers.begin());
        return name.empty() ? wxString() : wxString::FromUTF8(m_folder.Path(name));
    });
    guitest::SendMenu(*frame, c.command);
    VelorinEditorDocument::SetFileChooser(nullptr);
    EXPECT_TRUE(answers.empty()) << "a file question not asked";
    EXPECT_EQ(questions.size(), c.answers.size()) << "a file question asked beyond those expected";

    // The save question comes first; the song's, when asked, last, from the document's folder.
    std::vector<std::string> asked;
    for (const auto& call : m_boxes.Calls()) asked.push_back(call.text);
    std::vector<std::string> expected;
    const bool refused = !c.closes && *c.reason;
    if (c.saveAnswer != 0 && !refused)
        expected.push_back(guitest::Utf8(wxString::Format("Do you want to save changes to %s?", "shown.qv7")));
    if (c.songAsked) expected.push_back(Text("Files", "AskAudioDialogTxt"));
    if (refused) expected.push_back(Text("VelorinDocument", c.reason));
    if (c.closes) {
        // Then the reason why nothing came in its place.
        ASSERT_EQ(asked.size(), expected.size() + 1);
        EXPECT_EQ(std::vector<std::string>(asked.begin(), asked.end() - 1), expected);
        if (*c.reason) {
            EXPECT_EQ(asked.back(), Text("VelorinDocument", c.reason));
        }
    } else {
        EXPECT_EQ(asked, expected);
    }
    if (c.command == wxID_OPEN) {
        ASSERT_FALSE(questions.empty());
        EXPECT_EQ(guitest::Utf8(questions[0].folder) + "/", m_folder.Path("")) << "the open document's folder";
    }
    if (c.command == wxID_OPEN && c.songAsked) {
        ASSERT_EQ(questions.size(), 2u);
        EXPECT_EQ(guitest::Utf8(questions[1].folder) + "/", m_folder.Path(""));
        EXPECT_EQ(guitest::Utf8(questions[1].name), "");
    }
    LyricsGrid* grid = frame->GetLyricsGrid();
    if (c.closes) {
        EXPECT_EQ(CurrentDocument(), nullptr);
        EXPECT_EQ(guitest::Utf8(frame->GetTitle()), "Velorin Editor");
        EXPECT_EQ(grid->GetNumberRows(), 0);
        EXPECT_EQ(TreeText(), "");
        EXPECT_FALSE(AudioPlayer::GetInstance()->IsLoaded());
        for (int id : kDocumentCommands) EXPECT_FALSE(guitest::IsCommandEnabled(*frame, id)) << id;
        EXPECT_FALSE(guitest::IsCommandEnabled(*frame, wxID_SAVE));
        return;
    }
    ASSERT_EQ(grid->GetNumberRows(), 2);
    EXPECT_EQ(guitest::Utf8(grid->GetCellValue(0, 1)), c.saveAnswer != 0 ? "typed" : "Ó meu amor");
    ExpectStillOpenAndSavingWhatIsTyped(*frame, CurrentDocument(), document, c.saveAnswer != 0, 1,
                                        "typed after the cancel");
}

INSTANTIATE_TEST_SUITE_P(EachStep, ReplacingAnOpenDocument, ::testing::ValuesIn(kReplaceCases),
                         [](const ::testing::TestParamInfo<ReplaceCase>& info) { return info.param.name; });

TEST_F(EditorWindowTest, VideoExportFromTheMenu)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("menu", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    const std::string video = m_folder.Path("menu video.wmv");
    guitest::ModalAnswers dialogs;
    dialogs.Add(FinishWizardWith(video));
    guitest::SendMenu(*frame, ID_EXPORT_TO_VIDEO);
    EXPECT_EQ(dialogs.Pending(), 0u);
    ASSERT_TRUE(fs::exists(video));
    EXPECT_GT(fs::file_size(video), 1000u);
    ASSERT_FALSE(m_boxes.Calls().empty());
    EXPECT_EQ(m_boxes.Calls().back().text, Text("MenuFile", "VideoCreated"));
}

// From the menu, the video's "..." offers the open document's folder and name.
TEST_F(EditorWindowTest, TheVideosFileDialogOffersTheDocumentsFolderAndName)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("my song", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    guitest::ModalAnswers dialogs;
    dialogs.Add([](wxDialog& wizard) {
        if (VideoTypeWizardPage* page = VideoTypePageOf(wizard)) guitest::Click(page->FindWindow(ID_VIDEO_FILE_BROWSE));
        return static_cast<int>(wxID_CANCEL);
    });
    std::string folder;
    std::string name;
    dialogs.Add([&](wxDialog& dialog) {
        if (auto* files = dynamic_cast<wxFileDialog*>(&dialog)) {
            folder = guitest::Utf8(files->GetDirectory());
            name = guitest::Utf8(files->GetFilename());
        }
        return static_cast<int>(wxID_CANCEL);
    });
    guitest::SendMenu(*frame, ID_EXPORT_TO_VIDEO);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_EQ(folder + "/", m_folder.Path(""));
    EXPECT_EQ(name, "my song.wmv");
}

TEST_F(EditorWindowTest, VideoExportFromTheCommandLineRunsBeforeTheLoopAndLeavesTheDocumentOpen)
{
    const std::string document = MakeSongAndDocument("switch", kSpacedChords, kVerses);
    const std::string video = m_folder.Path("switch.wmv");
    guitest::ModalAnswers dialogs;
    dialogs.Add(FinishWizardWith(video));
    VelorinEditorFrame* frame = Start({"/videoexport", document});
    ASSERT_NE(frame, nullptr);
    EXPECT_EQ(dialogs.Pending(), 0u);
    EXPECT_TRUE(fs::exists(video));
    ASSERT_NE(CurrentDocument(), nullptr);
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), document);
    ASSERT_FALSE(m_boxes.Calls().empty());
    EXPECT_EQ(m_boxes.Calls().back().text, Text("MenuFile", "VideoCreated"));
}

// Print and Help from the frame's menus: the chord-sheet program started with the hand-off file,
// the help page through the desktop's opener, each recorded by the start hook; and each one's
// message when it cannot go ahead.
TEST_F(EditorWindowTest, PrintAndHelpFromTheMenusHandOverOrSaySo)
{
    const char* const lyrabookKey = "SOFTWARE\\Norvane\\Lyrabook";
    const char* const velorinKey = "SOFTWARE\\Norvane\\Velorin 2";
    using win::Registry;
    using win::RegistryRoot;
    // The registry is shared by the tests: the values go whatever the outcome.
    struct Unregister {
        ~Unregister()
        {
            Registry::DeleteValue(RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook", "Install Path");
            Registry::DeleteValue(RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin 2", "Help Path");
        }
    } unregister;
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("print", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, lyrabookKey, "Install Path", m_folder.Path("lyra")));
    ASSERT_TRUE(Registry::SetString(RegistryRoot::CurrentUser, velorinKey, "Help Path", m_folder.Path("help/")));
    fs::create_directories(m_folder.Path("help"));
    const std::string page = m_folder.Path("help/velorineditor.html");
    ASSERT_TRUE(editor_testing::WriteBytes(page, "<html></html>"));

    win::ProcessStartRecorder starts;
    guitest::SendMenu(*frame, ID_PRINT);
    guitest::SendMenu(*frame, wxID_HELP);
    EXPECT_TRUE(m_boxes.Calls().empty());
    ASSERT_EQ(starts.Calls().size(), 2u);
    EXPECT_EQ(starts.Calls()[0].executable, m_folder.Path("lyra/lyrabook"));
    ASSERT_EQ(starts.Calls()[0].args.size(), 1u);
    const fs::path handOff = starts.Calls()[0].args[0];
    EXPECT_EQ(handOff.filename().string().rfind("~VELORIN", 0), 0u) << handOff;
    EXPECT_EQ(handOff.extension(), ".TMP");
    std::ifstream written(handOff);
    const std::string text((std::istreambuf_iterator<char>(written)), std::istreambuf_iterator<char>());
    EXPECT_NE(text.find("segunda linha"), std::string::npos) << "the open document, handed over whole";
    fs::remove(handOff);
    EXPECT_EQ(starts.Calls()[1].executable, "xdg-open");
    EXPECT_EQ(starts.Calls()[1].args, std::vector<std::string>{page});

    // The program does not start; the page is gone.
    starts.SetResult(false);
    guitest::SendMenu(*frame, ID_PRINT);
    fs::remove(page);
    guitest::SendMenu(*frame, wxID_HELP);
    ASSERT_EQ(starts.Calls().size(), 3u) << "no opener for a missing page";
    EXPECT_FALSE(fs::exists(starts.Calls()[2].args.at(0))) << "the hand-off file is removed";
    ASSERT_EQ(m_boxes.Calls().size(), 2u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("ErrorCode", "LyrabookNotFound"));
    EXPECT_EQ(m_boxes.Calls()[1].text, Text("MenuHelpAbout", "HelpError"));
}

// A lyric being typed in the grid belongs to the document before any command acts on the
// whole document: Save writes it (and is offered while it is typed), Save As too, New first
// asks whether to save it, and Open, Print and the video export find it in the document.
TEST_F(EditorWindowTest, ALyricBeingTypedReachesTheDocumentBeforeEveryCommand)
{
    const std::string document = MakeSongAndDocument("typing", kSpacedChords, kVerses);
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr);
    const auto inTree = [](const std::string& text) { return TreeText().find("verse 0 " + text + "\n") != std::string::npos; };

    TypeLyric(*frame, 0, "saved as typed");
    EXPECT_TRUE(guitest::IsCommandEnabled(*frame, wxID_SAVE)) << "Save is offered for the lyric being typed";
    guitest::SendMenu(*frame, wxID_SAVE);
    EXPECT_NE(ReadFile(document).find("saved as typed"), std::string::npos);
    EXPECT_FALSE(CurrentDocument()->IsModified());

    TypeLyric(*frame, 0, "saved under another name");
    VelorinEditorDocument::SetFileChooser([this](const VelorinEditorDocument::FileQuestion&) {
        return wxString::FromUTF8(m_folder.Path("other"));
    });
    guitest::SendMenu(*frame, wxID_SAVEAS);
    VelorinEditorDocument::SetFileChooser(nullptr);
    EXPECT_NE(ReadFile(m_folder.Path("other.qv7")).find("saved under another name"), std::string::npos);

    // Print (no chord-sheet program installed: it says so), the export (wizard cancelled) and
    // Open (file dialog cancelled) each find the lyric in the document.
    guitest::ModalAnswers dialogs;
    const struct {
        int command;
        const char* typed;
    } commands[] = {{ID_PRINT, "printed"}, {ID_EXPORT_TO_VIDEO, "in the video"}, {wxID_OPEN, "kept on open"}};
    for (const auto& c : commands) {
        TypeLyric(*frame, 0, c.typed);
        if (c.command != ID_PRINT) dialogs.Add(wxID_CANCEL);
        guitest::SendMenu(*frame, c.command);
        EXPECT_TRUE(inTree(c.typed)) << c.typed;
        EXPECT_TRUE(CurrentDocument()->IsModified()) << c.typed;
    }
    EXPECT_EQ(dialogs.Pending(), 0u);

    // New first asks whether to save the lyric; Cancel keeps the document as it is.
    const size_t before = m_boxes.Calls().size();
    TypeLyric(*frame, 1, "asked about");
    m_boxes.AnswerNext(win::IDCANCEL);
    guitest::SendMenu(*frame, wxID_NEW);
    ASSERT_EQ(m_boxes.Calls().size(), before + 1);
    EXPECT_EQ(m_boxes.Calls().back().style, win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    EXPECT_NE(TreeText().find("verse 2000 asked about"), std::string::npos);
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), m_folder.Path("other.qv7"));
}

// Closing the window with a lyric being typed asks whether to save it, in the editor's box
// with the application's caption; the answer decides.
struct CloseCase {
    const char* name;
    int answer;
    bool closes;
    bool written;
};

void PrintTo(const CloseCase& c, std::ostream* out) { *out << c.name; }

const CloseCase kCloseCases[] = {
    {"Yes", win::IDYES, true, true}, {"No", win::IDNO, true, false}, {"Cancel", win::IDCANCEL, false, false}};

class CloseQuestion : public EditorWindowTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CloseQuestion, ALyricBeingTypedIsAskedAboutWhenTheWindowCloses)
{
    const CloseCase& c = GetParam();
    const std::string document = MakeSongAndDocument("closing", kSpacedChords, kVerses);
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr);
    TypeLyric(*frame, 0, "typed before closing");
    m_boxes.AnswerNext(c.answer);
    frame->Close();  // as the close box does
    guitest::Flush();
    wxTheApp->ProcessIdle();  // where the toolkit deletes closed windows

    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin Editor");
    EXPECT_NE(m_boxes.Calls()[0].text.find("closing.qv7"), std::string::npos) << m_boxes.Calls()[0].text;
    EXPECT_EQ(m_boxes.Calls()[0].style, win::MB_YESNOCANCEL | win::MB_ICONQUESTION);
    EXPECT_EQ(VelorinEditorApp::GetInstance()->GetFrame() == nullptr, c.closes);
    EXPECT_EQ(ReadFile(document).find("typed before closing") != std::string::npos, c.written);
    if (!c.closes) {
        EXPECT_TRUE(CurrentDocument()->IsModified());
    }
}

INSTANTIATE_TEST_SUITE_P(EveryAnswer, CloseQuestion, ::testing::ValuesIn(kCloseCases),
                         [](const ::testing::TestParamInfo<CloseCase>& info) { return info.param.name; });

// The desktop's opener finds no browser (exit code 3): the help error comes once it has ended,
// and the window did not wait for it meanwhile.
TEST_F(EditorWindowTest, HelpSaysSoWhenTheDesktopFindsNoBrowser)
{
    struct Restore {
        std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
        ~Restore()
        {
            setenv("PATH", path.c_str(), 1);
            win::Registry::DeleteValue(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin 2", "Help Path");
        }
    } restore;
    fs::create_directories(m_folder.Path("help"));
    ASSERT_TRUE(editor_testing::WriteBytes(m_folder.Path("help/velorineditor.html"), "<html></html>"));
    ASSERT_TRUE(win::Registry::SetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Velorin 2", "Help Path",
                                         m_folder.Path("help/")));
    fs::create_directories(m_folder.Path("bin"));
    const std::string opener = m_folder.Path("bin/xdg-open");
    ASSERT_TRUE(editor_testing::WriteBytes(opener, "#!/bin/sh\nexit 3\n"));
    ASSERT_EQ(chmod(opener.c_str(), 0755), 0);
    setenv("PATH", (m_folder.Path("bin") + ":" + restore.path).c_str(), 1);

    VelorinEditorFrame* frame = Start({});
    guitest::SendMenu(*frame, wxID_HELP);
    EXPECT_TRUE(m_boxes.Calls().empty()) << "nothing is known before the opener ends";
    ASSERT_TRUE(guitest::RunUntil([this] { return !m_boxes.Calls().empty(); }, 10000));
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("MenuHelpAbout", "HelpError"));
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin Editor");
}

// A file of a kind no document of the editor has, given on the command line: the document
// framework's own warning comes in the editor's box, under the application's caption.
TEST_F(EditorWindowTest, TheFrameworksOwnWarningComesInTheEditorsBox)
{
    const std::string song = m_folder.Path("song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(song, 22050, 1, 1.0));
    guitest::ModalAnswers dialogs;  // a dialog of the toolkit's own fails the test
    Start({song});
    wxLog::FlushActive();
    EXPECT_EQ(CurrentDocument(), nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin Editor");
    EXPECT_NE(m_boxes.Calls()[0].text.find(song), std::string::npos) << m_boxes.Calls()[0].text;
}

// Unticking View items removes their tool groups; a separator stands only between two groups;
// with none ticked there is no tool bar at all.
TEST_F(EditorWindowTest, TheViewMenuSwitchesTheToolGroups)
{
    VelorinEditorFrame* frame = Start({});
    const int kFile[] = {wxID_NEW, wxID_OPEN, wxID_SAVE, ID_PRINT, ID_EXPORT_TO_VIDEO};
    const int kZoom[] = {ID_ZOOM_IN, ID_ZOOM_OUT};
    const int kPlayer[] = {ID_PLAY, ID_PAUSE, ID_STOP};
    const auto tools = [&](bool file, bool zoom, bool player) {
        std::vector<int> ids;
        const auto group = [&ids](bool on, const auto& members) {
            if (!on) return;
            if (!ids.empty()) ids.push_back(-1);
            ids.insert(ids.end(), std::begin(members), std::end(members));
        };
        group(file, kFile);
        group(zoom, kZoom);
        group(player, kPlayer);
        return ids;
    };
    const struct {
        bool file, zoom, player;
    } cases[] = {{false, false, false}, {false, false, true}, {true, false, true},
                 {false, true, false},  {true, true, false},  {true, true, true}};
    wxMenuBar* menus = frame->GetMenuBar();
    for (const auto& c : cases) {
        menus->Check(ID_VIEW_FILE_TOOLS, c.file);
        menus->Check(ID_VIEW_ZOOM_TOOLS, c.zoom);
        menus->Check(ID_VIEW_PLAYER_TOOLS, c.player);
        guitest::SendMenu(*frame, ID_VIEW_PLAYER_TOOLS);
        const std::string what = std::to_string(c.file) + std::to_string(c.zoom) + std::to_string(c.player);
        EXPECT_EQ(ToolIds(*frame), tools(c.file, c.zoom, c.player)) << what;
        EXPECT_EQ(frame->GetToolBar() != nullptr, c.file || c.zoom || c.player) << what;
    }
}

// Opening refuses what it cannot show, leaving no document and no song: a document that cannot
// be read, one whose labels overlap at every zoom; a document without its song beside it asks
// for the song, from the document's folder (also for a path relative to the working folder, as
// the command line gives it), and opens with the one chosen.
TEST_F(EditorWindowTest, TheOpenPathRefusesWhatItCannotShowAndAsksForAMissingSong)
{
    ASSERT_TRUE(editor_testing::WriteWav(m_folder.Path("cut.wav"), 22050, 1, 1.0));
    ASSERT_TRUE(editor_testing::WriteBytes(m_folder.Path("cut.qv7"), "<?xml version=\"1.0\"?><chorddocument><ver"));
    ASSERT_TRUE(editor_testing::WriteWav(m_folder.Path("close.wav"), 22050, 1, 1.0));
    WriteDocument(m_folder.Path("close.qv7"), {{0, "Am"}, {1, "C"}, {2, "G"}}, {});
    WriteDocument(m_folder.Path("copied.qv7"), kSpacedChords, kVerses);
    const std::string chosen = m_folder.Path("chosen song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(chosen, 22050, 1, 4.0));
    VelorinEditorFrame* frame = Start({});
    const struct {
        const char* what;
        const char* document;
        std::string song;  // the song chosen when asked; empty: the question is cancelled
        const char* section;
        const char* key;
        bool opens;
        bool relative;  // the document named from its folder as the working folder
    } cases[] = {
        {"an unreadable document", "cut.qv7", "", "VelorinDocument", "errorImport", false, false},
        {"labels too close at every zoom", "close.qv7", "", "VelorinDocument", "errorElementsSoClose", false, false},
        {"no song beside, none chosen", "copied.qv7", "", "Files", "AskAudioDialogTxt", false, false},
        {"no song beside, one chosen", "copied.qv7", chosen, "Files", "AskAudioDialogTxt", true, true},
    };
    wxDocManager* manager = VelorinEditorApp::GetInstance()->GetDocManager();
    const fs::path working = fs::current_path();
    for (const auto& c : cases) {
        const size_t before = m_boxes.Calls().size();
        std::vector<VelorinEditorDocument::FileQuestion> questions;
        VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion& question) {
            questions.push_back(question);
            return wxString::FromUTF8(c.song);
        });
        if (c.relative) fs::current_path(m_folder.Path(""));
        const std::string path = c.relative ? c.document : m_folder.Path(c.document);
        const wxDocument* opened = manager->CreateDocument(wxString::FromUTF8(path), wxDOC_SILENT);
        fs::current_path(working);
        VelorinEditorDocument::SetFileChooser(nullptr);
        if (std::string(c.key) == "AskAudioDialogTxt") {
            ASSERT_EQ(questions.size(), 1u) << c.what;
            EXPECT_EQ(guitest::Utf8(questions[0].folder) + "/", m_folder.Path("")) << c.what;
            EXPECT_EQ(guitest::Utf8(questions[0].name), "") << c.what;
        } else {
            EXPECT_TRUE(questions.empty()) << c.what;
        }
        EXPECT_EQ(opened != nullptr, c.opens) << c.what;
        EXPECT_EQ(CurrentDocument() != nullptr, c.opens) << c.what;
        EXPECT_EQ(AudioPlayer::GetInstance()->IsLoaded(), c.opens) << c.what;
        ASSERT_EQ(m_boxes.Calls().size(), before + 1) << c.what;
        EXPECT_EQ(m_boxes.Calls().back().text, Text(c.section, c.key)) << c.what;
        if (!c.opens) {
            EXPECT_EQ(TreeText(), "") << c.what;
        }
    }
    EXPECT_EQ(guitest::Utf8(AudioPlayer::GetInstance()->GetPath()), chosen);
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), "copied.qv7 - Velorin Editor");
}

// A document named on the command line from its own folder as the working folder: its folder is
// known as for a whole path, and File > Open starts there (not in the home folder).
TEST_F(EditorWindowTest, ADocumentNamedFromItsFolderIsKnownByItsWholePath)
{
    const std::string document = MakeSongAndDocument("relative", kSpacedChords, kVerses);
    const fs::path working = fs::current_path();
    fs::current_path(m_folder.Path(""));
    VelorinEditorFrame* frame = Start({"relative.qv7"});
    fs::current_path(working);
    ASSERT_NE(CurrentDocument(), nullptr);
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), document);
    std::vector<VelorinEditorDocument::FileQuestion> questions;
    VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion& question) {
        questions.push_back(question);
        return wxString();
    });
    guitest::SendMenu(*frame, wxID_OPEN);
    VelorinEditorDocument::SetFileChooser(nullptr);
    ASSERT_EQ(questions.size(), 1u);
    EXPECT_EQ(guitest::Utf8(questions[0].folder) + "/", m_folder.Path(""));
}

// File > Open asks through the editor's file question, from the folder last opened; a file that
// is no chord document by its name is refused in the editor's box, not in one of the toolkit's
// own captioned "Open File".
TEST_F(EditorWindowTest, OpenFromTheMenuAsksForTheDocumentAndRefusesAnotherKindInTheEditorsBox)
{
    const std::string document = MakeSongAndDocument("menu open", kSpacedChords, kVerses);
    const std::string notes = m_folder.Path("notes.txt");
    ASSERT_TRUE(editor_testing::WriteBytes(notes, "not a chord document"));
    VelorinEditorFrame* frame = Start({});
    guitest::ModalAnswers dialogs;  // a dialog of the toolkit's own fails the test
    std::vector<VelorinEditorDocument::FileQuestion> questions;
    std::string answer = notes;
    VelorinEditorDocument::SetFileChooser([&](const VelorinEditorDocument::FileQuestion& question) {
        questions.push_back(question);
        return wxString::FromUTF8(answer);
    });

    guitest::SendMenu(*frame, wxID_OPEN);
    EXPECT_EQ(CurrentDocument(), nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin Editor");

    answer = document;
    guitest::SendMenu(*frame, wxID_OPEN);
    VelorinEditorDocument::SetFileChooser(nullptr);
    ASSERT_NE(CurrentDocument(), nullptr);
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), document);
    EXPECT_EQ(m_boxes.Calls().size(), 1u);
    ASSERT_EQ(questions.size(), 2u);
    EXPECT_FALSE(questions[0].save);
    EXPECT_NE(guitest::Utf8(questions[0].wildcard).find("*.qv7"), std::string::npos);
    EXPECT_EQ(guitest::Utf8(questions[1].folder) + "/", m_folder.Path(""));
}

// File > Open of a pipe named as a chord document waited for a writer for ever: the editor
// hung. It is refused as a document that cannot be read. A watchdog alarm ends the test's
// process only when the open waits.
TEST_F(EditorWindowTest, OpenFromTheMenuRefusesAPipeNamedAsADocumentAtOnce)
{
    const std::string pipe = m_folder.Path("pipe.qv7");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    VelorinEditorFrame* frame = Start({});
    VelorinEditorDocument::SetFileChooser(
        [&](const VelorinEditorDocument::FileQuestion&) { return wxString::FromUTF8(pipe); });
    alarm(30);
    guitest::SendMenu(*frame, wxID_OPEN);
    alarm(0);
    VelorinEditorDocument::SetFileChooser(nullptr);
    EXPECT_EQ(CurrentDocument(), nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("VelorinDocument", "errorImport"));
    EXPECT_EQ(TreeText(), "");
}

// While the song plays, the 60 ms timer keeps the play cursor in view: a cursor beyond the
// visible part brings the view to it; Stop brings the cursor and the view back to the start, and
// so does the song's end (the view stayed past it, with neither chord nor cursor in it).
TEST_F(EditorWindowTest, WhilePlayingTheTimerKeepsTheCursorInViewAndStopOrTheEndGoesBackToTheStart)
{
    ASSERT_TRUE(editor_testing::WriteWav(m_folder.Path("long.wav"), 8000, 1, 120.0));
    WriteDocument(m_folder.Path("long.qv7"), {{0, "C"}}, {});
    VelorinEditorFrame* frame = Start({m_folder.Path("long.qv7")});
    ASSERT_NE(CurrentDocument(), nullptr);
    AudioPlayer* player = AudioPlayer::GetInstance();
    TimelineCanvas* canvas = frame->GetCanvas();
    const int visible = canvas->GetClientSize().GetWidth();
    const std::int64_t beyond = visible + 250;
    ASSERT_GT(AudioDocument::GetInstance()->WidthPx(), beyond + 100);
    ASSERT_EQ(canvas->GetViewStartPx(), 0);
    player->SetPositionPx(beyond);
    player->SetState(Cued);
    guitest::SendMenu(*frame, ID_PLAY);
    ASSERT_EQ(player->GetState(), Playing);

    wxTimer playback(frame, ID_PLAYBACK_TIMER);  // never started: only its event is sent
    wxTimerEvent tick(playback);
    frame->ProcessWindowEvent(tick);
    EXPECT_EQ(canvas->GetViewStartPx(), beyond / TimelineCanvas::kScrollUnit * TimelineCanvas::kScrollUnit);

    guitest::SendMenu(*frame, ID_STOP);
    EXPECT_EQ(player->GetPositionPx(), 0);
    EXPECT_EQ(canvas->GetViewStartPx(), 0);

    // Half a second before the end, played on the dummy driver to the end.
    player->SetPositionPx(static_cast<std::int64_t>(static_cast<double>(AudioPlayer::DurationMs() - 500) *
                                                    player->PixelsPerMs()));
    player->SetState(Cued);
    guitest::SendMenu(*frame, ID_PLAY);
    ASSERT_EQ(player->GetState(), Playing);
    ASSERT_TRUE(guitest::RunUntil([&] { return canvas->GetViewStartPx() > beyond; })) << "the view never followed";
    ASSERT_TRUE(guitest::RunUntil([&] { return player->GetState() != Playing; })) << "the song never ended";
    EXPECT_EQ(player->GetState(), Stopped);
    EXPECT_EQ(player->GetPositionPx(), 0);
    EXPECT_EQ(canvas->GetViewStartPx(), 0);
    EXPECT_TRUE(m_boxes.Calls().empty());
}

// A document whose name is not valid UTF-8 (from an old Latin-1 archive) opens from the command
// line with the song beside it, and is saved under its own name.
TEST_F(EditorWindowTest, ADocumentNamedInAnotherEncodingOpensWithItsSongAndSavesUnderItsName)
{
    const std::string latin = m_folder.Path("Can\xe7\xe3o");
    fs::rename(MakeSongAndDocument("utf8", kSpacedChords, kVerses), latin + ".qv7");
    fs::rename(m_folder.Path("utf8.wav"), latin + ".wav");
    VelorinEditorFrame* frame = Start({latin + ".qv7"});
    ASSERT_NE(CurrentDocument(), nullptr) << (m_boxes.Calls().empty() ? "" : m_boxes.Calls()[0].text);
    EXPECT_TRUE(m_boxes.Calls().empty());
    EXPECT_TRUE(AudioPlayer::GetInstance()->IsLoaded());
    EXPECT_EQ(editor::FileNameBytes(AudioPlayer::GetInstance()->GetPath()), latin + ".wav");

    TypeLyric(*frame, 0, "escrito de novo");
    guitest::SendMenu(*frame, wxID_SAVE);
    EXPECT_NE(ReadFile(latin + ".qv7").find("escrito de novo"), std::string::npos);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path("")), fs::directory_iterator()), 2)
        << "no file under another name";
}

// A video chosen in a folder whose name is not valid UTF-8 is made under that folder's own
// name, as a WMV and, through the converter, as an MP4.
TEST_F(EditorWindowTest, AVideoInAFolderNamedInAnotherEncodingIsMade)
{
    VelorinEditorFrame* frame = Start({MakeSongAndDocument("latin", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    const std::string folder = m_folder.Path("V\xed" "deos de can\xe7\xf5" "es");
    ASSERT_TRUE(fs::create_directory(folder));
    for (const char* name : {"/m\xfasica.wmv", "/m\xfasica.mp4"}) {
        const std::string video = folder + name;
        guitest::ModalAnswers dialogs;
        dialogs.Add(FinishWizardWith(video));
        guitest::SendMenu(*frame, ID_EXPORT_TO_VIDEO);
        ASSERT_FALSE(m_boxes.Calls().empty()) << name;
        EXPECT_EQ(m_boxes.Calls().back().text, Text("MenuFile", "VideoCreated")) << name;
        EXPECT_GT(fs::exists(video) ? fs::file_size(video) : 0, 1000u) << name;
    }
    EXPECT_EQ(std::distance(fs::directory_iterator(folder), fs::directory_iterator()), 2) << "no file left beside";
}

// Around the picture the canvas shows the workspace colour, not white.
TEST_F(EditorWindowTest, TheCanvasBackgroundIsTheWorkspaceColour)
{
    VelorinEditorFrame* frame = Start({});
    TimelineCanvas* canvas = frame->GetCanvas();
    wxBitmap shown(canvas->GetClientSize());
    {
        wxMemoryDC dc(shown);
        canvas->PaintWindow(dc);
    }
    const wxImage image = shown.ConvertToImage();
    const wxColour pixel(image.GetRed(10, 10), image.GetGreen(10, 10), image.GetBlue(10, 10));
    EXPECT_NE(pixel, *wxWHITE);
    EXPECT_EQ(pixel, canvas->GetBackgroundColour());
}

} // namespace
