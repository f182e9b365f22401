#pragma once
// The timeline's zoom steps, on the player's samples per pixel and the timeline picture.
// Neither touches a window: the frame refreshes what shows the picture after a change.

namespace editor {

// Halves the samples per pixel; false (nothing changed) once half would be 50 or less, so the
// finest zoom reached from 300 is 75.
bool ZoomIn();

enum class ZoomOutResult {
    Zoomed,
    Collision,  // labels would overlap: zoom unchanged, label boxes measured again at it
    AtLimit,    // doubling would overflow: nothing changed
};
// Doubles the samples per pixel unless chord names or verse marks would overlap at the new zoom.
ZoomOutResult ZoomOut();

} // namespace editor
