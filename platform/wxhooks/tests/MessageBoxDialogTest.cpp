// Where a box of the system stands and how wide it is, under a display: centred on the window
// it comes from (the active one, else the application's main window), and wide enough for its
// caption, which the window manager would otherwise cut short ("Velo… itor").

#include "platform/wxhooks/MessageBoxDialog.h"
#include "platform/wxhooks/WxHooks.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dcclient.h>
#include <wx/frame.h>

#include <cstdlib>

namespace {

const ::testing::Environment* const gui = ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

win::MessageBoxDialog* ShownBox()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* box = dynamic_cast<win::MessageBoxDialog*>(window);
        if (box && box->IsModal()) return box;
    }
    return nullptr;
}

TEST(MessageBoxDialog, StandsCentredOnTheMainWindowAndIsWideEnoughForItsCaption)
{
    auto* frame = new wxFrame(nullptr, wxID_ANY, "main", wxPoint(40, 60), wxSize(640, 420));
    frame->Show();
    wxTheApp->SetTopWindow(frame);
    guitest::Flush();
    const std::string caption = "Velorin Editor, with a caption longer than its text";
    wxRect box;
    int captionWidth = 0;
    win::WxHooks hooks;
    wxTheApp->CallAfter([&] {
        win::MessageBoxDialog* shown = ShownBox();
        ASSERT_NE(shown, nullptr);
        box = shown->GetScreenRect();
        wxClientDC measure(shown);
        measure.SetFont(shown->GetFont().Bold());
        captionWidth = measure.GetTextExtent(wxString::FromUTF8(caption)).GetWidth();
        shown->EndModal(wxID_OK);
    });
    EXPECT_EQ(win::ShowMessageBox("Done.", caption, win::MB_OK), win::IDOK);

    const wxRect owner = frame->GetScreenRect();
    EXPECT_LE(std::abs((box.x + box.width / 2) - (owner.x + owner.width / 2)), 2) << "across";
    EXPECT_LE(std::abs((box.y + box.height / 2) - (owner.y + owner.height / 2)), 2) << "down";
    // Room beside the caption for the icon and buttons the window manager adds to the title.
    EXPECT_GE(box.width, captionWidth + 100);
    frame->Destroy();
}

} // namespace
