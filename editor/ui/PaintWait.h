#pragma once
// Letting the event loop run until a window has been painted, for the moments when what comes
// next must find the window on the screen: a box raised at start-up stands in front of the main
// frame only once the window manager has mapped and stacked the frame (it is painted only then),
// and a dialog must show its last state before the window stops answering for a while.

class wxWindow;

namespace editor {

// Runs the event loop (one of its own when none runs yet) until the window's next paint, or
// until guardMs have passed (a window kept off the screen is never painted); once painted, for
// settleMs more (the toolkit fades some changes in over a few frames). What was drawn is then
// sent to the display. True when the window was painted.
bool WaitForPaint(wxWindow& window, int guardMs, int settleMs = 0);

} // namespace editor
