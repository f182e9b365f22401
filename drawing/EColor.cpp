/*
 * Maps an EColor to its GDI colour with a switch; COLOR_BLACK and any unlisted value fall to the
 * default black.
 */
#include "drawing/EColor.h"

gdi::COLORREF ColorRefOf(EColor color)
{
    switch (color)
    {
    case COLOR_BLUE:
        return gdi::Rgb(0, 0, 255);
    case COLOR_RED:
        return gdi::Rgb(255, 0, 0);
    case COLOR_WHITE:
        return gdi::Rgb(255, 255, 255);
    default:
        return gdi::Rgb(0, 0, 0);
    }
}
