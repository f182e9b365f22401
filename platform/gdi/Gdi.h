#pragma once

// The drawing layer the system's pictures are made with: memory device contexts, bitmaps,
// plain, stretched and colour-keyed block copies, fonts and text, and image-file loading.
// It stands in for the Windows GDI, MSIMG32's TransparentBlt and GDI+ image loading, and
// keeps their handle-based shape (create / select / delete) so the drawing code reads as it
// was designed. Everything lives in memory: no display is needed. A program that shows a
// window draws into a memory context and copies its bitmap's pixels to the window
// (ReadPixelsRgb), or saves them (SavePng).
//
// Coordinates are pixels, x to the right and y down, origin at the top-left of the bitmap.
// Colours are COLORREF values laid out as on Windows (0x00BBGGRR), made with Rgb().
// Bitmaps are opaque 24-bit colour; a new bitmap is black.
// Text is UTF-8 (invalid bytes are drawn as replacement characters).

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace gdi {

class DeviceContext;
class Bitmap;
class Font;

using HDC = DeviceContext*;
using HBITMAP = Bitmap*;
using HFONT = Font*;
using COLORREF = std::uint32_t;

struct RECT
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;
};

struct SIZE
{
    int cx = 0;
    int cy = 0;
};

constexpr COLORREF Rgb(int red, int green, int blue)
{
    return static_cast<COLORREF>((red & 0xFF) | ((green & 0xFF) << 8) | ((blue & 0xFF) << 16));
}
constexpr int RedOf(COLORREF c) { return static_cast<int>(c & 0xFF); }
constexpr int GreenOf(COLORREF c) { return static_cast<int>((c >> 8) & 0xFF); }
constexpr int BlueOf(COLORREF c) { return static_cast<int>((c >> 16) & 0xFF); }

// GetPixel's answer outside the bitmap.
constexpr COLORREF CLR_INVALID = 0xFFFFFFFF;

// Stretch modes: HALFTONE filters (smooth scaling); the others pick the nearest pixel.
constexpr int BLACKONWHITE = 1;
constexpr int COLORONCOLOR = 3;
constexpr int HALFTONE = 4;

// Background modes for text.
constexpr int TRANSPARENT = 1;
constexpr int OPAQUE = 2;

// Font weights and the font-creation values the drawing code passes (kept for the record;
// outline fonts are always antialiased here).
constexpr int FW_NORMAL = 400;
constexpr int FW_SEMIBOLD = 600;
constexpr int FW_BOLD = 700;
constexpr unsigned ANSI_CHARSET = 0;
constexpr unsigned OUT_STROKE_PRECIS = 3;
constexpr unsigned CLIP_STROKE_PRECIS = 2;
constexpr unsigned ANTIALIASED_QUALITY = 4;
constexpr unsigned VARIABLE_PITCH_ROMAN = 0x12;

// --- Device contexts -------------------------------------------------------------------------

// A memory context. A new one holds a 1 x 1 black stock bitmap, black text, an opaque white
// text background, the BLACKONWHITE stretch mode and a stock font. The reference context only
// matters on Windows (colour depth); it may be null.
HDC CreateCompatibleDC(HDC reference);
// Deletes the context. Objects selected into it stay alive (they belong to the caller); a
// bitmap or font whose deletion was asked while selected is freed now.
bool DeleteDC(HDC dc);

// Selects a bitmap or font and returns the one selected before (null for a null argument or
// context). A bitmap can be selected into one context at a time: selecting it into a second
// one fails and returns null.
HBITMAP SelectObject(HDC dc, HBITMAP bitmap);
HFONT SelectObject(HDC dc, HFONT font);
HBITMAP GetCurrentBitmap(HDC dc);

int SetStretchBltMode(HDC dc, int mode);  // returns the previous mode, 0 for a null context
int GetStretchBltMode(HDC dc);
COLORREF SetTextColor(HDC dc, COLORREF color);  // returns the previous colour
COLORREF GetTextColor(HDC dc);
int SetBkMode(HDC dc, int mode);  // returns the previous mode
COLORREF SetBkColor(HDC dc, COLORREF color);

// --- Bitmaps ---------------------------------------------------------------------------------

// A black bitmap; null when a size is not positive.
HBITMAP CreateCompatibleBitmap(HDC reference, int width, int height);
HBITMAP CreateBitmap(int width, int height);
// A bitmap holding packed 8-bit R, G, B rows (width * 3 bytes each, no padding).
HBITMAP CreateBitmapFromRgb(int width, int height, const unsigned char* rgb);
// Frees the bitmap; while it is selected into a context it is freed when deselected.
bool DeleteObject(HBITMAP bitmap);
bool DeleteObject(HFONT font);
SIZE GetBitmapSize(HBITMAP bitmap);

// The bitmap's pixels as packed R, G, B rows (what wxImage takes); empty for a null bitmap.
std::vector<unsigned char> ReadPixelsRgb(HBITMAP bitmap);
// Writes the bitmap as a PNG file (through a temporary file and a rename).
bool SavePng(HBITMAP bitmap, const std::string& path);
// The bitmap selected into the context, as a PNG file.
bool SavePng(HDC dc, const std::string& path);

// Loads an image file of any format the loader knows (detected from the content); pixels that
// are partly or fully transparent come out mixed with the background colour. Null when the
// file is missing or cannot be decoded.
HBITMAP LoadImageFile(const std::string& path, COLORREF background);

// --- Drawing ---------------------------------------------------------------------------------

// Copies a w x h block from the source context at (sx, sy) to the destination at (x, y).
bool BitBlt(HDC destination, int x, int y, int w, int h, HDC source, int sx, int sy);
// Scales the source block (sx, sy, sw, sh) onto the destination block (x, y, w, h), filtered
// when the destination's stretch mode is HALFTONE. Sizes must be positive.
bool StretchBlt(HDC destination, int x, int y, int w, int h,
                HDC source, int sx, int sy, int sw, int sh);
// As StretchBlt, but source pixels of exactly the key colour are left out (the destination
// shows through). Scaled copies blend the edges of the kept pixels smoothly.
bool TransparentBlt(HDC destination, int x, int y, int w, int h,
                    HDC source, int sx, int sy, int sw, int sh, COLORREF key);
bool FillRect(HDC dc, const RECT& rect, COLORREF color);
// The pixel of the selected bitmap; CLR_INVALID outside it.
COLORREF GetPixel(HDC dc, int x, int y);

// --- Fonts and text --------------------------------------------------------------------------

// A font whose cell (ascent plus descent) is height pixels high. The face name is resolved
// by fontconfig ("Arial" gives a metric-compatible sans face). A height of 0 or less gives a
// font that measures and draws nothing. Width, escapement, orientation, character set,
// precisions, quality and pitch are accepted as on Windows and not used.
HFONT CreateFont(int height, int width, int escapement, int orientation, int weight,
                 bool italic, bool underline, bool strikeOut, unsigned charSet,
                 unsigned outPrecision, unsigned clipPrecision, unsigned quality,
                 unsigned pitchAndFamily, const std::string& faceName);
// The advance width and the cell height of the text in the selected font.
bool GetTextExtentPoint(HDC dc, const std::string& text, SIZE* size);
// Draws the text with the top-left corner of its cell at (x, y), in the text colour; in the
// OPAQUE mode the cell is first filled with the background colour.
bool TextOut(HDC dc, int x, int y, const std::string& text);

// --- Vector painting ------------------------------------------------------------------------

// Antialiased shapes, gradients and text on the bitmap selected into a context: what GDI+'s
// Graphics offers, for code that draws pictures rather than composing them (the picture
// generator). Coordinates are pixels of the bitmap; a pixel's centre lies at (x + 0.5, y + 0.5).
struct GradientStop
{
    double offset;  // 0 to 1 along the gradient
    COLORREF color;
    double alpha = 1.0;
};

class Painter
{
public:
    // Paints on the bitmap selected into dc when the painter is made (it must stay selected).
    explicit Painter(HDC dc);
    ~Painter();
    Painter(const Painter&) = delete;
    Painter& operator=(const Painter&) = delete;

    bool IsValid() const;

    // Transform, clip, source and line settings are saved and restored as a whole.
    void Save();
    void Restore();
    void Translate(double x, double y);
    void Scale(double sx, double sy);
    void Rotate(double radians);
    void SetAntialias(bool on);

    // The source used by the next Fill, Stroke or DrawText.
    void SetColor(COLORREF color, double alpha = 1.0);
    void SetLinearGradient(double x0, double y0, double x1, double y1, const std::vector<GradientStop>& stops);
    // From a circle of radius r0 at (fx, fy) to one of radius r1 at (cx, cy).
    void SetRadialGradient(double fx, double fy, double r0, double cx, double cy, double r1,
                           const std::vector<GradientStop>& stops);

    void NewPath();
    void MoveTo(double x, double y);
    void LineTo(double x, double y);
    void CurveTo(double x1, double y1, double x2, double y2, double x3, double y3);
    void ClosePath();
    void Rectangle(double x, double y, double w, double h);
    void RoundedRectangle(double x, double y, double w, double h, double radius);
    void Ellipse(double cx, double cy, double rx, double ry);

    // Fill and Stroke consume the path; the Preserve forms keep it.
    void Fill();
    void FillPreserve();
    void Stroke(double width);
    void StrokePreserve(double width);
    void SetRoundCaps(bool round);
    // Intersects the clip with the path (and consumes it).
    void Clip();
    void ResetClip();

    // A line of text in the current source, its cell height in pixels; (x, y) is the cell's
    // top-left corner, or its centre when centred is set.
    void DrawText(double x, double y, const std::string& text, const std::string& faceName, double height,
                  int weight, bool centred);
    SIZE MeasureText(const std::string& text, const std::string& faceName, double height, int weight);

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

// --- Owning handles for code that keeps GDI objects ------------------------------------------

struct DcDeleter { void operator()(DeviceContext* dc) const { DeleteDC(dc); } };
struct BitmapDeleter { void operator()(Bitmap* bitmap) const { DeleteObject(bitmap); } };
struct FontDeleter { void operator()(Font* font) const { DeleteObject(font); } };
using UniqueDC = std::unique_ptr<DeviceContext, DcDeleter>;
using UniqueBitmap = std::unique_ptr<Bitmap, BitmapDeleter>;
using UniqueFont = std::unique_ptr<Font, FontDeleter>;

// Selects an object for a scope and puts the previous one back at its end.
template <typename Handle>
class ScopedSelect
{
public:
    ScopedSelect(HDC dc, Handle object) : dc_(dc), previous_(SelectObject(dc, object)) {}
    ~ScopedSelect()
    {
        if (previous_ != nullptr)
            SelectObject(dc_, previous_);
    }
    ScopedSelect(const ScopedSelect&) = delete;
    ScopedSelect& operator=(const ScopedSelect&) = delete;

private:
    HDC dc_;
    Handle previous_;
};

}  // namespace gdi
