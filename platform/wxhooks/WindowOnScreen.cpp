#include "platform/wxhooks/WindowOnScreen.h"

#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/eventfilter.h>
#include <wx/evtloop.h>
#include <wx/sizer.h>
#include <wx/stopwatch.h>
#include <wx/toplevel.h>

#include <algorithm>
#include <memory>

namespace win {

namespace {

// What the window manager puts beside the caption on the title bar: the icon and the buttons.
constexpr int kTitleBarExtras = 140;

// Notes the show event, which comes once the window is mapped.
struct ShowWatcher {
    bool shown = false;
    void OnShow(wxShowEvent& event)
    {
        shown = shown || event.IsShown();
        event.Skip();
    }
};

// Notes the paints of a window and of the windows in it, whoever handles them (each child
// paints on its own, and the frame of a window filled by its children may never be asked to).
class PaintWatcher : public wxEventFilter {
public:
    explicit PaintWatcher(const wxWindow& window) : m_window(window) { wxEvtHandler::AddFilter(this); }
    ~PaintWatcher() override { wxEvtHandler::RemoveFilter(this); }
    PaintWatcher(const PaintWatcher&) = delete;
    PaintWatcher& operator=(const PaintWatcher&) = delete;

    int FilterEvent(wxEvent& event) override
    {
        if (event.GetEventType() == wxEVT_PAINT) {
            for (const wxWindow* w = wxDynamicCast(event.GetEventObject(), wxWindow); w != nullptr;
                 w = w->IsTopLevel() ? nullptr : w->GetParent()) {
                m_painted = m_painted || w == &m_window;
            }
        }
        return Event_Skip;
    }
    bool Painted() const { return m_painted; }

private:
    const wxWindow& m_window;
    bool m_painted = false;
};

// Runs the active event loop, or one of our own when none runs yet (start-up), until done.
// A turn ends at least every 20 ms, so that a condition on the clock is seen.
template <typename Done> void RunLoopUntil(Done done)
{
    wxEventLoopBase* loop = wxEventLoopBase::GetActive();
    std::unique_ptr<wxEventLoop> ownLoop;
    std::unique_ptr<wxEventLoopActivator> activation;
    if (loop == nullptr) {
        ownLoop = std::make_unique<wxEventLoop>();
        activation = std::make_unique<wxEventLoopActivator>(ownLoop.get());
        loop = ownLoop.get();
    }
    while (!done()) loop->DispatchTimeout(20);
}

// Until the watcher saw a paint or guardMs have passed; then what was drawn goes out to the
// display now, not at the loop's next turn.
bool UntilPainted(wxWindow& window, const PaintWatcher& paints, int guardMs)
{
    wxStopWatch clock;
    RunLoopUntil([&] { return paints.Painted() || clock.Time() >= guardMs; });
    window.Update();
    return paints.Painted();
}

wxPoint CentreOf(const wxTopLevelWindow& window, const wxSize& size)
{
    const wxRect screen = wxDisplay(&window).GetClientArea();
    return wxPoint(screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2);
}

} // namespace

bool ShowOnScreen(wxTopLevelWindow& window, int guardMs)
{
    // Mapped, the window still reports a size of a few pixels until the window manager has
    // sized it: a box centred on it then, or a text scrolled in it, would land wrong. The
    // window manager may give less than was asked (a small screen), never a sliver of it.
    const wxSize asked = window.GetSize();
    const auto sized = [&window, asked] {
        const wxSize size = window.GetSize();
        return 2 * size.x >= asked.x && 2 * size.y >= asked.y;
    };
    ShowWatcher watcher;
    const PaintWatcher paints(window);
    window.Bind(wxEVT_SHOW, &ShowWatcher::OnShow, &watcher);
    window.Show();
    wxStopWatch clock;
    RunLoopUntil([&] { return (watcher.shown && sized()) || clock.Time() >= guardMs; });
    const bool onScreen = watcher.shown && sized();
    window.Unbind(wxEVT_SHOW, &ShowWatcher::OnShow, &watcher);
    // Painted once the window manager has mapped and stacked it.
    return UntilPainted(window, paints, guardMs) && onScreen;
}

void CentreOnScreenWhenShown(wxTopLevelWindow& window)
{
    // While the first show is held back the toolkit reports a wrong size: keep today's.
    const wxSize size = window.GetSize();
    window.Move(CentreOf(window, size));
    auto placed = std::make_shared<bool>(false);
    window.Bind(wxEVT_SHOW, [&window, size, placed](wxShowEvent& event) {
        event.Skip();
        if (!event.IsShown() || *placed) return;
        *placed = true;
        // The toolkit still believes in the position it asked for and would not ask again.
        const wxPoint centre = CentreOf(window, size);
        window.Move(centre + wxPoint(1, 0));
        window.Move(centre);
    });
}

void CentreWhenFramed(wxTopLevelWindow& window, int direction)
{
    window.Centre(wxBOTH | direction);
    // Until the window manager has told the toolkit the size of its frame, the toolkit measures
    // the window as its inside alone. That answer may come before or after the show has been
    // handled: centre once after each show, as soon as the frame is known.
    auto awaitingFrame = std::make_shared<bool>(false);
    const auto centreOnceFramed = [&window, direction, awaitingFrame] {
        if (!*awaitingFrame || !window.IsShown() || window.GetSize() == window.GetClientSize()) return;
        *awaitingFrame = false;
        window.Centre(wxBOTH | direction);
    };
    window.Bind(wxEVT_SHOW, [&window, awaitingFrame, centreOnceFramed](wxShowEvent& event) {
        event.Skip();
        *awaitingFrame = event.IsShown();
        if (*awaitingFrame) window.CallAfter(centreOnceFramed);
    });
    window.Bind(wxEVT_SIZE, [centreOnceFramed](wxSizeEvent& event) {
        event.Skip();
        centreOnceFramed();
    });
}

void WidenForCaptions(wxTopLevelWindow& window, std::initializer_list<wxString> captions)
{
    // Title bars set their caption in bold.
    wxClientDC measure(&window);
    measure.SetFont(window.GetFont().Bold());
    int width = 0;
    for (const wxString& caption : captions)
        width = std::max(width, measure.GetTextExtent(caption).GetWidth() + window.FromDIP(kTitleBarExtras));
    if (width <= window.GetSize().GetWidth()) return;
    // The width the window's layout asks for, not only the size it has now: the size set on a
    // window of a fixed size did not always outlast the window manager's framing of it.
    wxSizer* layout = window.GetSizer();
    if (layout == nullptr) {
        window.SetSize(width, window.GetSize().GetHeight());
        return;
    }
    layout->SetMinSize(wxSize(width - (window.GetSize().GetWidth() - window.GetClientSize().GetWidth()), -1));
    layout->SetSizeHints(&window);
}

bool WaitForPaint(wxWindow& window, int guardMs, int settleMs)
{
    const PaintWatcher paints(window);
    if (!UntilPainted(window, paints, guardMs)) return false;
    wxStopWatch clock;
    RunLoopUntil([&] { return clock.Time() >= settleMs; });
    window.Update();
    return true;
}

} // namespace win
