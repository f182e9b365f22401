#pragma once
// The pictures of the editor's dialogs, drawn in code: the about picture (250 x 250), the
// wizard's side picture (164 x 314) and the four fretboard orientations (65 x 48 for the
// standard ones, 66 x 50 for the front ones). Drawn into images, so they need no display.

#include <wx/image.h>

class EditorPictures {
public:
    static wxImage About();
    static wxImage Wizard();
    // position: an EFretboardPosition (0 front, 1 standard, 2 front reversed, 3 standard reversed).
    static wxImage Fretboard(int position);
};
