#include "editor/ui/PaintWait.h"

#include <memory>

#include <wx/app.h>
#include <wx/evtloop.h>
#include <wx/stopwatch.h>
#include <wx/window.h>

namespace editor {

namespace {

// Pushed in front of the window's own handlers: notes the paint and lets the window paint.
class PaintWatch : public wxEvtHandler {
public:
    PaintWatch() { Bind(wxEVT_PAINT, &PaintWatch::OnPaint, this); }
    bool Painted() const { return m_painted; }

private:
    void OnPaint(wxPaintEvent& event) {
        m_painted = true;
        event.Skip();
    }

    bool m_painted = false;
};

} // namespace

bool WaitForPaint(wxWindow& window, int guardMs, int settleMs) {
    PaintWatch watch;
    window.PushEventHandler(&watch);
    // Before the main loop there is no loop running: one of our own turns meanwhile.
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoop> ownLoop;
    std::unique_ptr<wxEventLoopActivator> activation;
    if (loop == nullptr) {
        ownLoop = std::make_unique<wxEventLoop>();
        activation = std::make_unique<wxEventLoopActivator>(ownLoop.get());
        loop = ownLoop.get();
    }
    const auto turn = [loop] {
        loop->DispatchTimeout(20);
        if (wxTheApp != nullptr) wxTheApp->ProcessPendingEvents();
    };
    wxStopWatch clock;
    while (!watch.Painted() && clock.Time() < guardMs) turn();
    window.PopEventHandler();
    clock.Start();
    while (watch.Painted() && clock.Time() < settleMs) turn();
    // What was drawn goes out to the display now, not at the loop's next turn.
    window.Update();
    return watch.Painted();
}

} // namespace editor
