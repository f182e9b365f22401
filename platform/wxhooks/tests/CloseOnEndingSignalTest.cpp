// What a real SIGTERM does to a command under way: the progress dialog it shows is cancelled
// (its Cancel, as the close box gives it) unless its Cancel is greyed, in which case the step
// runs to its end; a popup menu goes as Escape takes it; the window closes once the command is
// over. And a second signal during the close's question ends the program at once.

#include "platform/win/MessageBox.h"
#include "platform/wxhooks/CloseOnEndingSignal.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/menu.h>
#include <wx/progdlg.h>

#include <gtk/gtk.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

constexpr int kLongCommand = wxID_HIGHEST + 1;
constexpr int kMenuItem = wxID_HIGHEST + 2;
constexpr int kSteps = 500;

// A main window taking the signals, start-up over.
class SignalTest : public ::testing::Test {
protected:
    SignalTest() : m_frame(new wxFrame(nullptr, wxID_ANY, "main")), m_alive(m_frame)
    {
        m_frame->Show();
        wxTheApp->SetTopWindow(m_frame);
        m_closing.StartupOver();
    }
    ~SignalTest() override
    {
        if (m_alive) m_frame->Destroy();
        guitest::Flush();
    }

    wxFrame* m_frame;
    wxWeakRef<wxFrame> m_alive;
    win::CloseOnEndingSignal m_closing{*m_frame};
};

struct ProgressCase {
    const char* name;
    long style;
    bool cancelGreyed;
    bool cancelled;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

const ProgressCase kProgressCases[] = {
    {"Cancellable", wxPD_APP_MODAL | wxPD_CAN_ABORT, false, true},
    // A step that cannot be broken off, as the video's conversion.
    {"CancelGreyed", wxPD_APP_MODAL | wxPD_CAN_ABORT, true, false},
    {"WithoutCancel", wxPD_APP_MODAL, false, false},
};

class SignalDuringProgress : public SignalTest, public ::testing::WithParamInterface<ProgressCase> {};

TEST_P(SignalDuringProgress, TheWindowClosesOnceTheCommandIsOver)
{
    const ProgressCase& c = GetParam();
    // A long command: its progress reports step by step, each report letting the loop run.
    int steps = 0;
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        wxGenericProgressDialog progress("layout", "pages", kSteps, m_frame, c.style);
        if (c.cancelGreyed) progress.FindWindow(wxID_CANCEL)->Disable();
        for (steps = 0; steps < kSteps; ++steps) {
            if (steps == 1) std::raise(SIGTERM);
            if (!progress.Update(steps)) break;
        }
        EXPECT_TRUE(m_alive) << "not pulled away from under the command";
    }, kLongCommand);
    guitest::SendMenuFromTheLoop(*m_frame, kLongCommand);
    ASSERT_TRUE(guitest::RunUntil([&] { return !m_alive; }));
    if (c.cancelled)
        EXPECT_LT(steps, kSteps / 2);
    else
        EXPECT_EQ(steps, kSteps);
}

INSTANTIATE_TEST_SUITE_P(EveryCancel, SignalDuringProgress, ::testing::ValuesIn(kProgressCases),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

// Sends SIGTERM once a menu has opened. A menu still open many idle times later was left
// waiting on a click: it fails the test and is taken down.
class SignalFromAnOpenMenu {
public:
    explicit SignalFromAnOpenMenu(wxMenu& menu) : m_menu(menu)
    {
        wxTheApp->Bind(wxEVT_MENU_OPEN, &SignalFromAnOpenMenu::OnOpen, this);
        wxTheApp->Bind(wxEVT_IDLE, &SignalFromAnOpenMenu::OnIdle, this);
    }
    ~SignalFromAnOpenMenu()
    {
        wxTheApp->Unbind(wxEVT_MENU_OPEN, &SignalFromAnOpenMenu::OnOpen, this);
        wxTheApp->Unbind(wxEVT_IDLE, &SignalFromAnOpenMenu::OnIdle, this);
    }
    SignalFromAnOpenMenu(const SignalFromAnOpenMenu&) = delete;
    SignalFromAnOpenMenu& operator=(const SignalFromAnOpenMenu&) = delete;

    bool Raised() const { return m_raised; }

private:
    void OnOpen(wxMenuEvent& event)
    {
        event.Skip();
        if (m_raised) return;
        m_raised = true;
        std::raise(SIGTERM);
    }
    void OnIdle(wxIdleEvent& event)
    {
        event.Skip();
        if (!m_raised || !gtk_widget_get_visible(m_menu.m_menu)) return;
        event.RequestMore();
        if (++m_idleTimes == 1000) {
            ADD_FAILURE() << "the popup menu still open after the signal";
            gtk_menu_shell_cancel(GTK_MENU_SHELL(m_menu.m_menu));
        }
    }

    wxMenu& m_menu;
    bool m_raised = false;
    int m_idleTimes = 0;
};

// A popup menu, which the toolkit runs in a loop of its own until it goes, is taken down as
// Escape takes it, choosing nothing; the window closes once the command that showed it is over.
TEST_F(SignalTest, APopupMenuGoesChoosingNothing)
{
    wxMenu menu;
    menu.Append(kMenuItem, "Remove");
    SignalFromAnOpenMenu signal(menu);
    bool chosen = false;
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) { chosen = true; }, kMenuItem);
    m_frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        m_frame->PopupMenu(&menu, 10, 10);
        EXPECT_TRUE(m_alive) << "not pulled away from under the command";
    }, kLongCommand);
    guitest::SendMenuFromTheLoop(*m_frame, kLongCommand);
    ASSERT_TRUE(signal.Raised()) << "the menu never opened";
    ASSERT_TRUE(guitest::RunUntil([&] { return !m_alive; }));
    EXPECT_FALSE(chosen);
}

class SecondSignalDeathTest : public ::testing::TestWithParam<int> {};

// A second signal while the first one's close is under way (its save question up) ends the
// program at once, as the signal would have.
TEST_P(SecondSignalDeathTest, DuringTheSaveQuestionEndsAtOnce)
{
    const int signal = GetParam();
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    EXPECT_EXIT(
        {
            auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
            frame->Bind(wxEVT_CLOSE_WINDOW, [frame](wxCloseEvent& event) {
                if (win::ShowMessageBox("Do you want to save the changes?", "main", win::MB_YESNOCANCEL) ==
                        win::IDCANCEL &&
                    event.CanVeto()) {
                    event.Veto();
                    return;
                }
                frame->Destroy();
            });
            frame->Show();
            wxTheApp->SetTopWindow(frame);
            win::CloseOnEndingSignal closing(*frame);
            closing.StartupOver();
            win::SetMessageBoxHook([signal](const std::string& text, const std::string&, unsigned) {
                std::fprintf(stderr, "asked: %s\n", text.c_str());
                std::raise(signal);
                return win::IDCANCEL;
            });
            std::raise(signal);
            guitest::RunUntil([] { return false; });
            std::exit(0);
        },
        ::testing::KilledBySignal(signal), "asked: Do you want to save the changes\\?");
}

INSTANTIATE_TEST_SUITE_P(BothSignals, SecondSignalDeathTest, ::testing::Values(SIGTERM, SIGINT),
                         [](const ::testing::TestParamInfo<int>& info) {
                             return info.param == SIGTERM ? "Sigterm" : "Sigint";
                         });

} // namespace
