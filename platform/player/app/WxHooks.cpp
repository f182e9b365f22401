/*
 * Installs wx-backed replacements for the platform message-box and message-pump hooks on
 * construction, and puts the replaced hooks back on destruction.
 */
#include "platform/player/app/WxHooks.h"

#include "platform/player/app/MessageBoxDialog.h"

#include <wx/app.h>

namespace wmp {

namespace {

int ShowWxMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    // No owner: the plug-in's boxes belong to no window of ours.
    win::MessageBoxDialog dialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption), style);
    return dialog.Ask();
}

bool DispatchOneWxEvent()
{
    wxApp* app = wxTheApp ? dynamic_cast<wxApp*>(wxTheApp) : nullptr;
    if (!app) return false;
    // Queued wx events are handled first; then at most one native event is dispatched, and false
    // means nothing was pending.
    app->ProcessPendingEvents();
    if (!app->Pending()) return false;
    return app->Dispatch();
}

} // namespace

WxHooks::WxHooks()
    : m_previousBox(win::SetMessageBoxHook(&ShowWxMessageBox)),
      m_previousPump(win::SetMessagePumpHook(&DispatchOneWxEvent))
{
}

WxHooks::~WxHooks()
{
    win::SetMessageBoxHook(m_previousBox);
    win::SetMessagePumpHook(m_previousPump);
}

} // namespace wmp
