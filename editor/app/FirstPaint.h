#pragma once
// Waiting, before the main loop runs, until a window has been painted once. A window is painted
// only after the window manager has mapped and stacked its frame, so a box opened afterwards
// stands in front of that frame instead of being covered by it when it comes up.

class wxWindow;

namespace editor {

// Runs the event loop until the window has received its first paint, or guardMs have passed
// (a frame kept off the screen is never painted); true when it was painted.
bool WaitForFirstPaint(wxWindow& window, int guardMs);

} // namespace editor
