#pragma once

// The objects behind the handles of Gdi.h, shared by the sources of this folder only.

#include "platform/gdi/Gdi.h"

#include <cairo.h>
#include <pango/pango.h>

namespace gdi {

class Bitmap
{
public:
    Bitmap(int width, int height);
    ~Bitmap();
    Bitmap(const Bitmap&) = delete;
    Bitmap& operator=(const Bitmap&) = delete;

    bool IsValid() const { return surface != nullptr; }

    cairo_surface_t* surface = nullptr;  // CAIRO_FORMAT_RGB24
    int width = 0;
    int height = 0;
    DeviceContext* selectedInto = nullptr;
    bool deletePending = false;
    bool isStock = false;  // a context's own default bitmap: never deleted through a handle
};

class Font
{
public:
    Font(int cellHeight, int weight, bool italic, const std::string& faceName);
    ~Font();
    Font(const Font&) = delete;
    Font& operator=(const Font&) = delete;

    bool DrawsNothing() const { return description == nullptr; }

    PangoFontDescription* description = nullptr;  // null for a font of no height
    int cellHeight = 0;
    double ascent = 0.0;  // pixels from the top of the cell to the baseline
    bool underline = false;
    bool strikeOut = false;
    int selectionCount = 0;
    bool deletePending = false;
    bool isStock = false;  // a context's own default font: never deleted through a handle
};

class DeviceContext
{
public:
    DeviceContext();
    ~DeviceContext();
    DeviceContext(const DeviceContext&) = delete;
    DeviceContext& operator=(const DeviceContext&) = delete;

    Bitmap* bitmap = nullptr;  // never null while the context lives
    Font* font = nullptr;      // never null while the context lives
    COLORREF textColor = Rgb(0, 0, 0);
    COLORREF bkColor = Rgb(255, 255, 255);
    int bkMode = OPAQUE;
    int stretchMode = BLACKONWHITE;

    Bitmap stockBitmap{1, 1};
    Font stockFont{16, FW_NORMAL, false, "Sans"};
};

// Text in a font: its advance width, and drawn with its cell's top-left at (x, y) in the
// context's current source.
int TextAdvance(const Font& font, const std::string& text);
void ShowText(cairo_t* cr, const Font& font, double x, double y, const std::string& text);

// Deletes the bitmap or font now when nothing holds it any more and its deletion was asked.
void ReleaseIfPending(Bitmap* bitmap);
void ReleaseIfPending(Font* font);

}  // namespace gdi
