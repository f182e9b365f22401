#include "platform/player/app/WxHooks.h"

#include <wx/app.h>
#include <wx/msgdlg.h>

namespace wmp {

namespace {

int ShowWxMessageBox(const std::string& text, const std::string& caption, unsigned style)
{
    long wxStyle = wxOK;
    switch (style & win::MB_BUTTONMASK) {
    case win::MB_OKCANCEL: wxStyle = wxOK | wxCANCEL; break;
    case win::MB_YESNO: wxStyle = wxYES_NO; break;
    case win::MB_YESNOCANCEL: wxStyle = wxYES_NO | wxCANCEL; break;
    default: break;
    }
    switch (style & 0xF0u) {
    case win::MB_ICONERROR: wxStyle |= wxICON_ERROR; break;
    case win::MB_ICONQUESTION: wxStyle |= wxICON_QUESTION; break;
    case win::MB_ICONWARNING: wxStyle |= wxICON_WARNING; break;
    case win::MB_ICONINFORMATION: wxStyle |= wxICON_INFORMATION; break;
    default: break;
    }
    // No owner: the plug-in's boxes belong to no window of ours.
    wxMessageDialog dialog(nullptr, wxString::FromUTF8(text), wxString::FromUTF8(caption), wxStyle);
    switch (dialog.ShowModal()) {
    case wxID_YES: return win::IDYES;
    case wxID_NO: return win::IDNO;
    case wxID_CANCEL: return win::IDCANCEL;
    default: return win::IDOK;
    }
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
