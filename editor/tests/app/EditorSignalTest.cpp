// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) raised in the test's process while the
// editor runs: a form that awaits the user (a box, a file dialog, the export's wizard and
// progress, an editing dialog) closes as on Cancel, the innermost first, and the frame closes
// as its close box closes it, through the save question, once the command is over (a second
// signal during the close: platform/wxhooks' tests). The editor's boxes are the program's own
// dialogs here, answered or shown through the toolkit's modal hook.

#include "editor/tests/app/EditorTestKit.h"

#include "editor/app/EditorFrame.h"
#include "editor/app/EditorIds.h"
#include "editor/app/VelorinEditorApp.h"
#include "editor/core/AudioDocument.h"
#include "editor/ui/ControlIds.h"
#include "editor/ui/TimelineCanvas.h"
#include "editor/ui/VideoWizardPages.h"
#include "platform/win/Process.h"
#include "platform/wxhooks/MessageBoxDialog.h"
#include "platform/wxhooks/WxHooks.h"

#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/docview.h>
#include <wx/filedlg.h>
#include <wx/progdlg.h>
#include <wx/stattext.h>
#include <wx/weakref.h>
#include <wx/wizard.h>

#include <sys/stat.h>

#include <algorithm>
#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <utility>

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

// A command started as a click starts it, from inside the loop's dispatch: the frame is not
// closed from under it.
void RunFromTheLoop(VelorinEditorFrame& frame, void (*command)(VelorinEditorFrame&))
{
    wxWeakRef<VelorinEditorFrame> alive(&frame);
    guitest::RunFromTheLoop([&] {
        command(frame);
        EXPECT_TRUE(alive) << "the frame went during the command";
    });
}

bool AnyDialog(const wxDialog&) { return true; }

// Shows the editor's dialogs for real, each with its own loop, and raises the signal from the
// loop of the first one the target takes (or when asked to). A dialog still up many idle times
// after it was shown or the signal came was left waiting on a click: it fails the test and is
// ended.
class SignalFromADialog {
public:
    using Target = bool (*)(const wxDialog&);

    explicit SignalFromADialog(Target target = &AnyDialog) : m_target(target)
    {
        wxTheApp->Bind(wxEVT_IDLE, &SignalFromADialog::OnIdle, this);
    }
    ~SignalFromADialog() { wxTheApp->Unbind(wxEVT_IDLE, &SignalFromADialog::OnIdle, this); }
    SignalFromADialog(const SignalFromADialog&) = delete;
    SignalFromADialog& operator=(const SignalFromADialog&) = delete;

    // Shows the dialog; once its loop runs, `then` does there what a user would (a click).
    guitest::ModalAnswers::Answer ShowForReal(void (*then)(wxDialog&) = nullptr)
    {
        return [this, then](wxDialog& dialog) {
            m_shown.emplace_back(&dialog);
            m_idleTimes = 0;
            if (then != nullptr) dialog.CallAfter([&dialog, then] { then(dialog); });
            return static_cast<int>(wxID_NONE);
        };
    }

    void Raise()
    {
        if (std::exchange(m_raised, true)) return;
        m_idleTimes = 0;
        std::raise(SIGTERM);
    }

private:
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        wxDialog* up = InnermostUp();
        if (up == nullptr) return;
        event.RequestMore();
        if (!m_raised && m_target(*up)) {
            Raise();
        } else if (++m_idleTimes == 1000) {
            ADD_FAILURE() << "\"" << guitest::Utf8(up->GetTitle()) << "\" still up"
                          << (m_raised ? " after the signal" : ", no signal raised");
            m_idleTimes = 0;
            up->EndModal(wxID_CANCEL);
        }
    }

    wxDialog* InnermostUp() const
    {
        for (auto it = m_shown.rbegin(); it != m_shown.rend(); ++it)
            if (*it && (*it)->IsModal()) return it->get();
        return nullptr;
    }

    Target m_target;
    std::vector<wxWeakRef<wxDialog>> m_shown;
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
    SignalFromADialog signal;
    for (int dialog = 0; dialog < c.dialogs; ++dialog) m_dialogs.Add(signal.ShowForReal());
    Start(arguments);
    ASSERT_TRUE(guitest::RunUntil(&FrameGone));
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_EQ(m_dialogs.Titles().size(), static_cast<size_t>(c.dialogs)) << testing::PrintToString(m_dialogs.Titles());
}

INSTANTIATE_TEST_SUITE_P(EveryBox, SignalDuringAStartupBox, ::testing::ValuesIn(kStartupCases),
                         [](const ::testing::TestParamInfo<StartupCase>& info) { return info.param.name; });

bool IsFileDialog(const wxDialog& dialog) { return dynamic_cast<const wxFileDialog*>(&dialog) != nullptr; }
bool IsBox(const wxDialog& dialog) { return dynamic_cast<const win::MessageBoxDialog*>(&dialog) != nullptr; }

// The names of the files in a folder, sorted.
std::vector<std::string> FileNames(const std::string& folder)
{
    std::vector<std::string> names;
    for (const fs::directory_entry& entry : fs::directory_iterator(folder)) names.push_back(entry.path().filename());
    std::sort(names.begin(), names.end());
    return names;
}

const std::vector<std::string> kSongAndDocument = {"signalled.qv7", "signalled.wav"};

// As a user reaches the wizard's "..." and clicks it: its last page, and the file chooser.
void BrowseForTheVideo(wxDialog& dialog)
{
    VideoTypeWizardPage* page = VideoTypePageOf(dialog);
    if (!page) return;
    dynamic_cast<wxWizard&>(dialog).ShowPage(page);
    guitest::Click(page->FindWindow(ID_VIDEO_FILE_BROWSE));
}

// A logout while the video export's wizard is up, or its file chooser above it, does not wait
// for an answer: each closes as on Cancel, the innermost first, and no video is made. At
// start-up (the plug-in's Video button) the editor then ends; from the menu it closes through
// the save question.
struct WizardCase {
    const char* name;
    bool fromCommandLine;  // else from the menu, with a lyric typed first
    bool browse;           // the signal comes to the wizard's file chooser
};

void PrintTo(const WizardCase& c, std::ostream* out) { *out << c.name; }

const WizardCase kWizardCases[] = {
    {"AtStartUp", true, false},
    {"ItsFileChooserAtStartUp", true, true},
    {"FromTheMenu", false, false},
    {"ItsFileChooserFromTheMenu", false, true},
};

class SignalDuringTheExportWizard : public SignalTest, public ::testing::WithParamInterface<WizardCase> {};

TEST_P(SignalDuringTheExportWizard, ItClosesAsOnCancelAndNoVideoIsMade)
{
    const WizardCase& c = GetParam();
    const std::string document = MakeSongAndDocument("signalled", kChords, kVerses);
    SignalFromADialog signal(c.browse ? &IsFileDialog : &AnyDialog);
    if (c.browse) {
        m_dialogs.Add(signal.ShowForReal(&BrowseForTheVideo));
        // The toolkit's file dialog passes the modal hook twice (its own show, then its dialog's).
        m_dialogs.Add(signal.ShowForReal());
        m_dialogs.Add(signal.ShowForReal());
    } else {
        m_dialogs.Add(signal.ShowForReal());
    }
    if (c.fromCommandLine) {
        Start({"/videoexport", document});
    } else {
        VelorinEditorFrame* frame = Start({document});
        ASSERT_NE(frame, nullptr);
        TypeLyric(*frame, 1, "typed before the export");
        m_dialogs.Add(Note(wxID_YES));
        RunFromTheLoop(*frame, [](VelorinEditorFrame& frame) { guitest::SendMenu(frame, ID_EXPORT_TO_VIDEO); });
    }
    ASSERT_TRUE(guitest::RunUntil(&FrameGone));

    ASSERT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_EQ(m_dialogs.Titles().front(), Text("MenuFile", "WizardTitle"));
    EXPECT_EQ(m_seen, c.fromCommandLine ? std::vector<std::string>() : std::vector<std::string>{Question("signalled.qv7")});
    EXPECT_EQ(ReadFile(document).find("typed before the export") != std::string::npos, !c.fromCommandLine);
    EXPECT_EQ(FileNames(m_folder.Path("")), kSongAndDocument) << "no video";
}

INSTANTIATE_TEST_SUITE_P(EveryStart, SignalDuringTheExportWizard, ::testing::ValuesIn(kWizardCases),
                         [](const ::testing::TestParamInfo<WizardCase>& info) { return info.param.name; });

// A logout while the export's frames are being made cancels the export as its Cancel button
// does: nothing is left of the video, and an older file of that name stays as it was; the
// export's error box closes, then the frame through the save question. During the MP4
// conversion, whose Cancel is greyed, the export is waited for: the video is made.
struct ProgressCase {
    const char* name;
    const char* video;
    bool older;       // a file of that name is there, and its replacement is agreed to
    bool conversion;  // the signal comes during the MP4 conversion (else as the frames begin)
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

const ProgressCase kProgressCases[] = {
    {"ANewVideo", "signalled.wmv", false, false},
    {"OverAnOlderVideo", "signalled.wmv", true, false},
    {"DuringTheMp4Conversion", "signalled.mp4", false, true},
};

class SignalDuringTheExportsProgress : public SignalTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(SignalDuringTheExportsProgress, TheFramesAreCancelledTheConversionIsWaitedFor)
{
    const ProgressCase& c = GetParam();
    const std::string document = MakeSongAndDocument("signalled", kChords, kVerses);
    const std::string video = m_folder.Path(c.video);
    if (c.older) {
        ASSERT_TRUE(editor_testing::WriteBytes(video, "an older video"));
    }
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(frame, nullptr);
    TypeLyric(*frame, 1, "typed before the export");

    // The frames' signal comes as the progress dialog shows, the conversion's from the converter.
    SignalFromADialog signal([](const wxDialog&) { return false; });
    const auto onShow = [&signal, &c](wxShowEvent& event) {
        event.Skip();
        if (!c.conversion && event.IsShown() && dynamic_cast<wxGenericProgressDialog*>(event.GetEventObject()) != nullptr)
            signal.Raise();
    };
    wxTheApp->Bind(wxEVT_SHOW, onShow);
    const win::ProcessStartHook converter =
        win::SetProcessStartHook([&signal](const std::string&, const std::vector<std::string>& args) {
            signal.Raise();
            return editor_testing::WriteBytes(args.back(), "a converted video");
        });
    std::vector<std::string> titles = {Text("MenuFile", "WizardTitle")};
    m_dialogs.Add(FinishWizardWith(video));
    if (c.older) {
        m_dialogs.Add(Note(wxID_YES));  // replace it
        titles.push_back("Velorin Editor");
    }
    m_dialogs.Add(signal.ShowForReal());  // the export's result
    m_dialogs.Add(Note(wxID_YES));        // the save question
    titles.insert(titles.end(), 2, "Velorin Editor");
    RunFromTheLoop(*frame, [](VelorinEditorFrame& frame) { guitest::SendMenu(frame, ID_EXPORT_TO_VIDEO); });
    const bool gone = guitest::RunUntil(&FrameGone);
    wxTheApp->Unbind(wxEVT_SHOW, onShow);
    win::SetProcessStartHook(converter);
    ASSERT_TRUE(gone);

    EXPECT_EQ(m_dialogs.Titles(), titles);
    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_NE(ReadFile(document).find("typed before the export"), std::string::npos);
    std::vector<std::string> files = kSongAndDocument;
    if (c.older || c.conversion) files.push_back(c.video);
    std::sort(files.begin(), files.end());
    EXPECT_EQ(FileNames(m_folder.Path("")), files) << "nothing half-made left";
    if (c.older || c.conversion) {
        EXPECT_TRUE(ReadFile(video) == (c.older ? "an older video" : "a converted video")) << "replaced or not made";
    }
}

INSTANTIATE_TEST_SUITE_P(EveryStep, SignalDuringTheExportsProgress, ::testing::ValuesIn(kProgressCases),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

// Where the canvas's double-click opens the chord and the verse dialog: past the last chord
// and verse of the song.
const wxPoint kFreeChordPlace(250, AudioDocument::kChordBandTop + 20);
const wxPoint kFreeVersePlace(250, AudioDocument::kVerseBandTop + 5);

void DoubleClick(VelorinEditorFrame& frame, const wxPoint& where)
{
    guitest::SendMouse(frame.GetCanvas(), wxEVT_LEFT_DOWN, where);
    guitest::SendMouse(frame.GetCanvas(), wxEVT_LEFT_UP, where);
    guitest::SendMouse(frame.GetCanvas(), wxEVT_LEFT_DCLICK, where);
}

// As a user types a name the database does not know into the chord dialog and presses OK.
void TypeAnUnknownChord(wxDialog& dialog)
{
    auto* name = dynamic_cast<wxComboBox*>(dialog.FindWindow("comboBox"));
    ASSERT_NE(name, nullptr);
    name->SetValue("Qx9");
    guitest::Click(dialog.FindWindow(wxID_OK));
}

// A logout mid-session while a command's form awaits the user, the document changed: each form
// up closes as on Cancel (OK where that is its only way out), the innermost first, and the
// command ends as cancelled; then the save question comes, and Yes writes the document with
// what was typed and nothing the command would have added.
struct FormCase {
    const char* name;
    void (*command)(VelorinEditorFrame& frame);
    // The dialogs shown up to the first that is closed, with what the user does in each.
    std::vector<void (*)(wxDialog&)> shown;
    bool (*target)(const wxDialog&);
};

void PrintTo(const FormCase& c, std::ostream* out) { *out << c.name; }

const FormCase kFormCases[] = {
    {"TheChordDialog", [](VelorinEditorFrame& frame) { DoubleClick(frame, kFreeChordPlace); }, {nullptr}, &AnyDialog},
    {"TheBoxAboveTheChordDialog", [](VelorinEditorFrame& frame) { DoubleClick(frame, kFreeChordPlace); },
     {&TypeAnUnknownChord, nullptr}, &IsBox},
    {"TheVerseDialog", [](VelorinEditorFrame& frame) { DoubleClick(frame, kFreeVersePlace); }, {nullptr}, &AnyDialog},
    {"TheZoomBox", [](VelorinEditorFrame& frame) { guitest::SendMenu(frame, ID_ZOOM_OUT); }, {nullptr}, &AnyDialog},
    {"TheAboutBox", [](VelorinEditorFrame& frame) { guitest::SendMenu(frame, wxID_ABOUT); }, {nullptr}, &AnyDialog},
    {"SaveAsFileDialog", [](VelorinEditorFrame& frame) { guitest::SendMenu(frame, wxID_SAVEAS); },
     {nullptr, nullptr}, &AnyDialog},
};

class SignalDuringACommandsForm : public SignalTest, public ::testing::WithParamInterface<FormCase> {};

TEST_P(SignalDuringACommandsForm, ItClosesAsOnCancelThenTheSaveQuestionComes)
{
    const FormCase& c = GetParam();
    // Chords so close that the labels collide at the next zoom out.
    const std::vector<Chord> chords = {{0, "Am"}, {100, "C"}, {200, "G"}};
    const std::string document = MakeSongAndDocument("signalled", chords, kVerses);
    VelorinEditorFrame* frame = Start({document});
    ASSERT_NE(CurrentDocument(), nullptr);
    TypeLyric(*frame, 1, "typed before the signal");

    SignalFromADialog signal(c.target);
    for (void (*then)(wxDialog&) : c.shown) m_dialogs.Add(signal.ShowForReal(then));
    m_dialogs.Add(Note(wxID_YES));
    RunFromTheLoop(*frame, c.command);
    ASSERT_TRUE(guitest::RunUntil(&FrameGone));

    EXPECT_EQ(m_dialogs.Pending(), 0u);
    EXPECT_EQ(m_seen, std::vector<std::string>{Question("signalled.qv7")});
    const std::string written = ReadFile(document);
    EXPECT_NE(written.find("typed before the signal"), std::string::npos);
    const auto count = [&written](const std::string& tag) {
        size_t n = 0;
        for (size_t at = written.find(tag); at != std::string::npos; at = written.find(tag, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("<chord>"), chords.size());
    EXPECT_EQ(count("<verse>"), kVerses.size());
    EXPECT_EQ(FileNames(m_folder.Path("")), kSongAndDocument);
}

INSTANTIATE_TEST_SUITE_P(EveryForm, SignalDuringACommandsForm, ::testing::ValuesIn(kFormCases),
                         [](const ::testing::TestParamInfo<FormCase>& info) { return info.param.name; });

} // namespace
