// The toolkit page canvas on cairo: bitmaps through their image surface, PDF pages through a
// cairo PDF surface scaled from pixels to points.

#include "platform/gdi/GdiCanvas.h"

#include <algorithm>
#include <cairo-pdf.h>
#include <cstdio>
#include <filesystem>

#include "platform/gdi/GdiObjects.h"

namespace gdi {

namespace {

// Implements the toolkit page canvas with cairo, drawing on a memory context's bitmap surface, on
// a borrowed cairo context fitted to a page size, or on the pages of a PDF file. Each Canvas keeps
// its pen, brush and font in an Impl beside the cairo context, and the drawing calls read them
// when they run, so setters affect only later calls. A canvas whose context is null stays invalid,
// and each drawing method returns at once. A PdfDocument owns one Canvas for its pages, advances
// them with cairo_show_page, and only Close moves the finished temporary file onto its path.
void SetSource(cairo_t* cr, COLORREF color)
{
    cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
}

}  // namespace

struct Canvas::Impl
{
    explicit Impl(cairo_t* context, bool borrowed = false) : cr(context), borrowed(borrowed) {}
    // Restores a borrowed context's saved state before dropping this canvas's reference, so the
    // owner gets its transform back; an invalid canvas has nothing to release.
    ~Impl()
    {
        if (cr == nullptr)
            return;
        if (borrowed)
            cairo_restore(cr);
        cairo_destroy(cr);
    }

    // Fills the current path with the brush (while solid) and strokes it with the pen.
    void FillAndStroke()
    {
        if (brushSolid)
        {
            SetSource(cr, brushColor);
            // fill_preserve keeps the path so the stroke below outlines the same shape.
            cairo_fill_preserve(cr);
        }
        // SetPen keeps penWidth at 1 or more, so the outline is always drawn; thinnestPen widens
        // it on a scaled canvas so it covers at least one device pixel.
        if (penWidth > 0)
        {
            SetSource(cr, penColor);
            cairo_set_line_width(cr, std::max<double>(penWidth, thinnestPen));
            cairo_stroke(cr);
        }
        // Clears the path whether or not either step ran, so the next shape starts empty.
        cairo_new_path(cr);
    }

    cairo_t* cr;
    bool borrowed;  // someone else's context: its state is saved and restored
    // Zero except on Scaled canvases, where it is one device pixel expressed in page units.
    double thinnestPen = 0;  // in page pixels
    // A font of height 0, which draws and measures nothing until SetFont is called.
    std::unique_ptr<Font> font = std::make_unique<Font>(0, FW_NORMAL, false, "");
    int penWidth = 1;
    COLORREF penColor = Rgb(0, 0, 0);
    COLORREF brushColor = Rgb(255, 255, 255);
    bool brushSolid = true;
};

// Makes its own context on the bitmap's surface, not borrowed; a null context, a missing bitmap or
// an invalid bitmap gives an invalid canvas.
Canvas::Canvas(HDC dc)
    : impl_(std::make_unique<Impl>(dc != nullptr && dc->bitmap != nullptr && dc->bitmap->IsValid()
                                       ? cairo_create(dc->bitmap->surface)
                                       : nullptr))
{
}

Canvas::Canvas(std::unique_ptr<Impl> impl) : impl_(std::move(impl)) {}

std::unique_ptr<Canvas> Canvas::OnContext(void* cairoContext, int pageWidth, int pageHeight)
{
    auto* cr = static_cast<cairo_t*>(cairoContext);
    // A failed context or an empty page yields an invalid canvas rather than null, so callers can
    // always test IsValid.
    if (cr == nullptr || cairo_status(cr) != CAIRO_STATUS_SUCCESS || pageWidth <= 0 || pageHeight <= 0)
        return std::unique_ptr<Canvas>(new Canvas(std::make_unique<Impl>(nullptr)));
    // Both the reference and the saved state are undone by Impl's destructor.
    cairo_reference(cr);
    cairo_save(cr);
    double left = 0, top = 0, right = 0, bottom = 0;
    cairo_clip_extents(cr, &left, &top, &right, &bottom);
    // Fits the page by the tighter axis, then centres the spare space. Example: clip 600 x 800,
    // page 1200 x 1200: scale min(0.5, 0.667) = 0.5, the page covers 600 x 600 and is shifted 0
    // across and (800 - 600) / 2 = 100 down.
    const double scale = std::min((right - left) / pageWidth, (bottom - top) / pageHeight);
    cairo_translate(cr, left + ((right - left) - pageWidth * scale) / 2, top + ((bottom - top) - pageHeight * scale) / 2);
    cairo_scale(cr, scale, scale);
    return std::unique_ptr<Canvas>(new Canvas(std::make_unique<Impl>(cr, true)));
}

std::unique_ptr<Canvas> Canvas::Scaled(HDC dc, int pageWidth, int pageHeight)
{
    if (dc == nullptr || dc->bitmap == nullptr || !dc->bitmap->IsValid())
        return std::unique_ptr<Canvas>(new Canvas(std::make_unique<Impl>(nullptr)));
    cairo_t* cr = cairo_create(dc->bitmap->surface);
    std::unique_ptr<Canvas> canvas = OnContext(cr, pageWidth, pageHeight);
    cairo_destroy(cr);  // the canvas holds its own reference
    if (canvas->IsValid())
    {
        // One device pixel across, converted to page units: at a scale of 0.5 it is 2, so a pen of
        // width 1 is widened to 2 page pixels, one bitmap pixel.
        double pixel = 1, unused = 0;
        cairo_device_to_user_distance(canvas->impl_->cr, &pixel, &unused);
        canvas->impl_->thinnestPen = pixel;
    }
    return canvas;
}

void SetPdfTitle(void* cairoContext, const std::string& title)
{
    auto* cr = static_cast<cairo_t*>(cairoContext);
    if (cr == nullptr || title.empty())
        return;
    cairo_surface_t* target = cairo_get_target(cr);
    // Only PDF surfaces carry the metadata; any other target is left alone.
    if (cairo_surface_get_type(target) == CAIRO_SURFACE_TYPE_PDF)
        cairo_pdf_surface_set_metadata(target, CAIRO_PDF_METADATA_TITLE, title.c_str());
}

Canvas::~Canvas() = default;

bool Canvas::IsValid() const { return impl_->cr != nullptr; }

void Canvas::SetPen(int width, COLORREF color)
{
    impl_->penWidth = width < 1 ? 1 : width;  // a pen of width 0 draws one pixel wide
    impl_->penColor = color;
}

void Canvas::SetBrush(COLORREF color, bool solid)
{
    impl_->brushColor = color;
    impl_->brushSolid = solid;
}

void Canvas::SetFont(const std::string& faceName, int height)
{
    impl_->font = std::make_unique<Font>(height, FW_NORMAL, false, faceName);
}

SIZE Canvas::TextExtent(const std::string& text) const
{
    // Measures with the font alone, so it works even on an invalid canvas.
    if (impl_->font->DrawsNothing())
        return SIZE{};
    return SIZE{TextAdvance(*impl_->font, text), impl_->font->cellHeight};
}

void Canvas::TextOut(int x, int y, const std::string& text)
{
    if (!IsValid() || impl_->font->DrawsNothing() || text.empty())
        return;
    // A solid brush paints the whole text cell, advance by cell height, before the glyphs; the
    // glyphs themselves are always black.
    if (impl_->brushSolid)
    {
        const SIZE cell = TextExtent(text);
        SetSource(impl_->cr, impl_->brushColor);
        cairo_rectangle(impl_->cr, x, y, cell.cx, cell.cy);
        cairo_fill(impl_->cr);
    }
    SetSource(impl_->cr, Rgb(0, 0, 0));
    ShowText(impl_->cr, *impl_->font, x, y, text);
}

void Canvas::Rectangle(int left, int top, int right, int bottom)
{
    if (!IsValid() || right <= left || bottom <= top)
        return;
    // The outline runs through the centres of the first and last pixels inside the box.
    cairo_new_path(impl_->cr);
    // Example: left 0 and right 10 give a path from 0.5 to 9.5, so a one-pixel outline covers
    // pixels 0 through 9 and nothing past the far edge.
    cairo_rectangle(impl_->cr, left + 0.5, top + 0.5, right - left - 1, bottom - top - 1);
    impl_->FillAndStroke();
}

void Canvas::FillRect(int left, int top, int right, int bottom)
{
    if (!IsValid() || right <= left || bottom <= top)
        return;
    // Uses the brush colour whether or not the brush is solid, and draws no outline.
    SetSource(impl_->cr, impl_->brushColor);
    cairo_rectangle(impl_->cr, left, top, right - left, bottom - top);
    cairo_fill(impl_->cr);
}

void Canvas::Ellipse(int left, int top, int right, int bottom)
{
    if (!IsValid() || right - left < 2 || bottom - top < 2)
        return;
    cairo_t* cr = impl_->cr;
    cairo_new_path(cr);  // no line from where the last text left the current point
    cairo_save(cr);
    // Example: a box from 0 to 10 gives centre 5 and radius 4.5, so the outline runs from 0.5 to
    // 9.5 like Rectangle's.
    cairo_translate(cr, (left + right) / 2.0, (top + bottom) / 2.0);
    cairo_scale(cr, (right - left - 1) / 2.0, (bottom - top - 1) / 2.0);
    cairo_arc(cr, 0, 0, 1, 0, 2 * 3.14159265358979323846);
    // Restoring before the stroke keeps the unit-circle scale off the pen width, since cairo
    // stores the path in device space.
    cairo_restore(cr);
    impl_->FillAndStroke();
}

void Canvas::Line(int x1, int y1, int x2, int y2)
{
    if (!IsValid())
        return;
    cairo_new_path(impl_->cr);
    // The half-pixel offset centres a one-pixel stroke on the pixel row or column that the integer
    // coordinates name.
    cairo_move_to(impl_->cr, x1 + 0.5, y1 + 0.5);
    cairo_line_to(impl_->cr, x2 + 0.5, y2 + 0.5);
    SetSource(impl_->cr, impl_->penColor);
    cairo_set_line_width(impl_->cr, std::max<double>(impl_->penWidth, impl_->thinnestPen));
    cairo_stroke(impl_->cr);
}

SIZE MeasureText(const std::string& faceName, int height, const std::string& text)
{
    // A temporary font sized as SetFont sizes one, so the result matches Canvas::TextExtent for
    // that face and height.
    const Font font(height, FW_NORMAL, false, faceName);
    if (font.DrawsNothing())
        return SIZE{};
    return SIZE{TextAdvance(font, text), font.cellHeight};
}

struct PdfDocument::Impl
{
    std::string path;
    std::string temporary;
    cairo_surface_t* surface = nullptr;
    std::unique_ptr<Canvas> page;
    // Points per page pixel: 72 divided by the dots per inch.
    double scale = 1.0;

    // Drops the page canvas first, destroying its context, then finishes and frees the surface;
    // setting surface to null is what makes IsValid false afterwards.
    void Release()
    {
        page.reset();
        if (surface != nullptr)
        {
            cairo_surface_finish(surface);
            cairo_surface_destroy(surface);
            surface = nullptr;
        }
    }
};

PdfDocument::PdfDocument(const std::string& path, int pageWidth, int pageHeight, double dotsPerInch,
                         const std::string& title)
    : impl_(std::make_unique<Impl>())
{
    impl_->path = path;
    impl_->temporary = path + ".part";
    // Example: 300 dpi gives 0.24, so a page 2400 pixels wide is 576 points, 8 inches; a
    // resolution of zero or less counts as 72, one point per pixel.
    impl_->scale = 72.0 / (dotsPerInch > 0 ? dotsPerInch : 72.0);
    impl_->surface = cairo_pdf_surface_create(impl_->temporary.c_str(), pageWidth * impl_->scale,
                                              pageHeight * impl_->scale);
    // On failure the document stays invalid with no page canvas, and any partial temporary file is
    // removed.
    if (cairo_surface_status(impl_->surface) != CAIRO_STATUS_SUCCESS)
    {
        cairo_surface_destroy(impl_->surface);
        impl_->surface = nullptr;
        std::remove(impl_->temporary.c_str());
        return;
    }
    if (!title.empty())
        cairo_pdf_surface_set_metadata(impl_->surface, CAIRO_PDF_METADATA_TITLE, title.c_str());
    cairo_t* cr = cairo_create(impl_->surface);
    // Drawing stays in page pixels and the context scales them to points; thinnestPen stays 0, so
    // pens are not widened.
    cairo_scale(cr, impl_->scale, impl_->scale);
    impl_->page.reset(new Canvas(std::make_unique<Canvas::Impl>(cr)));
}

PdfDocument::~PdfDocument() { Abandon(); }

bool PdfDocument::IsValid() const { return impl_->surface != nullptr; }

Canvas& PdfDocument::Page() { return *impl_->page; }

void PdfDocument::NewPage()
{
    // Emits the current page and starts a blank one on the same context, whose scale carries over.
    if (IsValid())
        cairo_show_page(impl_->page->impl_->cr);
}

bool PdfDocument::Close()
{
    if (!IsValid())
        return false;
    // The last page is emitted here, so NewPage is needed only between pages.
    cairo_show_page(impl_->page->impl_->cr);
    impl_->page.reset();
    cairo_surface_finish(impl_->surface);
    // The status is read after finishing, when errors in writing the whole file are known.
    const bool written = cairo_surface_status(impl_->surface) == CAIRO_STATUS_SUCCESS;
    // Release nulls the surface, so any later Abandon, including the destructor's, does nothing.
    impl_->Release();
    if (!written)
    {
        std::remove(impl_->temporary.c_str());
        return false;
    }
    std::error_code error;
    // The error_code overload reports a failed rename instead of throwing; the temporary file is
    // then removed so nothing is left.
    std::filesystem::rename(impl_->temporary, impl_->path, error);
    if (error)
    {
        std::remove(impl_->temporary.c_str());
        return false;
    }
    return true;
}

void PdfDocument::Abandon()
{
    if (!IsValid())
        return;
    impl_->Release();
    std::remove(impl_->temporary.c_str());
}

}  // namespace gdi
