#include "platform/wxhooks/WxHooks.h"

#include "platform/wxhooks/MessageBoxDialog.h"

#include <wx/app.h>

namespace win {

namespace {

int ShowWxMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    // No owner: the system's boxes belong to no window (the plug-in's have none to give).
    MessageBoxDialog dialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption), style);
    return dialog.Ask();
}

bool DispatchOneWxEvent()
{
    wxApp* app = wxTheApp ? dynamic_cast<wxApp*>(wxTheApp) : nullptr;
    if (!app) return false;
    app->ProcessPendingEvents();
    if (!app->Pending()) return false;
    return app->Dispatch();
}

} // namespace

WxHooks::WxHooks()
    : m_previousBox(SetMessageBoxHook(&ShowWxMessageBox)),
      m_previousPump(SetMessagePumpHook(&DispatchOneWxEvent))
{
}

WxHooks::~WxHooks()
{
    SetMessageBoxHook(m_previousBox);
    SetMessagePumpHook(m_previousPump);
}

} // namespace win
