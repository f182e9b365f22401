#pragma once

#include "platform/gdi/Gdi.h"

// Colours of texts and colour keys of transparent pictures. Any value outside the list
// (a stored 7, say) stands for black.
enum EColor : int
{
    COLOR_BLUE = 0,
    COLOR_RED = 1,
    COLOR_WHITE = 2,
    COLOR_BLACK = 3,
};

// The colour an EColor stands for: blue 0,0,255; red 255,0,0; white 255,255,255; else black.
gdi::COLORREF ColorRefOf(EColor color);
