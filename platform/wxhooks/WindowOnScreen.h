#pragma once
// A window on the screen before what follows. The toolkit holds a top-level window's first
// show back until the window manager has said how large the window's frame is; meanwhile a box
// shown next is mapped first and ends up below the window, and the position set before showing
// is lost (the window lands where the window manager puts it); once mapped, the window is a few
// pixels large until the window manager sizes it. And a window draws what it shows only from
// the event loop: one whose caller holds up the loop next shows its old state.

#include <initializer_list>

#include <wx/string.h>

class wxTopLevelWindow;
class wxWindow;

namespace win {

// Shows the window and lets the event loop run until it is on the screen at its size and has
// been painted, so that a box shown next stands above it, centred on it, in front of what it
// shows. Each of the two waits lasts guardMs at most (a window manager that never maps or sizes
// the window, a window kept off the screen); true when the window came on the screen in time.
bool ShowOnScreen(wxTopLevelWindow& window, int guardMs = 10000);

// Centres the window on the screen now and once more when it comes on the screen, keeping the
// size it has now. Call it before the window is first shown.
void CentreOnScreenWhenShown(wxTopLevelWindow& window);

// Centres the window now (on the screen when direction holds wxCENTRE_ON_SCREEN, else on its
// parent) and again each time it comes on the screen, once the window manager has framed it:
// until then the toolkit measures a dialog without its frame, and one centred by that measure
// stands half a title bar too low.
void CentreWhenFramed(wxTopLevelWindow& window, int direction);

// Widens the window, keeping its height, so that the window manager has room on its title bar
// for the whole of each caption beside the icon and buttons it puts there (it cuts a longer one
// short in its middle, "Visuali…ressão"); never narrows it. A window whose caption changes is
// given all of them, and keeps one width. Call it once the window's layout (its sizer) is set:
// the layout is given that width, so that the window keeps it however it is framed.
void WidenForCaptions(wxTopLevelWindow& window, std::initializer_list<wxString> captions);

// Lets the event loop run until the window (or a window in it) has been painted again, after a
// change the caller asked to be drawn, or until guardMs have passed (a window kept off the
// screen is never painted); once painted, for settleMs more (the toolkit fades some changes in
// over a few frames). What was drawn is then sent to the display. True when it was painted.
bool WaitForPaint(wxWindow& window, int guardMs, int settleMs = 0);

} // namespace win
