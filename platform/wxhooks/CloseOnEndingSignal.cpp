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

int CloseOnEndingSignal::ModalDialogsUp::Enter(wxDialog* dialog)
{
    m_dialogs.erase(std::remove_if(m_dialogs.begin(), m_dialogs.end(),
                                   [](const wxWeakRef<wxDialog>& seen) { return !seen; }),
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
    if (m_forms == FormsUnderWay::CloseThem) CloseInnermostForm();
    // The signal came through a pipe: nothing else may wake the loop for an idle time.
    wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_closeAsked) return;
    // A box of start-up runs the only loop there is yet: it is a form up all the same.
    if (m_forms == FormsUnderWay::CloseThem && CloseInnermostForm()) return;
    if (!m_startupOver || !InOutermostLoop()) return;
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

bool CloseOnEndingSignal::WasAsked(const wxWindow* form) const
{
    return std::any_of(m_formsAsked.begin(), m_formsAsked.end(),
                       [form](const wxWeakRef<wxWindow>& seen) { return seen.get() == form; });
}

wxWindow* CloseOnEndingSignal::InnermostForm() const
{
    if (wxWindow* progress = ProgressDialogUp()) return progress;
    // One asked to close stays the innermost until its loop has ended; one another hook
    // answered was never shown, and its Exit never comes.
    const auto& dialogs = m_modalDialogs.Dialogs();
    for (auto it = dialogs.rbegin(); it != dialogs.rend(); ++it)
        if (*it && ((*it)->IsModal() || WasAsked(it->get()))) return it->get();
    return nullptr;
}

bool CloseOnEndingSignal::CloseInnermostForm()
{
    // Only the innermost: ending an outer dialog's loop from below would end the inner one's.
    // Those below it come next, each once the loop of the one above has ended.
    wxWindow* form = InnermostForm();
    if (form == nullptr) return false;
    if (!WasAsked(form)) {
        m_formsAsked.emplace_back(form);
        // Forced: a box that only takes Yes or No answers the one that starts nothing.
        form->Close(true);
    }
    return true;
}

} // namespace win
