// The window hooks every program installs and the kit every window test uses: boxes of the
// system become wx dialogs with their answers mapped back, the pump dispatches wx events, and
// the kit answers dialogs, fails on toolkit assertions and runs the loop until events arrive.

#include "platform/win/MessageBox.h"
#include "platform/win/MessagePump.h"
#include "platform/wxhooks/WxHooks.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/frame.h>
#include <wx/msgdlg.h>
#include <wx/timer.h>

#include <algorithm>
#include <vector>

namespace {

// gtest takes ownership of the environment. The constant exists only so the registration runs
// during static initialisation, before the tests.
const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

TEST(WxHooks, SystemBoxesBecomeDialogsWhoseAnswersMapBack)
{
    struct Case {
        unsigned style;
        int dialogAnswer;
        int expected;
        std::vector<int> buttons;
    };
    // Each case gives the box style, the code the dialog answers with, the code ShowMessageBox
    // must map it to, and the buttons the dialog must have.
    const Case cases[] = {
        {win::MB_OK, wxID_OK, win::IDOK, {wxID_OK}},
        {win::MB_OKCANCEL | win::MB_ICONWARNING, wxID_CANCEL, win::IDCANCEL, {wxID_OK, wxID_CANCEL}},
        {win::MB_YESNO | win::MB_ICONQUESTION, wxID_YES, win::IDYES, {wxID_YES, wxID_NO}},
        {win::MB_YESNO, wxID_NO, win::IDNO, {wxID_YES, wxID_NO}},
        {win::MB_YESNOCANCEL, wxID_CANCEL, win::IDCANCEL, {wxID_YES, wxID_NO, wxID_CANCEL}},
    };
    // A single set of hooks serves every case. Each case gets fresh ModalAnswers, so Titles holds
    // exactly one entry.
    win::WxHooks hooks;
    for (const Case& c : cases) {
        guitest::ModalAnswers answers;
        std::vector<int> shownButtons;
        answers.Add([&](wxDialog& dialog) {
            for (int id : {wxID_OK, wxID_CANCEL, wxID_YES, wxID_NO}) {
                if (dialog.FindWindow(id)) shownButtons.push_back(id);
            }
            return c.dialogAnswer;
        });
        // The non-ASCII text checks that UTF-8 passes through to the dialog.
        EXPECT_EQ(win::ShowMessageBox("Ação — text", "Caption", c.style), c.expected) << c.style;
        // Both lists are sorted so that only the set of buttons is compared.
        std::sort(shownButtons.begin(), shownButtons.end());
        std::vector<int> expectedButtons = c.buttons;
        std::sort(expectedButtons.begin(), expectedButtons.end());
        EXPECT_EQ(shownButtons, expectedButtons) << c.style;
        ASSERT_EQ(answers.Titles().size(), 1u);
        EXPECT_EQ(answers.Titles()[0], "Caption");
    }
}

TEST(WxHooks, ThePumpDispatchesPendingEventsAndTheOldHooksComeBack)
{
    // Installed before the hooks; WxHooks keeps it as the previous hook and puts it back in its
    // destructor.
    win::MessageBoxRecorder recorder;
    {
        win::WxHooks hooks;
        int calls = 0;
        wxTheApp->CallAfter([&calls] { ++calls; });
        // DispatchOnePendingMessage returns false once nothing is pending; the CallAfter runs
        // during ProcessPendingEvents.
        while (win::DispatchOnePendingMessage()) {
        }
        EXPECT_EQ(calls, 1);
    }
    // The recorder installed before the hooks answers again once they are gone.
    win::ShowMessageBox("after", "", win::MB_OK);
    ASSERT_EQ(recorder.Calls().size(), 1u);
    EXPECT_EQ(recorder.Calls()[0].text, "after");
}

TEST(GuiTestKit, ToolkitAssertionsAndUnansweredDialogsFailTheTest)
{
    // The assertion handler installed by GuiEnvironment must turn wxFAIL_MSG into a nonfatal
    // failure that carries the message.
    EXPECT_NONFATAL_FAILURE(wxFAIL_MSG("broken invariant"), "broken invariant");
    guitest::ModalAnswers answers;
    wxMessageDialog dialog(nullptr, "question", "Unexpected");
    int result = 0;
    // With no answer queued, Enter records the failure and returns wxID_CANCEL without showing the
    // dialog.
    EXPECT_NONFATAL_FAILURE(result = dialog.ShowModal(), "unexpected modal dialog \"Unexpected\"");
    EXPECT_EQ(result, wxID_CANCEL);
}

TEST(GuiTestKit, RunUntilLetsTimersAndCommandsArrive)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "timer");
    int ticks = 0;
    // Owned by the frame, so its ticks reach the frame's handler.
    wxTimer timer(frame);
    frame->Bind(wxEVT_TIMER, [&ticks](wxTimerEvent&) { ++ticks; });
    timer.Start(10);
    // A 10 ms timer needs about 30 ms for three ticks, far within the 20 s guard.
    EXPECT_TRUE(guitest::RunUntil([&] { return ticks >= 3; }));
    timer.Stop();

    int commands = 0;
    frame->Bind(wxEVT_MENU, [&commands](wxCommandEvent&) { ++commands; }, wxID_OPEN);
    // Only wxID_SAVE gets a handler that disables it; wxID_OPEN has none, so it counts as enabled.
    frame->Bind(wxEVT_UPDATE_UI, [](wxUpdateUIEvent& event) { event.Enable(false); }, wxID_SAVE);
    guitest::SendMenu(*frame, wxID_OPEN);
    EXPECT_EQ(commands, 1);
    EXPECT_FALSE(guitest::IsCommandEnabled(*frame, wxID_SAVE));
    EXPECT_TRUE(guitest::IsCommandEnabled(*frame, wxID_OPEN));
    frame->Destroy();
}

} // namespace
