#pragma once
// The window the player lends a visualisation (HWND in the effect interfaces). The player owns
// it: the pointer handed to IWMPEffects2::Create stays valid until the player calls Destroy
// (or SetCore(nullptr)), and the effect never deletes it.

#include "platform/gdi/Gdi.h"

namespace wmp {

class Window {
public:
    virtual ~Window() = default;
    // A device context with a bitmap of the client size selected. What the caller draws there
    // shows in the window after ReleaseDC. Null when no context can be made.
    virtual gdi::HDC GetDC() = 0;
    // Shows and frees a context obtained from GetDC.
    virtual void ReleaseDC(gdi::HDC dc) = 0;
    // The drawing area, with left and top 0.
    virtual gdi::RECT GetClientRect() const = 0;
};

} // namespace wmp

using HWND = wmp::Window*;
