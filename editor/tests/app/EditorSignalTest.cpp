// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) raised in the test's process while the
// editor runs: the frame closes as its close box closes it, through the save question, once no
// command is under way; a box of start-up is closed at once (a second signal during the close:
// platform/wxhooks' tests). The editor's boxes are the program's own dialogs here, answered
// through the toolkit's modal hook.

#include "editor/tests/app/EditorTestKit.h"

#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/app/VelorinEditorApp.h"
#include "platform/wxhooks/WxHooks.h"

#include <wx/app.h>
#include <wx/docview.h>
#include <wx/stattext.h>
#include <wx/weakref.h>

#include <sys/stat.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>

namespace fs = std::filesystem;

namespace {

using namespace editortest;

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

const std::vector<Chord> kChords = {{0, "Am"}, {600, "C"}, {1200, "G"}, {1800, "F"}};
const std::vector<Verse> kVerses = {{0, "primeira linha"}, {2000, "segunda linha"}};

std::string ReadFile(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool FrameGone() { return VelorinEditorApp::GetInstance()->GetFrame() == nullptr; }

// What a box of the editor says: its caption and text, as the user reads them.
std::string BoxText(const wxDialog& box)
{
    std::string text = guitest::Utf8(box.GetTitle()) + ": ";
    for (const wxWindow* child : box.GetChildren()) {
        if (const auto* label = dynamic_cast<const wxStaticText*>(child)) text += guitest::Utf8(label->GetLabel());
    }
    return text;
}

// The editor's boxes shown as the program shows them (dialogs of its own, not recorded), each
// answered by the modal hook and noted.
class SignalTest : public EditorWindowTest {
protected:
    guitest::ModalAnswers::Answer Note(int code)
    {
        return [this, code](wxDialog& box) {
            m_seen.push_back(BoxText(box));
            return code;
        };
    }
    std::string Question(const std::string& document) const
    {
        return "Velorin Editor: Do you want to save changes to " + document + "?";
    }

    win::WxHooks m_hooks;
    guitest::ModalAnswers m_dialogs;
    std::vector<std::string> m_seen;
};

// A lyric is being typed when the signal comes: it is committed, the save question comes, and
// Cancel keeps the program going with the lyric in the document. The next signal asks again,
// and its answer decides whether the document is written.
struct SignalCase {
    const char* name;
    int signal;
    int answer;
    bool written;
};

void PrintTo(const SignalCase& c, std::ostream* out) { *out << c.name; }

const SignalCase kSignalCases[] = {{"SigtermYes", SIGTERM, wxID_YES, true}, {"SigintNo", SIGINT, wxID_NO, false}};

class EndingSignal : public SignalTest, public ::testing::WithParamInterface<SignalCase> {};

TEST_P(EndingSignal, ClosesTheFrameThroughTheSaveQuestion)
{
    const SignalCase& c = GetParam();
    const std::string document = MakeSongAndDocument("signalled", kChords, kVerses);
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr);
    TypeLyric(*frame, 0, "typed when the signal came");

    m_dialogs.Add(Note(wxID_CANCEL));
    std::raise(c.signal);
    ASSERT_TRUE(guitest::RunUntil([this] { return m_dialogs.Pending() == 0; }));
    guitest::Flush();
    wxTheApp->ProcessIdle();  // where a closed frame would be deleted
    ASSERT_FALSE(FrameGone()) << "Cancel keeps the program going";
    EXPECT_TRUE(CurrentDocument()->IsModified());
    EXPECT_NE(TreeText().find("verse 0 typed when the signal came\n"), std::string::npos) << TreeText();

    m_dialogs.Add(Note(c.answer));
    std::raise(c.signal);
    ASSERT_TRUE(guitest::RunUntil(&FrameGone));
    EXPECT_EQ(m_seen, std::vector<std::string>(2, Question("signalled.qv7")));
    EXPECT_EQ(ReadFile(document).find("typed when the signal came") != std::string::npos, c.written);
}

INSTANTIATE_TEST_SUITE_P(EverySignal, EndingSignal, ::testing::ValuesIn(kSignalCases),
                         [](const ::testing::TestParamInfo<SignalCase>& info) { return info.param.name; });

// A signal that comes while the video export's wizard is up neither stops the export nor pulls
// the frame away from under it: the video is made and announced, and the frame closes
// afterwards, through the save question when there is something to save. The same at
// start-up, where the command line's export runs before the main loop.
struct ExportCase {
    const char* name;
    bool fromCommandLine;  // else from the menu, with a lyric typed first
};

void PrintTo(const ExportCase& c, std::ostream* out) { *out << c.name; }

const ExportCase kExportCases[] = {{"FromTheMenu", false}, {"FromTheCommandLine", true}};

class SignalDuringExport : public SignalTest, public ::testing::WithParamInterface<ExportCase> {};

TEST_P(SignalDuringExport, TheVideoIsFinishedBeforeTheFrameCloses)
{
    const ExportCase& c = GetParam();
    const std::string document = MakeSongAndDocument("exported", kChords, kVerses);
    const std::string video = m_folder.Path("exported.wmv");
    const guitest::ModalAnswers::Answer fill = FinishWizardWith(video);
    // The wizard is shown, with the event loop of its own: the signal comes while it is up,
    // and it is finished once that loop has had a few idle times.
    m_dialogs.Add([&](wxDialog& wizard) {
        m_seen.push_back("wizard");
        fill(wizard);
        auto idleTimes = std::make_shared<int>(0);
        wizard.Bind(wxEVT_IDLE, [&wizard, idleTimes](wxIdleEvent& event) {
            event.RequestMore();
            if (++*idleTimes == 1)
                std::raise(SIGTERM);
            else if (*idleTimes == 20 && wizard.IsModal())
                wizard.EndModal(wxID_OK);
        });
        return static_cast<int>(wxID_NONE);
    });
    m_dialogs.Add([&](wxDialog& box) {
        EXPECT_FALSE(FrameGone());
        EXPECT_GT(fs::exists(video) ? fs::file_size(video) : 0, 1000u);
        return Note(wxID_OK)(box);
    });
    if (c.fromCommandLine) {
        Start({"/videoexport", document});
    } else {
        VelorinEditorFrame* frame = Start({document});
        ASSERT_NE(frame, nullptr);
        TypeLyric(*frame, 1, "typed before the export");
        m_dialogs.Add(Note(wxID_YES));
        guitest::SendMenuFromTheLoop(*frame, ID_EXPORT_TO_VIDEO);
    }
    ASSERT_TRUE(guitest::RunUntil(&FrameGone));

    std::vector<std::string> expected = {"wizard", "Velorin Editor: " + Text("MenuFile", "VideoCreated")};
    if (!c.fromCommandLine) expected.push_back(Question("exported.qv7"));
    EXPECT_EQ(m_seen, expected);
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_EQ(ReadFile(document).find("typed before the export") != std::string::npos, !c.fromCommandLine);
    EXPECT_EQ(std::distance(fs::directory_iterator(m_folder.Path("")), fs::directory_iterator()), 3)
        << "the song, the document and the video, nothing left half-made";
}

INSTANTIATE_TEST_SUITE_P(EveryStart, SignalDuringExport, ::testing::ValuesIn(kExportCases),
                         [](const ::testing::TestParamInfo<ExportCase>& info) { return info.param.name; });

// Shows the editor's dialogs for real, each with its own loop, and raises the signal from the
// loop of the first one. One still up many idle times after the signal was left waiting on a
// click: it fails the test and is ended.
class SignalFromTheFirstDialog {
public:
    SignalFromTheFirstDialog() { wxTheApp->Bind(wxEVT_IDLE, &SignalFromTheFirstDialog::OnIdle, this); }
    ~SignalFromTheFirstDialog() { wxTheApp->Unbind(wxEVT_IDLE, &SignalFromTheFirstDialog::OnIdle, this); }
    SignalFromTheFirstDialog(const SignalFromTheFirstDialog&) = delete;
    SignalFromTheFirstDialog& operator=(const SignalFromTheFirstDialog&) = delete;

    guitest::ModalAnswers::Answer ShowForReal()
    {
        return [this](wxDialog& dialog) {
            m_up = &dialog;
            m_idleTimes = 0;
            return static_cast<int>(wxID_NONE);
        };
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (!m_up || !m_up->IsModal()) return;
        event.RequestMore();
        if (!m_raised) {
            m_raised = true;
            std::raise(SIGTERM);
        } else if (++m_idleTimes == 1000) {
            ADD_FAILURE() << "\"" << guitest::Utf8(m_up->GetTitle()) << "\" still up after the signal";
            m_up->EndModal(wxID_CANCEL);
        }
    }

    wxWeakRef<wxDialog> m_up;
    bool m_raised = false;
    int m_idleTimes = 0;
};

// A start-up path that raises boxes, and the dialogs it shows up to the first box's answer.
struct StartupCase {
    const char* name;
    // Writes the files into the folder; returns the command line.
    std::vector<std::string> (*prepare)(editor_testing::TempFolder& folder);
    int dialogs;
};

void PrintTo(const StartupCase& c, std::ostream* out) { *out << c.name; }

std::vector<std::string> DamagedDocument(editor_testing::TempFolder& folder)
{
    EXPECT_TRUE(editor_testing::WriteWav(folder.Path("cut.wav"), 22050, 1, 1.0));
    EXPECT_TRUE(editor_testing::WriteBytes(folder.Path("cut.qv7"), "<?xml version=\"1.0\"?><chorddocument><vers"));
    return {folder.Path("cut.qv7")};
}

std::vector<std::string> DocumentWithoutItsSong(editor_testing::TempFolder& folder)
{
    WriteDocument(folder.Path("copied.qv7"), kChords, {});
    return {folder.Path("copied.qv7")};
}

// A pipe named without the documents' extension: the framework's own warning.
std::vector<std::string> FileOfAnotherKind(editor_testing::TempFolder& folder)
{
    EXPECT_EQ(mkfifo(folder.Path("pipe").c_str(), 0600), 0);
    return {folder.Path("pipe")};
}

std::vector<std::string> ExportOfADamagedDocument(editor_testing::TempFolder& folder)
{
    std::vector<std::string> arguments = DamagedDocument(folder);
    arguments.insert(arguments.begin(), "/videoexport");
    return arguments;
}

const StartupCase kStartupCases[] = {
    {"TheDamagedFileMessage", &DamagedDocument, 1},
    {"TheFrameworksFormatWarning", &FileOfAnotherKind, 1},
    // The toolkit's file dialog passes the modal hook twice (its own show, then its dialog's).
    {"TheSongQuestionThenItsFileDialog", &DocumentWithoutItsSong, 3},
    {"TheExportAskedForIsNotStarted", &ExportOfADamagedDocument, 1},  // no wizard after the box
};

class SignalDuringAStartupBox : public SignalTest, public ::testing::WithParamInterface<StartupCase> {};

// A logout while a box of start-up is up does not wait for an answer: the box closes as on its
// way out (OK, Cancel), and so does every form start-up shows after it, and the editor ends.
TEST_P(SignalDuringAStartupBox, TheBoxClosesAndTheEditorEnds)
{
    const StartupCase& c = GetParam();
    const std::vector<std::string> arguments = c.prepare(m_folder);
    SignalFromTheFirstDialog signal;
    for (int dialog = 0; dialog < c.dialogs; ++dialog) m_dialogs.Add(signal.ShowForReal());
    Start(arguments);
    ASSERT_TRUE(guitest::RunUntil(&FrameGone));
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_EQ(m_dialogs.Titles().size(), static_cast<size_t>(c.dialogs)) << testing::PrintToString(m_dialogs.Titles());
}

INSTANTIATE_TEST_SUITE_P(EveryBox, SignalDuringAStartupBox, ::testing::ValuesIn(kStartupCases),
                         [](const ::testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

} // namespace
