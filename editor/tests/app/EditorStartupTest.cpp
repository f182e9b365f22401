// The editor's start-up as a user meets it: every box that a start-up path raises comes after
// the main frame was on the screen (painted), so that it stands in front of the frame rather
// than under it (and each path raises one: a pipe or a folder named as the document is not
// dropped without a word); and a program folder without its language file still gives a frame
// that shows menus and tools and closes normally (a toolkit assertion fails the test).

#include "editor/tests/app/EditorTestKit.h"

#include "editor/app/EditorDocument.h"
#include "editor/app/EditorFrame.h"
#include "editor/app/Startup.h"
#include "editor/app/ToolBarHorizontal.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/ui/TimelineCanvas.h"

#include <wx/app.h>
#include <wx/menu.h>

#include <set>

#include <sys/stat.h>

namespace {

using namespace editortest;

// Notes which top-level windows have been painted, whatever handles the paint.
class PaintWatchingApp : public wxApp {
public:
    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            if (auto* window = wxDynamicCast(event.GetEventObject(), wxWindow))
                painted.insert(wxGetTopLevelParent(window));
        }
        return -1;
    }

    std::set<const wxWindow*> painted;
};

PaintWatchingApp* g_app = nullptr;

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment(
    std::string(), [] { return static_cast<wxApp*>(g_app = new PaintWatchingApp); }));

const std::vector<Chord> kChords = {{0, "Am"}, {600, "C"}, {1200, "G"}};

// A start-up path: what is on disk, the command line, and the first box it raises.
struct StartCase {
    const char* name;
    // Writes the files into folder; returns the command line.
    std::vector<std::string> (*prepare)(editor_testing::TempFolder& folder);
    const char* section;  // the first box's text, empty: a box of the player's own
    const char* key;
};

void PrintTo(const StartCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> DocumentWithoutSong(editor_testing::TempFolder& folder)
{
    WriteDocument(folder.Path("copied.qv7"), kChords, {});
    return {folder.Path("copied.qv7")};
}

std::vector<std::string> TruncatedDocument(editor_testing::TempFolder& folder)
{
    EXPECT_TRUE(editor_testing::WriteWav(folder.Path("cut.wav"), 22050, 1, 1.0));
    EXPECT_TRUE(editor_testing::WriteBytes(folder.Path("cut.qv7"), "<?xml version=\"1.0\"?><chorddocument><vers"));
    return {folder.Path("cut.qv7")};
}

// A pipe, a folder named as a document: something is there, which cannot be read. No song is
// asked for it, though none is beside it.
std::vector<std::string> PipeNamedAsADocument(editor_testing::TempFolder& folder)
{
    EXPECT_EQ(mkfifo(folder.Path("pipe.qv7").c_str(), 0600), 0);
    return {folder.Path("pipe.qv7")};
}

std::vector<std::string> FolderNamedAsADocument(editor_testing::TempFolder& folder)
{
    EXPECT_EQ(mkdir(folder.Path("folder.qv7").c_str(), 0700), 0);
    return {folder.Path("folder.qv7")};
}

std::vector<std::string> OldVersion(editor_testing::TempFolder& folder)
{
    EXPECT_TRUE(editor_testing::WriteWav(folder.Path("old.wav"), 22050, 1, 1.0));
    WriteDocument(folder.Path("old.qv7"), kChords, {}, "2.00");
    return {folder.Path("old.qv7")};
}

std::vector<std::string> LabelsTooClose(editor_testing::TempFolder& folder)
{
    EXPECT_TRUE(editor_testing::WriteWav(folder.Path("close.wav"), 22050, 1, 1.0));
    WriteDocument(folder.Path("close.qv7"), {{0, "Am"}, {1, "C"}, {2, "G"}}, {});
    return {folder.Path("close.qv7")};
}

std::vector<std::string> SongThatCannotBeRead(editor_testing::TempFolder& folder)
{
    EXPECT_TRUE(editor_testing::WriteBytes(folder.Path("noise.mp3"), "not a song at all"));
    WriteDocument(folder.Path("noise.qv7"), kChords, {});
    return {folder.Path("noise.qv7")};
}

std::vector<std::string> ExportWithoutDocument(editor_testing::TempFolder&) { return {"/videoexport"}; }

const StartCase kStartCases[] = {
    {"TheSongQuestion", &DocumentWithoutSong, "Files", "AskAudioDialogTxt"},
    {"TheDamagedFileMessage", &TruncatedDocument, "VelorinDocument", "errorImport"},
    {"ThePipesMessage", &PipeNamedAsADocument, "VelorinDocument", "errorImport"},
    {"TheFoldersMessage", &FolderNamedAsADocument, "VelorinDocument", "errorImport"},
    {"TheVersionMessage", &OldVersion, "VelorinDocument", "errorQv7Version"},
    {"TheLabelsTooCloseMessage", &LabelsTooClose, "VelorinDocument", "errorElementsSoClose"},
    {"ThePlayersMessage", &SongThatCannotBeRead, "", ""},
    {"TheExportError", &ExportWithoutDocument, "MenuFile", "VideoError"},
};

class StartupBoxes : public EditorWindowTest, public ::testing::WithParamInterface<StartCase> {};

TEST_P(StartupBoxes, ComeOnlyOnceTheFrameIsOnTheScreen)
{
    const StartCase& c = GetParam();
    const std::vector<std::string> arguments = c.prepare(m_folder);
    struct Box {
        std::string text;
        bool frameShown;
    };
    std::vector<Box> boxes;
    const win::MessageBoxHook recorder = win::SetMessageBoxHook([&](const std::string& text, const std::string&,
                                                                    unsigned style) {
        const VelorinEditorFrame* frame = VelorinEditorApp::GetInstance()->GetFrame();
        boxes.push_back({text, frame && g_app->painted.count(frame) > 0});
        return win::DefaultAnswer(style);
    });
    VelorinEditorDocument::SetFileChooser([](const VelorinEditorDocument::FileQuestion&) { return wxString(); });
    Start(arguments);
    VelorinEditorDocument::SetFileChooser(nullptr);
    win::SetMessageBoxHook(recorder);

    ASSERT_FALSE(boxes.empty());
    if (*c.section) {
        EXPECT_EQ(boxes[0].text, Text(c.section, c.key));
    }
    for (const Box& box : boxes) EXPECT_TRUE(box.frameShown) << "\"" << box.text << "\" came before the frame";
}

INSTANTIATE_TEST_SUITE_P(EveryStartPath, StartupBoxes, ::testing::ValuesIn(kStartCases),
                         [](const ::testing::TestParamInfo<StartCase>& info) { return info.param.name; });

// Every label the frame builds, menus, their items, the tools and the timeline's popup menu.
std::vector<std::string> EmptyLabels(VelorinEditorFrame& frame)
{
    std::vector<std::string> empty;
    const auto check = [&empty](const wxString& label, const std::string& what) {
        if (wxStripMenuCodes(label).empty()) empty.push_back(what);
    };
    wxMenuBar* bar = frame.GetMenuBar();
    for (size_t m = 0; m < bar->GetMenuCount(); ++m) {
        check(bar->GetMenuLabel(m), "menu " + std::to_string(m));
        for (const wxMenuItem* item : bar->GetMenu(m)->GetMenuItems()) {
            if (!item->IsSeparator()) check(item->GetItemLabel(), "item " + std::to_string(item->GetId()));
        }
    }
    ToolBarHorizontal* tools = frame.GetEditorToolBar();
    for (size_t t = 0; t < tools->GetToolsCount(); ++t) {
        const wxToolBarToolBase* tool = tools->GetToolByPos(static_cast<int>(t));
        if (!tool->IsSeparator()) check(tool->GetLabel(), "tool " + std::to_string(tool->GetId()));
    }
    for (const wxMenuItem* item : frame.GetCanvas()->GetPopupMenu().GetMenuItems())
        check(item->GetItemLabel(), "popup item " + std::to_string(item->GetId()));
    return empty;
}

TEST_F(EditorWindowTest, WithoutALanguageFileTheFrameShowsItsMenusAndClosesNormally)
{
    // The program's folder holds no language file: every text of the table is empty.
    ASSERT_TRUE(editor::RunStartup({}, m_folder.Path("")));
    guitest::Flush();
    ASSERT_EQ(m_boxes.Calls().size(), 1u);
    EXPECT_EQ(m_boxes.Calls()[0].text, "Language file could not be loaded");
    EXPECT_EQ(m_boxes.Calls()[0].caption, "Velorin Editor");
    VelorinEditorFrame* frame = VelorinEditorApp::GetInstance()->GetFrame();
    ASSERT_NE(frame, nullptr);
    EXPECT_TRUE(frame->IsShown());
    EXPECT_TRUE(g_app->painted.count(frame));
    EXPECT_EQ(EmptyLabels(*frame), std::vector<std::string>{});

    EXPECT_TRUE(frame->Close());
    guitest::Flush();
    wxTheApp->ProcessIdle();  // where the toolkit deletes closed windows
    EXPECT_EQ(VelorinEditorApp::GetInstance()->GetFrame(), nullptr) << "the frame is gone";
    EXPECT_EQ(m_boxes.Calls().size(), 1u);
}

} // namespace
