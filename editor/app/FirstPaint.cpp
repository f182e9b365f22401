#include "editor/app/FirstPaint.h"

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/window.h>

#include <memory>

namespace editor {

namespace {

// Pushed in front of the window's own handlers: notes the paint and lets the window paint.
class PaintWatch : public wxEvtHandler {
public:
    PaintWatch() { Bind(wxEVT_PAINT, &PaintWatch::OnPaint, this); }
    bool Painted() const { return m_painted; }

private:
    void OnPaint(wxPaintEvent& event)
    {
        m_painted = true;
        event.Skip();
    }

    bool m_painted = false;
};

} // namespace

bool WaitForFirstPaint(wxWindow& window, int guardMs)
{
    PaintWatch watch;
    window.PushEventHandler(&watch);
    // Before the main loop there is no loop running: one of our own turns meanwhile.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoop> ownLoop;
    std::unique_ptr<wxEventLoopActivator> activation;
    if (!loop) {
        ownLoop = std::make_unique<wxEventLoop>();
        activation = std::make_unique<wxEventLoopActivator>(ownLoop.get());
        loop = ownLoop.get();
    }
    wxStopWatch clock;
    while (!watch.Painted() && clock.Time() < guardMs) {
        loop->DispatchTimeout(50);
        if (wxTheApp) wxTheApp->ProcessPendingEvents();
    }
    window.PopEventHandler();
    return watch.Painted();
}

} // namespace editor
