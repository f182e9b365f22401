// What a real SIGTERM does to a command under way that shows its progress: with the forms
// closed on a signal, the progress dialog is cancelled (its Cancel, as the close box gives it)
// and the window closes once the command is over; left to wait, the command runs to its end.
// And a second signal during the close's question ends the program at once, either way.

#include "platform/win/MessageBox.h"
#include "platform/wxhooks/CloseOnEndingSignal.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/progdlg.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>

namespace {

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

constexpr int kLongCommand = wxID_HIGHEST + 1;
constexpr int kSteps = 500;

struct ProgressCase {
    const char* name;
    win::CloseOnEndingSignal::FormsUnderWay forms;
    bool cancelled;
};

void PrintTo(const ProgressCase& c, std::ostream* out) { *out << c.name; }

const ProgressCase kProgressCases[] = {
    {"FormsClosed", win::CloseOnEndingSignal::FormsUnderWay::CloseThem, true},
    {"FormsWaitedFor", win::CloseOnEndingSignal::FormsUnderWay::WaitForThem, false},
};

class SignalDuringProgress : public ::testing::TestWithParam<ProgressCase> {};

TEST_P(SignalDuringProgress, TheWindowClosesOnceTheCommandIsOver)
{
    const ProgressCase& c = GetParam();
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main");
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    wxWeakRef<wxFrame> alive(frame);
    win::CloseOnEndingSignal closing(*frame, c.forms);
    closing.StartupOver();
    // A long command: its progress reports step by step, each report letting the loop run.
    int steps = 0;
    frame->Bind(wxEVT_MENU, [&](wxCommandEvent&) {
        wxGenericProgressDialog progress("layout", "pages", kSteps, frame, wxPD_APP_MODAL | wxPD_CAN_ABORT);
        for (steps = 0; steps < kSteps; ++steps) {
            if (steps == 1) std::raise(SIGTERM);
            if (!progress.Update(steps)) break;
        }
        EXPECT_TRUE(alive) << "not pulled away from under the command";
    }, kLongCommand);
    guitest::SendMenuFromTheLoop(*frame, kLongCommand);
    ASSERT_TRUE(guitest::RunUntil([&] { return !alive; }));
    if (c.cancelled)
        EXPECT_LT(steps, kSteps / 2);
    else
        EXPECT_EQ(steps, kSteps);
}

INSTANTIATE_TEST_SUITE_P(BothWays, SignalDuringProgress, ::testing::ValuesIn(kProgressCases),
                         [](const ::testing::TestParamInfo<ProgressCase>& info) { return info.param.name; });

// The editor waits for its forms, the chord-sheet program closes them; both ask whether to save
// as their window closes.
struct SecondSignalCase {
    const char* name;
    win::CloseOnEndingSignal::FormsUnderWay forms;
    int signal;
};

void PrintTo(const SecondSignalCase& c, std::ostream* out) { *out << c.name; }

const SecondSignalCase kSecondSignalCases[] = {
    {"FormsWaitedForSigterm", win::CloseOnEndingSignal::FormsUnderWay::WaitForThem, SIGTERM},
    {"FormsClosedSigint", win::CloseOnEndingSignal::FormsUnderWay::CloseThem, SIGINT},
};

class SecondSignalDeathTest : public ::testing::TestWithParam<SecondSignalCase> {};

// A second signal while the first one's close is under way (its save question up) ends the
// program at once, as the signal would have.
TEST_P(SecondSignalDeathTest, DuringTheSaveQuestionEndsAtOnce)
{
    const SecondSignalCase& c = GetParam();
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
            win::CloseOnEndingSignal closing(*frame, c.forms);
            closing.StartupOver();
            win::SetMessageBoxHook([&c](const std::string& text, const std::string&, unsigned) {
                std::fprintf(stderr, "asked: %s\n", text.c_str());
                std::raise(c.signal);
                return win::IDCANCEL;
            });
            std::raise(c.signal);
            guitest::RunUntil([] { return false; });
            std::exit(0);
        },
        ::testing::KilledBySignal(c.signal), "asked: Do you want to save the changes\\?");
}

INSTANTIATE_TEST_SUITE_P(BothWays, SecondSignalDeathTest, ::testing::ValuesIn(kSecondSignalCases),
                         [](const ::testing::TestParamInfo<SecondSignalCase>& info) { return info.param.name; });

} // namespace
