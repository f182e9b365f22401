#pragma once
// A top-level window's first show under a window manager. The toolkit holds that show back
// until the window manager has said how large the window's frame is; meanwhile a box shown
// next is mapped first and ends up below the window, and the position set before showing is
// lost (the window lands where the window manager puts it). Once mapped, the window is a few
// pixels large until the window manager sizes it.

class wxTopLevelWindow;

namespace win {

// Shows the window and lets the event loop run until it is on the screen at its size, so that
// a box shown next stands above it, centred on it.
void ShowOnScreen(wxTopLevelWindow& window);

// Centres the window on the screen now and once more when it comes on the screen, keeping the
// size it has now. Call it before the window is first shown.
void CentreOnScreenWhenShown(wxTopLevelWindow& window);

} // namespace win
