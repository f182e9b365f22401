// The message boxes of the window programs, under a display: what Escape, the close box and
// the buttons answer for each kind of box. The box is shown for real and worked from inside
// its modal loop; a box left open is ended by the test so that nothing waits for a user.

#include "platform/wxhooks/MessageBoxDialog.h"
#include "platform/wxhooks/WxHooks.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/toplevel.h>

#include <functional>

namespace {

win::MessageBoxDialog* ShownBox()
{
    for (wxWindow* window : wxTopLevelWindows) {
        auto* box = dynamic_cast<win::MessageBoxDialog*>(window);
        if (box && box->IsModal()) return box;
    }
    return nullptr;
}

void PressEscape(wxDialog& box)
{
    wxKeyEvent escape(wxEVT_CHAR_HOOK);
    escape.m_keyCode = WXK_ESCAPE;
    escape.SetEventObject(&box);
    box.GetEventHandler()->ProcessEvent(escape);
}

void Click(wxDialog& box, int id)
{
    wxWindow* button = box.FindWindow(id);
    ASSERT_NE(nullptr, button) << "no button " << id;
    wxCommandEvent click(wxEVT_BUTTON, id);
    click.SetEventObject(button);
    button->GetEventHandler()->ProcessEvent(click);
}

enum class Action { Escape, CloseBox, Click };

struct BoxCase {
    const char* name;
    unsigned style;
    Action action;
    int button;   // for Click
    int answer;   // what the box answers; 0: it stays open
};

const BoxCase kBoxCases[] = {
    {"YesNoIgnoresEscape", win::MB_YESNO | win::MB_ICONQUESTION, Action::Escape, 0, 0},
    {"YesNoIgnoresTheCloseBox", win::MB_YESNO | win::MB_ICONQUESTION, Action::CloseBox, 0, 0},
    {"YesNoYes", win::MB_YESNO, Action::Click, wxID_YES, win::IDYES},
    {"YesNoNo", win::MB_YESNO, Action::Click, wxID_NO, win::IDNO},
    {"YesNoCancelEscapeIsCancel", win::MB_YESNOCANCEL, Action::Escape, 0, win::IDCANCEL},
    {"OkCancelCloseBoxIsCancel", win::MB_OKCANCEL | win::MB_ICONWARNING, Action::CloseBox, 0, win::IDCANCEL},
    {"OkEscapeIsOk", win::MB_OK | win::MB_ICONERROR, Action::Escape, 0, win::IDOK},
    {"OkCloseBoxIsOk", win::MB_OK, Action::CloseBox, 0, win::IDOK},
};

class MessageBoxes : public ::testing::TestWithParam<BoxCase> {
protected:
    void SetUp() override
    {
        if (!wxTheApp) GTEST_SKIP() << "needs a display (run under xvfb-run)";
    }
};

TEST_P(MessageBoxes, AnswerOnlyWithAWayOutTheBoxOffers)
{
    const BoxCase& c = GetParam();
    win::WxHooks hooks;
    bool stayedOpen = false;
    wxTheApp->CallAfter([&] {
        win::MessageBoxDialog* box = ShownBox();
        ASSERT_NE(nullptr, box);
        switch (c.action) {
        case Action::Escape: PressEscape(*box); break;
        case Action::CloseBox: box->Close(); break;
        case Action::Click: Click(*box, c.button); break;
        }
        stayedOpen = box->IsModal();
        if (stayedOpen) box->EndModal(wxID_NO);  // the test's own way out
    });
    const int answer = win::ShowMessageBox("Find the chords of this song?", "Question", c.style);

    if (c.answer == 0) {
        EXPECT_TRUE(stayedOpen);
        EXPECT_EQ(win::IDNO, answer) << "the answer the test gave afterwards";
    } else {
        EXPECT_FALSE(stayedOpen);
        EXPECT_EQ(c.answer, answer);
    }
}

INSTANTIATE_TEST_SUITE_P(Window, MessageBoxes, ::testing::ValuesIn(kBoxCases),
                         [](const ::testing::TestParamInfo<BoxCase>& info) { return info.param.name; });

} // namespace
