#include "platform/wxhooks/WindowOnScreen.h"

#include <wx/display.h>
#include <wx/evtloop.h>
#include <wx/toplevel.h>

#include <memory>

namespace win {

namespace {

// Notes the show event, which comes once the window is mapped.
struct ShowWatcher {
    bool shown = false;
    void OnShow(wxShowEvent& event)
    {
        shown = shown || event.IsShown();
        event.Skip();
    }
};

// Runs the active event loop, or one of our own when none runs yet (start-up), until done.
template <typename Done> void RunLoopUntil(Done done)
{
    if (wxEventLoopBase* active = wxEventLoopBase::GetActive()) {
        while (!done()) active->Dispatch();
        return;
    }
    wxEventLoop loop;
    wxEventLoopActivator activate(&loop);
    while (!done()) loop.Dispatch();
}

wxPoint CentreOf(const wxTopLevelWindow& window, const wxSize& size)
{
    const wxRect screen = wxDisplay(&window).GetClientArea();
    return wxPoint(screen.x + (screen.width - size.x) / 2, screen.y + (screen.height - size.y) / 2);
}

} // namespace

void ShowOnScreen(wxTopLevelWindow& window)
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
    window.Bind(wxEVT_SHOW, &ShowWatcher::OnShow, &watcher);
    window.Show();
    RunLoopUntil([&] { return watcher.shown && sized(); });
    window.Unbind(wxEVT_SHOW, &ShowWatcher::OnShow, &watcher);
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

} // namespace win
