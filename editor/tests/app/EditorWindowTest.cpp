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
#include "platform/persistence/Qv7Importer.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "editor/ui/LyricsGrid.h"
#include "editor/ui/RulerPanel.h"
#include "editor/ui/TimelineCanvas.h"

#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/icon.h>
#include <wx/image.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <limits>

namespace fs = std::filesystem;

namespace {

using namespace editortest;

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

const std::vector<Chord> kSpacedChords = {{0, "Am"}, {600, "C"}, {1200, "G"}, {1800, "F"}, {2400, "E7"}};
const std::vector<Verse> kVerses = {{0, "Ó meu amor"}, {2000, "segunda linha"}};

const int kDocumentCommands[] = {ID_PRINT, ID_EXPORT_TO_VIDEO, ID_ZOOM_IN, ID_ZOOM_OUT, ID_PLAY, ID_PAUSE, ID_STOP};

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
    int ticks = 0;
    frame->Bind(wxEVT_TIMER, [&ticks](wxTimerEvent& event) {
        ++ticks;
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
    const int seen = ticks;
    ASSERT_TRUE(guitest::RunUntil([&] { return ticks >= seen + 3; }));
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

TEST_F(EditorWindowTest, SavedUnderANameWithoutExtensionAndReopenedGivesTheSameTree)
{
    Start({MakeSongAndDocument("first", kSpacedChords, kVerses)});
    ASSERT_NE(CurrentDocument(), nullptr);
    const std::string tree = TreeText();
    ASSERT_NE(tree, "");
    fs::copy_file(m_folder.Path("first.wav"), m_folder.Path("copy.wav"));
    CurrentDocument()->Modify(true);
    ASSERT_TRUE(CurrentDocument()->OnSaveDocument(wxString::FromUTF8(m_folder.Path("copy"))));
    EXPECT_TRUE(fs::exists(m_folder.Path("copy.qv7")));
    EXPECT_FALSE(fs::exists(m_folder.Path("copy")));
    EXPECT_FALSE(CurrentDocument()->IsModified());
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), m_folder.Path("copy.qv7"));

    wxDocManager* manager = VelorinEditorApp::GetInstance()->GetDocManager();
    ASSERT_TRUE(manager->CloseDocuments(false));
    ASSERT_NE(manager->CreateDocument(wxString::FromUTF8(m_folder.Path("copy.qv7")), wxDOC_SILENT), nullptr);
    EXPECT_EQ(TreeText(), tree);
    EXPECT_TRUE(m_boxes.Calls().empty());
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
    VelorinEditorDocument::SetSongChooser([&](const wxString&, const wxString& offered) {
        wildcard = offered;
        return wxString::FromUTF8(song);
    });
    guitest::SendMenu(*frame, wxID_NEW);
    VelorinEditorDocument::SetSongChooser(nullptr);
    EXPECT_EQ(guitest::Utf8(wildcard), "*.mp3;*.MP3;*.wma;*.WMA;*.wav;*.WAV");
    ASSERT_NE(CurrentDocument(), nullptr);
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, Text("Files", "AskAudioDialogTxt"));
    EXPECT_EQ(guitest::Utf8(AudioPlayer::GetInstance()->GetPath()), song);
    // The default name: the song's folder and name, without a stray separator.
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), m_folder.Path("Fresh Song"));
    EXPECT_EQ(guitest::Utf8(frame->GetTitle()), Text("Files", "DefaultFileName") + " - Velorin Editor");

    ASSERT_TRUE(CurrentDocument()->OnSaveDocument(CurrentDocument()->GetFilename()));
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

} // namespace
