// Contexts, bitmaps, block copies and pixel access on cairo image surfaces.

#include "platform/gdi/GdiObjects.h"

#include <cstdio>
#include <cstring>
#include <sys/stat.h>
#include <unistd.h>

namespace gdi {

namespace {

// Returns row y as 32-bit pixels by stepping stride bytes per row; callers flush before reading
// and mark the surface dirty after writing.
std::uint32_t* Row(cairo_surface_t* surface, int y)
{
    unsigned char* data = cairo_image_surface_get_data(surface);
    return reinterpret_cast<std::uint32_t*>(data + static_cast<size_t>(y) * cairo_image_surface_get_stride(surface));
}

// Surface pixels are 0x00RRGGBB; COLORREF is 0x00BBGGRR.
std::uint32_t PixelOf(COLORREF color)
{
    // Swaps red and blue: Rgb(0x12, 0x34, 0x56) is 0x00563412 and becomes surface pixel
    // 0x00123456.
    return (static_cast<std::uint32_t>(RedOf(color)) << 16) | (static_cast<std::uint32_t>(GreenOf(color)) << 8) |
           static_cast<std::uint32_t>(BlueOf(color));
}

COLORREF ColorOf(std::uint32_t pixel)
{
    // The inverse of PixelOf; the pixel's top byte is dropped.
    return Rgb((pixel >> 16) & 0xFF, (pixel >> 8) & 0xFF, pixel & 0xFF);
}

bool Usable(HDC dc)
{
    // A context can draw only when its selected bitmap holds a surface; a Bitmap whose creation
    // failed has none.
    return dc != nullptr && dc->bitmap != nullptr && dc->bitmap->IsValid();
}

// A copy of a block of the source, so that a context can be copied onto itself.
cairo_surface_t* CopyBlock(cairo_surface_t* source, int sx, int sy, int sw, int sh)
{
    cairo_surface_t* copy = cairo_image_surface_create(CAIRO_FORMAT_RGB24, sw, sh);
    cairo_t* cr = cairo_create(copy);
    // The offset (-sx, -sy) puts source pixel (sx, sy) at (0, 0) of the copy, and SOURCE replaces
    // rather than blends.
    cairo_set_source_surface(cr, source, -sx, -sy);
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_paint(cr);
    cairo_destroy(cr);
    return copy;
}

// Paints a sw x sh source block (at sx, sy of the source surface) onto the destination block.
void PaintBlock(HDC destination, int x, int y, int w, int h, cairo_surface_t* source, int sx, int sy, int sw,
                int sh, bool filtered, cairo_operator_t op)
{
    // Clipped to the destination block, then scaled so the sw x sh source covers w x h: a 10 x 10
    // block drawn at 20 x 5 scales by 2 across and 0.5 down.
    cairo_t* cr = cairo_create(destination->bitmap->surface);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(w) / sw, static_cast<double>(h) / sh);
    cairo_set_source_surface(cr, source, -sx, -sy);
    cairo_pattern_t* pattern = cairo_get_source(cr);
    // A 1:1 copy is never filtered, so its pixels stay exact; otherwise filtering applies only
    // when the caller asks for it.
    const bool identity = (w == sw && h == sh);
    cairo_pattern_set_filter(pattern, filtered && !identity ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // PAD repeats the edge pixels beyond the block, so filtered scaling near the border samples
    // them instead of transparency.
    cairo_pattern_set_extend(pattern, CAIRO_EXTEND_PAD);
    cairo_set_operator(cr, op);
    cairo_paint(cr);
    cairo_destroy(cr);
}

bool ValidBlocks(HDC destination, int w, int h, HDC source, int sw, int sh)
{
    // Both contexts must be drawable and every size positive; BitBlt passes its own w and h as the
    // source size.
    return Usable(destination) && Usable(source) && w > 0 && h > 0 && sw > 0 && sh > 0;
}

}  // namespace

// --- Objects ---------------------------------------------------------------------------------

Bitmap::Bitmap(int w, int h)
{
    // A non-positive size or a failed surface leaves the bitmap without a surface, and
    // CreateBitmap then returns null.
    if (w <= 0 || h <= 0)
        return;
    cairo_surface_t* created = cairo_image_surface_create(CAIRO_FORMAT_RGB24, w, h);
    if (cairo_surface_status(created) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(created);
        return;
    }
    surface = created;
    width = w;
    height = h;
}

Bitmap::~Bitmap()
{
    if (surface != nullptr)
        cairo_surface_destroy(surface);
}

// Starts with its own stock bitmap and font selected; selectedInto and a selectionCount of 1
// record that selection, which DeleteDC undoes.
DeviceContext::DeviceContext()
{
    stockBitmap.isStock = true;
    stockFont.isStock = true;
    bitmap = &stockBitmap;
    bitmap->selectedInto = this;
    font = &stockFont;
    font->selectionCount = 1;
}

DeviceContext::~DeviceContext() = default;

// Frees a bitmap only when its deletion was asked, no context holds it and it is not stock;
// DeleteObject and DeleteDC both call it, so whichever comes last frees it.
void ReleaseIfPending(Bitmap* bitmap)
{
    if (bitmap != nullptr && bitmap->deletePending && bitmap->selectedInto == nullptr && !bitmap->isStock)
        delete bitmap;
}

HDC CreateCompatibleDC(HDC)
{
    return new DeviceContext();
}

bool DeleteDC(HDC dc)
{
    if (dc == nullptr)
        return false;
    // The stock objects die with the context; what the caller selected outlives it.
    Bitmap* bitmap = dc->bitmap->isStock ? nullptr : dc->bitmap;
    Font* font = dc->font->isStock ? nullptr : dc->font;
    // Deselecting before the delete lets ReleaseIfPending see the objects as free; their pointers
    // were taken first because dc is gone afterwards.
    dc->bitmap->selectedInto = nullptr;
    --dc->font->selectionCount;
    delete dc;
    ReleaseIfPending(bitmap);
    ReleaseIfPending(font);
    return true;
}

HBITMAP SelectObject(HDC dc, HBITMAP bitmap)
{
    // A bitmap already marked for deletion can't be selected again.
    if (dc == nullptr || bitmap == nullptr || bitmap->deletePending)
        return nullptr;
    // Selecting a bitmap into the context that already holds it is allowed; one held by another
    // context gets null.
    if (bitmap->selectedInto != nullptr && bitmap->selectedInto != dc)
        return nullptr;
    // A stock bitmap belongs to its own context.
    if (bitmap->isStock && bitmap != &dc->stockBitmap)
        return nullptr;
    // Returns the previous bitmap, possibly the stock one, so a caller can select it back as
    // ScopedSelect does.
    Bitmap* previous = dc->bitmap;
    previous->selectedInto = nullptr;
    dc->bitmap = bitmap;
    bitmap->selectedInto = dc;
    return previous;
}

HBITMAP GetCurrentBitmap(HDC dc)
{
    return dc == nullptr ? nullptr : dc->bitmap;
}

int SetStretchBltMode(HDC dc, int mode)
{
    if (dc == nullptr)
        return 0;
    const int previous = dc->stretchMode;
    dc->stretchMode = mode;
    return previous;
}

int GetStretchBltMode(HDC dc)
{
    return dc == nullptr ? 0 : dc->stretchMode;
}

COLORREF SetTextColor(HDC dc, COLORREF color)
{
    if (dc == nullptr)
        return CLR_INVALID;
    const COLORREF previous = dc->textColor;
    dc->textColor = color;
    return previous;
}

COLORREF GetTextColor(HDC dc)
{
    return dc == nullptr ? CLR_INVALID : dc->textColor;
}

int SetBkMode(HDC dc, int mode)
{
    if (dc == nullptr)
        return 0;
    const int previous = dc->bkMode;
    dc->bkMode = mode;
    return previous;
}

COLORREF SetBkColor(HDC dc, COLORREF color)
{
    if (dc == nullptr)
        return CLR_INVALID;
    const COLORREF previous = dc->bkColor;
    dc->bkColor = color;
    return previous;
}

// --- Bitmaps ---------------------------------------------------------------------------------

HBITMAP CreateCompatibleBitmap(HDC, int width, int height)
{
    // The reference context is ignored; every bitmap here has the same 24-bit layout.
    return CreateBitmap(width, height);
}

HBITMAP CreateBitmap(int width, int height)
{
    auto bitmap = std::make_unique<Bitmap>(width, height);
    // The unique_ptr frees a bitmap whose surface could not be made; only a valid one goes to the
    // caller.
    return bitmap->IsValid() ? bitmap.release() : nullptr;
}

HBITMAP CreateBitmapFromRgb(int width, int height, const unsigned char* rgb)
{
    if (rgb == nullptr)
        return nullptr;
    Bitmap* bitmap = CreateBitmap(width, height);
    if (bitmap == nullptr)
        return nullptr;
    // The surface's memory is written directly, so it is flushed first and marked dirty afterwards
    // for cairo to see the new pixels.
    cairo_surface_flush(bitmap->surface);
    for (int y = 0; y < height; ++y)
    {
        std::uint32_t* row = Row(bitmap->surface, y);
        // Input rows are packed with no padding, so row y starts at y * width * 3: byte 60 for y =
        // 2 and width 10, while surface rows step by the stride.
        const unsigned char* in = rgb + static_cast<size_t>(y) * width * 3;
        for (int x = 0; x < width; ++x, in += 3)
            row[x] = (static_cast<std::uint32_t>(in[0]) << 16) | (static_cast<std::uint32_t>(in[1]) << 8) | in[2];
    }
    cairo_surface_mark_dirty(bitmap->surface);
    return bitmap;
}

bool DeleteObject(HBITMAP bitmap)
{
    // A null, a stock object or one already marked returns false, so a second delete of the same
    // bitmap is refused.
    if (bitmap == nullptr || bitmap->isStock || bitmap->deletePending)
        return false;
    // While the bitmap is still selected it stays alive; DeleteDC later frees it through
    // ReleaseIfPending.
    bitmap->deletePending = true;
    ReleaseIfPending(bitmap);
    return true;
}

SIZE GetBitmapSize(HBITMAP bitmap)
{
    SIZE size;
    if (bitmap != nullptr)
    {
        size.cx = bitmap->width;
        size.cy = bitmap->height;
    }
    return size;
}

std::vector<unsigned char> ReadPixelsRgb(HBITMAP bitmap)
{
    std::vector<unsigned char> rgb;
    if (bitmap == nullptr || !bitmap->IsValid())
        return rgb;
    cairo_surface_flush(bitmap->surface);
    // Three bytes per pixel, red first: surface pixel 0x00123456 becomes the bytes 0x12, 0x34,
    // 0x56.
    rgb.resize(static_cast<size_t>(bitmap->width) * bitmap->height * 3);
    unsigned char* out = rgb.data();
    for (int y = 0; y < bitmap->height; ++y)
    {
        const std::uint32_t* row = Row(bitmap->surface, y);
        for (int x = 0; x < bitmap->width; ++x)
        {
            *out++ = static_cast<unsigned char>(row[x] >> 16);
            *out++ = static_cast<unsigned char>(row[x] >> 8);
            *out++ = static_cast<unsigned char>(row[x]);
        }
    }
    return rgb;
}

bool SavePng(HBITMAP bitmap, const std::string& path)
{
    if (bitmap == nullptr || !bitmap->IsValid() || path.empty())
        return false;
    // Written next to the target and renamed, so a failed write never leaves half a file.
    std::string temp = path + ".XXXXXX";
    // mkstemp replaces the six X's with a unique name and opens the file, so two saves to one path
    // never share a temporary file.
    const int fd = mkstemp(temp.data());
    if (fd < 0)
        return false;
    // mkstemp makes the file private; a picture is as readable as any new file.
    const mode_t mask = umask(0);
    umask(mask);
    fchmod(fd, 0666 & ~mask);
    close(fd);
    cairo_surface_flush(bitmap->surface);
    // The descriptor is closed and cairo reopens the file by name; if the write or the rename
    // fails, the temporary file is removed and the target stays as it was.
    if (cairo_surface_write_to_png(bitmap->surface, temp.c_str()) != CAIRO_STATUS_SUCCESS ||
        std::rename(temp.c_str(), path.c_str()) != 0)
    {
        std::remove(temp.c_str());
        return false;
    }
    return true;
}

bool SavePng(HDC dc, const std::string& path)
{
    return dc != nullptr && SavePng(dc->bitmap, path);
}

// --- Drawing ---------------------------------------------------------------------------------

bool BitBlt(HDC destination, int x, int y, int w, int h, HDC source, int sx, int sy)
{
    if (!ValidBlocks(destination, w, h, source, w, h))
        return false;
    // Copying within one context goes through a separate copy, so overlapping blocks read the
    // pixels as they were before the copy.
    if (source == destination)
    {
        cairo_surface_t* copy = CopyBlock(source->bitmap->surface, sx, sy, w, h);
        PaintBlock(destination, x, y, w, h, copy, 0, 0, w, h, false, CAIRO_OPERATOR_SOURCE);
        cairo_surface_destroy(copy);
        return true;
    }
    PaintBlock(destination, x, y, w, h, source->bitmap->surface, sx, sy, w, h, false, CAIRO_OPERATOR_SOURCE);
    return true;
}

bool StretchBlt(HDC destination, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh)
{
    if (!ValidBlocks(destination, w, h, source, sw, sh))
        return false;
    const bool filtered = destination->stretchMode == HALFTONE;
    // The source block is copied on its own first, so filtering and PAD at its edge use the
    // block's edge pixels, not pixels beyond it in the source.
    cairo_surface_t* block = CopyBlock(source->bitmap->surface, sx, sy, sw, sh);
    PaintBlock(destination, x, y, w, h, block, 0, 0, sw, sh, filtered, CAIRO_OPERATOR_SOURCE);
    cairo_surface_destroy(block);
    return true;
}

bool TransparentBlt(HDC destination, int x, int y, int w, int h, HDC source, int sx, int sy, int sw, int sh,
                    COLORREF key)
{
    if (!ValidBlocks(destination, w, h, source, sw, sh))
        return false;
    // The kept pixels become an opaque layer and the key pixels a hole, so a scaled copy
    // blends the edges of the shape with what lies below instead of with the key colour.
    cairo_surface_t* layer = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, sw, sh);
    if (cairo_surface_status(layer) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(layer);
        return false;
    }
    cairo_surface_t* from = source->bitmap->surface;
    cairo_surface_flush(from);
    cairo_surface_flush(layer);
    // Both sides of the comparison have their top byte cleared: PixelOf never sets it, and each
    // source pixel is masked.
    const std::uint32_t keyPixel = PixelOf(key);
    const int fromWidth = source->bitmap->width;
    const int fromHeight = source->bitmap->height;
    for (int row = 0; row < sh; ++row)
    {
        std::uint32_t* out = Row(layer, row);
        const int fy = sy + row;
        for (int column = 0; column < sw; ++column)
        {
            const int fx = sx + column;
            // Source positions outside the source bitmap become holes, like key pixels, so a block
            // reaching past the edge draws nothing there.
            if (fx < 0 || fy < 0 || fx >= fromWidth || fy >= fromHeight)
            {
                out[column] = 0;
                continue;
            }
            const std::uint32_t pixel = Row(from, fy)[fx] & 0x00FFFFFF;
            // Kept pixels get full alpha; a key pixel becomes 0. ARGB32 is premultiplied, so 0 is
            // fully transparent and opaque pixels need no scaling.
            out[column] = pixel == keyPixel ? 0 : (0xFF000000 | pixel);
        }
    }
    cairo_surface_mark_dirty(layer);
    const bool filtered = destination->stretchMode == HALFTONE;
    cairo_t* cr = cairo_create(destination->bitmap->surface);
    cairo_rectangle(cr, x, y, w, h);
    cairo_clip(cr);
    cairo_translate(cr, x, y);
    cairo_scale(cr, static_cast<double>(w) / sw, static_cast<double>(h) / sh);
    cairo_set_source_surface(cr, layer, 0, 0);
    const bool identity = (w == sw && h == sh);
    cairo_pattern_set_filter(cairo_get_source(cr), filtered && !identity ? CAIRO_FILTER_GOOD : CAIRO_FILTER_NEAREST);
    // OVER lets the holes show the destination and blends the partial alpha that scaled edges get.
    cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
    cairo_paint(cr);
    cairo_destroy(cr);
    cairo_surface_destroy(layer);
    return true;
}

bool FillRect(HDC dc, const RECT& rect, COLORREF color)
{
    if (!Usable(dc))
        return false;
    // An empty or inverted rectangle draws nothing but still succeeds; right and bottom are
    // exclusive, so {0, 0, 4, 3} fills 4 x 3 pixels.
    if (rect.right <= rect.left || rect.bottom <= rect.top)
        return true;
    cairo_t* cr = cairo_create(dc->bitmap->surface);
    cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
    cairo_rectangle(cr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top);
    // SOURCE writes the colour instead of blending it with what is there.
    cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
    cairo_fill(cr);
    cairo_destroy(cr);
    return true;
}

COLORREF GetPixel(HDC dc, int x, int y)
{
    // Checked against the selected bitmap, with width and height exclusive: x equal to width is
    // already outside.
    if (!Usable(dc) || x < 0 || y < 0 || x >= dc->bitmap->width || y >= dc->bitmap->height)
        return CLR_INVALID;
    // Flushed so drawing that cairo still holds is in memory before the pixel is read.
    cairo_surface_flush(dc->bitmap->surface);
    return ColorOf(Row(dc->bitmap->surface, y)[x]);
}

}  // namespace gdi
