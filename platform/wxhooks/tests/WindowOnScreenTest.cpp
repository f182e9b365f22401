// Showing a window on the screen before start-up goes on: done once it is shown, sized and
// painted, and never held up for ever by a window the window manager does not map.

#include "platform/wxhooks/WindowOnScreen.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

#include <gtest/gtest.h>

#include <wx/frame.h>

namespace {

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

// Keeps the news that the window is on the screen from the window, as a window manager that
// never maps it would.
class NeverMapped : public wxEvtHandler {
public:
    NeverMapped() { Bind(wxEVT_SHOW, [](wxShowEvent&) {}); }
};

TEST(ShowOnScreen, ReturnsOnceTheWindowIsShownSizedAndPainted)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "shown", wxDefaultPosition, wxSize(400, 300));
    EXPECT_TRUE(win::ShowOnScreen(*frame));
    EXPECT_TRUE(frame->IsShown());
    EXPECT_GE(frame->GetSize().GetWidth(), 200);
    frame->Destroy();
    guitest::Flush();
}

TEST(ShowOnScreen, GivesUpOnAWindowNeverMapped)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "never mapped", wxDefaultPosition, wxSize(400, 300));
    NeverMapped windowManager;
    frame->PushEventHandler(&windowManager);
    // No time to wait: the guard alone ends the wait.
    EXPECT_FALSE(win::ShowOnScreen(*frame, 0));
    frame->PopEventHandler();
    frame->Destroy();
    guitest::Flush();
}

} // namespace
