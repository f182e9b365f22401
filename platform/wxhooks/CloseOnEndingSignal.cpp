#include "platform/wxhooks/CloseOnEndingSignal.h"

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/progdlg.h>

#include <algorithm>

namespace win {

namespace {

// A form a command waits on: a modal dialog (the toolkit's file dialogs and our boxes too) or
// a progress dialog, whose close is its Cancel.
bool IsFormOfACommand(wxWindow& window)
{
    if (!window.IsShown()) return false;
    if (const auto* dialog = wxDynamicCast(&window, wxDialog); dialog != nullptr && dialog->IsModal()) return true;
    return wxDynamicCast(&window, wxGenericProgressDialog) != nullptr;
}

} // namespace

CloseOnEndingSignal::CloseOnEndingSignal(wxTopLevelWindow& window, FormsUnderWay forms)
    : m_window(&window), m_forms(forms), m_signals([this] { OnSignal(); })
{
    window.Bind(wxEVT_IDLE, &CloseOnEndingSignal::OnIdle, this);
}

CloseOnEndingSignal::~CloseOnEndingSignal()
{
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
    if (!m_window->Close()) EndingSignals::GoingOn();
}

void CloseOnEndingSignal::CloseInnermostForm()
{
    // A form is made before it is shown, and forms shown one above the other were made in that
    // order: the innermost is the last one up in the toolkit's list. Those below it come next,
    // each once its own loop is the innermost again.
    for (auto node = wxTopLevelWindows.GetLast(); node != nullptr; node = node->GetPrevious()) {
        wxWindow* form = node->GetData();
        if (form == m_window.get() || !IsFormOfACommand(*form)) continue;
        const bool asked = std::any_of(m_formsAsked.begin(), m_formsAsked.end(),
                                       [form](const wxWeakRef<wxWindow>& seen) { return seen.get() == form; });
        if (!asked) {
            m_formsAsked.emplace_back(form);
            // Forced: a box that only takes Yes or No answers the one that starts nothing.
            form->Close(true);
        }
        return;
    }
}

} // namespace win
