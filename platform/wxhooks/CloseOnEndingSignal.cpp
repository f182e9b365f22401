#include "platform/wxhooks/CloseOnEndingSignal.h"

#include <wx/app.h>

namespace win {

CloseOnEndingSignal::CloseOnEndingSignal(wxTopLevelWindow& window)
    : m_window(&window), m_signals([this] { OnSignal(); })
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
    // The signal came through a pipe: nothing else may wake the loop for an idle time.
    wxTheApp->WakeUpIdle();
}

void CloseOnEndingSignal::OnIdle(wxIdleEvent& event)
{
    event.Skip();
    if (!m_closeAsked || !m_startupOver || !InOutermostLoop()) return;
    m_closeAsked = false;
    if (!m_window->Close()) EndingSignals::GoingOn();
}

} // namespace win
