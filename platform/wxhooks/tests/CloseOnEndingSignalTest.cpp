// What a real SIGTERM does to a command under way that shows its progress: with the forms
// closed on a signal, the progress dialog is cancelled (its Cancel, as the close box gives it)
// and the window closes once the command is over; left to wait, the command runs to its end.

#include "platform/wxhooks/CloseOnEndingSignal.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/progdlg.h>

#include <csignal>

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

} // namespace
