#include "platform/wxhooks/CloseOnEndingSignal.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/progdlg.h>

#include <algorithm>

namespace win {

namespace {

// A progress dialog runs the loop from inside the command, above any form: its close is its
// Cancel.
wxWindow* ProgressDialogUp()
{
    for (wxWindow* window : wxTopLevelWindows)
        if (window->IsShown() && wxDynamicCast(window, wxGenericProgressDialog) != nullptr) return window;
    return nullptr;
}

} // namespace

wxDialog* CloseOnEndingSignal::ModalDialogsUp::Innermost() const
{
    // A dialog another hook answered was never shown, and its Exit never comes.
    for (auto it = m_dialogs.rbegin(); it != m_dialogs.rend(); ++it)
        if (*it && (*it)->IsModal()) return it->get();
    return nullptr;
}

int CloseOnEndingSignal::ModalDialogsUp::Enter(wxDialog* dialog)
{
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                   [](const wxWeakRef<wxDialog>& seen) { return !seen || !seen->IsModal(); }),
                    m_dialogs.end());
    m_dialogs.emplace_back(dialog);
    return wxID_NONE;
}

void CloseOnEndingSignal::ModalDialogsUp::Exit(wxDialog* dialog)
{
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                   [dialog](const wxWeakRef<wxDialog>& seen) { return !seen || seen.get() == dialog; }),
                    m_dialogs.end());
}

CloseOnEndingSignal::CloseOnEndingSignal(wxTopLevelWindow& window, FormsUnderWay forms)
    : m_window(&window), m_forms(forms), m_signals([this] { OnSignal(); })
{
    window.Bind(wxEVT_IDLE, &CloseOnEndingSignal::OnIdle, this);
    if (m_forms == FormsUnderWay::CloseThem) m_modalDialogs.Register();
}

CloseOnEndingSignal::~CloseOnEndingSignal()
{
    if (m_forms == FormsUnderWay::CloseThem) m_modalDialogs.Unregister();
    if (m_window) m_window->Unbind(wxEVT_IDLE, &CloseOnEndingSignal::OnIdle, this);
}

void CloseOnEndingSignal::StartupOver()
{
    m_startupOver = true;
    if (m_closeAsked) wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::OnSignal()
{
    if (!m_window) {
        wxTheApp->ExitMainLoop();
        return;
    }
    m_closeAsked = true;
    // A progress dialog runs the loop without idle times: it is closed from here.
    if (m_forms == FormsUnderWay::CloseThem && !InOutermostLoop()) CloseInnermostForm();
    // The signal came through a pipe: nothing else may wake the loop for an idle time.
    wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_closeAsked) return;
    if (!InOutermostLoop()) {
        if (m_forms == FormsUnderWay::CloseThem) CloseInnermostForm();
        return;
    }
    if (!m_startupOver) return;
    m_closeAsked = false;
    m_formsAsked.clear();
    if (!m_window->Close()) {
        EndingSignals::GoingOn();
        return;
    }
    // The closed window goes, and the program ends, in the next idle time, which nothing else
    // may bring about.
    wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::CloseInnermostForm()
{
    // Only the innermost: ending an outer dialog's loop from below would end the inner one's.
    // Those below it come next, each once its own loop is the innermost again.
    wxWindow* form = ProgressDialogUp();
    if (form == nullptr) form = m_modalDialogs.Innermost();
    if (form == nullptr) return;
    const bool asked = std::any_of(m_formsAsked.begin(), m_formsAsked.end(),
                                   [form](const wxWeakRef<wxWindow>& seen) { return seen.get() == form; });
    if (asked) return;
    m_formsAsked.emplace_back(form);
    // Forced: a box that only takes Yes or No answers the one that starts nothing.
    form->Close(true);
}

} // namespace win
