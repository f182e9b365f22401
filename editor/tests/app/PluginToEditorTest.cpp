// End to end, in two halves joined by the recorded argument vector. First the real plug-in,
// registered and hosted through the player library as the player hosts it, analyses a song and
// its Editor and Video buttons are pressed: the start hook records which program it starts and
// with what, with "Install Path" as the build's install step (velorin-install) seeded it. Then
// the editor starts with exactly those arguments and opens the document, and the wizard.
// The first half runs in a child process of its own (the plug-in's singletons and the editor's
// must not meet), which writes the recorded starts into a file.

#include "editor/tests/app/EditorTestKit.h"

#include "editor/app/VelorinEditorApp.h"
#include "platform/gdi/Gdi.h"
#include "platform/player/EffectHost.h"
#include "platform/player/PlayerCore.h"
#include "platform/player/PlayerMedia.h"
#include "platform/win/Process.h"
#include "plugin/ControlPanel.h"
#include "plugin/Selector.h"
#include "plugin/VisualizationView.h"

#include <wx/docview.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

namespace fs = std::filesystem;

namespace {

using namespace editortest;

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

const char* const kStartsFileVariable = "EDITOR_E2E_STARTS_FILE";
const char* const kSongVariable = "EDITOR_E2E_SONG";

// A player that stands still on its song.
class StillPlayer final : public wmp::CoreCommands {
public:
    void Play() override {}
    void Pause() override {}
    void Stop() override {}
    void Seek(double) override {}
    bool Next() override { return false; }
    bool Previous() override { return false; }
    bool OpenPath(const std::string&) override { return false; }
    void Close() override {}
    double Position() const override { return 0; }
    LONG PlayState() const override { return wmppsPaused; }
    LONG OpenState() const override { return wmposMediaOpen; }
};

void RunOrFail(const std::string& program, const std::vector<std::string>& arguments)
{
    int exitCode = -1;
    ASSERT_TRUE(win::RunProgramAndWait(program, arguments, &exitCode)) << program;
    ASSERT_EQ(exitCode, 0) << program;
}

void Press(wmp::EffectHost& host, size_t button)
{
    ControlPanel* panel = VisualizationView::Instance()->GetUpperPanel();
    ASSERT_NE(panel, nullptr);
    ASSERT_LT(button, panel->GetSelectors().size());
    const ViewRect box = panel->GetSelectors()[button]->GetHitBox();
    ASSERT_TRUE(host.Click((box.left + box.right) / 2, (box.top + box.bottom) / 2)) << "button " << button;
}

// The first half, started by the second as a child process.
TEST(PluginHalf, PressesEditorAndVideoOnTheAnalysedSong)
{
    const char* startsFile = std::getenv(kStartsFileVariable);
    const char* song = std::getenv(kSongVariable);
    if (!startsFile || !song) GTEST_SKIP() << "run by EditorFromPlugin.OpensWhatThePluginAskedFor";
    const std::string bin = VELORIN_BIN_DIR;
    RunOrFail(bin + "/velorin-install", {});
    RunOrFail(bin + "/norvane-regsvr", {"/s", bin + "/libvelorin2.so"});

    StillPlayer player;
    com::ComPtr<wmp::PlayerCore> core(new wmp::PlayerCore(player));
    wmp::EffectHost host;
    std::string error;
    ASSERT_TRUE(host.Activate("Velorin2", core.Get(), nullptr, &error)) << error;
    win::MessageBoxRecorder boxes;
    boxes.AnswerNext(win::IDYES);  // yes, find the chords of this song
    com::ComPtr<wmp::PlayerMedia> media(new wmp::PlayerMedia(song, 4.0, "song"));
    host.NotifyNewMedia(media.Get(), 2, 22050, "song");
    const std::string document = fs::path(song).replace_extension(".qv7").string();
    ASSERT_TRUE(fs::exists(document)) << "the plug-in wrote no chord document";

    // One frame lays the panels out at the design size.
    gdi::HDC dc = gdi::CreateCompatibleDC(nullptr);
    gdi::HBITMAP bitmap = gdi::CreateBitmap(922, 567);
    gdi::SelectObject(dc, bitmap);
    TimedLevel levels{};
    gdi::RECT area{0, 0, 922, 567};
    host.Render(levels, dc, area);

    win::ProcessStartRecorder starts;
    Press(host, 6);   // Editor
    Press(host, 10);  // Video
    host.Shutdown();
    gdi::DeleteDC(dc);
    gdi::DeleteObject(bitmap);

    std::ofstream out(startsFile);
    for (const win::ProcessStartRecorder::Call& call : starts.Calls()) {
        out << call.executable << "\n" << call.args.size() << "\n";
        for (const std::string& argument : call.args) out << argument << "\n";
    }
}

std::vector<win::ProcessStartRecorder::Call> ReadStarts(const std::string& path)
{
    std::vector<win::ProcessStartRecorder::Call> calls;
    std::ifstream in(path);
    win::ProcessStartRecorder::Call call;
    std::string count;
    while (std::getline(in, call.executable) && std::getline(in, count)) {
        call.args.assign(std::stoul(count), std::string());
        for (std::string& argument : call.args) std::getline(in, argument);
        calls.push_back(call);
    }
    return calls;
}

class EditorFromPlugin : public EditorWindowTest {};

TEST_F(EditorFromPlugin, OpensWhatThePluginAskedFor)
{
    const std::string song = m_folder.Path("plug in song.wav");
    ASSERT_TRUE(editor_testing::WriteWav(song, 22050, 2, 4.0));
    const std::string startsFile = m_folder.Path("starts.txt");
    setenv(kStartsFileVariable, startsFile.c_str(), 1);
    setenv(kSongVariable, song.c_str(), 1);
    int exitCode = -1;
    ASSERT_TRUE(win::RunProgramAndWait(
        "/proc/self/exe", {"--gtest_filter=PluginHalf.PressesEditorAndVideoOnTheAnalysedSong"}, &exitCode));
    ASSERT_EQ(exitCode, 0) << "the plug-in's half failed";
    unsetenv(kStartsFileVariable);

    const auto starts = ReadStarts(startsFile);
    ASSERT_EQ(starts.size(), 2u);
    const std::string document = m_folder.Path("plug in song.qv7");
    const std::string editorProgram = std::string(VELORIN_BIN_DIR) + "/velorin-editor";
    EXPECT_EQ(starts[0].executable, editorProgram);
    EXPECT_EQ(starts[0].args, std::vector<std::string>({document}));
    EXPECT_EQ(starts[1].executable, editorProgram);
    EXPECT_EQ(starts[1].args, std::vector<std::string>({"/videoexport", document}));
    EXPECT_TRUE(fs::exists(starts[0].executable)) << "the install step points at the built editor";

    // The Video button's start: the wizard opens over the document.
    const std::string video = m_folder.Path("from plug-in.wmv");
    guitest::ModalAnswers dialogs;
    dialogs.Add(FinishWizardWith(video));
    Start(starts[1].args);
    EXPECT_EQ(dialogs.Pending(), 0u) << "no wizard";
    ASSERT_NE(CurrentDocument(), nullptr);
    EXPECT_EQ(guitest::Utf8(CurrentDocument()->GetFilename()), document);
    EXPECT_TRUE(fs::exists(video));
}

} // namespace
