// Vector painting with cairo, text through pangocairo.

#include "platform/gdi/GdiObjects.h"

#include <pango/pangocairo.h>

namespace gdi {

// Wraps a cairo context on the bitmap selected into a memory context for vector painting:
// transforms, paths, solid or gradient sources, fills, strokes, clips and pango text. The context
// is created once in the constructor and shared by every call; when it could not be made, each
// method returns without doing anything. Calls follow cairo's model: a source and a path are set
// first, and a fill, stroke or clip then uses them, with Save and Restore bracketing changes to
// the transform and clip. The destructor flushes the surface so the bitmap's pixels hold the
// drawing once the painter is gone.
struct Painter::Impl
{
    cairo_t* cr = nullptr;
};

namespace {

void AddStops(cairo_pattern_t* pattern, const std::vector<GradientStop>& stops)
{
    // Each stop's colour and alpha go to the pattern at its offset, in the order given.
    for (const GradientStop& stop : stops)
        cairo_pattern_add_color_stop_rgba(pattern, stop.offset, RedOf(stop.color) / 255.0, GreenOf(stop.color) / 255.0,
                                          BlueOf(stop.color) / 255.0, stop.alpha);
}

PangoLayout* MakeLayout(cairo_t* cr, const std::string& text, const std::string& faceName, double height, int weight)
{
    PangoLayout* layout = pango_cairo_create_layout(cr);
    PangoFontDescription* description = pango_font_description_new();
    pango_font_description_set_family(description, faceName.c_str());
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight));
    // Cell height to em size: measured on the face itself.
    pango_font_description_set_absolute_size(description, 1000.0 * PANGO_SCALE);
    // The face's cell, ascent plus descent, at an em of 1000 pixels.
    PangoFontMetrics* metrics = pango_context_get_metrics(pango_layout_get_context(layout), description, nullptr);
    const double cell =
        static_cast<double>(pango_font_metrics_get_ascent(metrics) + pango_font_metrics_get_descent(metrics)) /
        PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    // Scales the em so the cell equals height. Example: ascent 905 plus descent 212 gives a cell
    // of 1117, so height 20 gives an em of 17.9 pixels; metrics of zero fall back to a cell of
    // 1150.
    pango_font_description_set_absolute_size(description, 1000.0 * height / (cell > 0 ? cell : 1150.0) * PANGO_SCALE);
    pango_layout_set_font_description(layout, description);
    pango_font_description_free(description);
    // Text that is not valid UTF-8 is left out, so the layout draws nothing and measures no width.
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        pango_layout_set_text(layout, text.data(), static_cast<int>(text.size()));
    return layout;
}

}  // namespace

Painter::Painter(HDC dc) : impl_(std::make_unique<Impl>())
{
    if (dc == nullptr || dc->bitmap == nullptr || !dc->bitmap->IsValid())
        return;
    impl_->cr = cairo_create(dc->bitmap->surface);
}

Painter::~Painter()
{
    if (impl_->cr != nullptr)
    {
        // Flushes pending drawing to the surface before the context goes, so code reading the
        // bitmap's pixels directly sees it.
        cairo_surface_flush(cairo_get_target(impl_->cr));
        cairo_destroy(impl_->cr);
    }
}

bool Painter::IsValid() const
{
    return impl_->cr != nullptr;
}

// Save and Restore must pair; a Restore without a matching Save puts the cairo context into an
// error state.
void Painter::Save()
{
    if (impl_->cr != nullptr)
        cairo_save(impl_->cr);
}
void Painter::Restore()
{
    if (impl_->cr != nullptr)
        cairo_restore(impl_->cr);
}
void Painter::Translate(double x, double y)
{
    if (impl_->cr != nullptr)
        cairo_translate(impl_->cr, x, y);
}
void Painter::Scale(double sx, double sy)
{
    if (impl_->cr != nullptr)
        cairo_scale(impl_->cr, sx, sy);
}
void Painter::Rotate(double radians)
{
    if (impl_->cr != nullptr)
        cairo_rotate(impl_->cr, radians);
}

void Painter::SetAntialias(bool on)
{
    if (impl_->cr == nullptr)
        return;
    // Default antialiasing when on, none at all when off.
    cairo_set_antialias(impl_->cr, on ? CAIRO_ANTIALIAS_DEFAULT : CAIRO_ANTIALIAS_NONE);
}

void Painter::SetColor(COLORREF color, double alpha)
{
    if (impl_->cr == nullptr)
        return;
    cairo_set_source_rgba(impl_->cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0, alpha);
}

void Painter::SetLinearGradient(double x0, double y0, double x1, double y1, const std::vector<GradientStop>& stops)
{
    if (impl_->cr == nullptr)
        return;
    cairo_pattern_t* pattern = cairo_pattern_create_linear(x0, y0, x1, y1);
    AddStops(pattern, stops);
    // cairo_set_source takes its own reference, so the pattern can be released at once; the
    // gradient stays the source until another is set.
    cairo_set_source(impl_->cr, pattern);
    cairo_pattern_destroy(pattern);
}

void Painter::SetRadialGradient(double fx, double fy, double r0, double cx, double cy, double r1,
                                const std::vector<GradientStop>& stops)
{
    if (impl_->cr == nullptr)
        return;
    // The gradient runs from the circle at (fx, fy) with radius r0 to the circle at (cx, cy) with
    // radius r1.
    cairo_pattern_t* pattern = cairo_pattern_create_radial(fx, fy, r0, cx, cy, r1);
    AddStops(pattern, stops);
    cairo_set_source(impl_->cr, pattern);
    cairo_pattern_destroy(pattern);
}

void Painter::NewPath()
{
    if (impl_->cr != nullptr)
        cairo_new_path(impl_->cr);
}
void Painter::MoveTo(double x, double y)
{
    if (impl_->cr != nullptr)
        cairo_move_to(impl_->cr, x, y);
}
void Painter::LineTo(double x, double y)
{
    if (impl_->cr != nullptr)
        cairo_line_to(impl_->cr, x, y);
}

void Painter::CurveTo(double x1, double y1, double x2, double y2, double x3, double y3)
{
    if (impl_->cr == nullptr)
        return;
    cairo_curve_to(impl_->cr, x1, y1, x2, y2, x3, y3);
}

void Painter::ClosePath()
{
    if (impl_->cr != nullptr)
        cairo_close_path(impl_->cr);
}
void Painter::Rectangle(double x, double y, double w, double h)
{
    if (impl_->cr != nullptr)
        cairo_rectangle(impl_->cr, x, y, w, h);
}

void Painter::RoundedRectangle(double x, double y, double w, double h, double radius)
{
    if (impl_->cr == nullptr)
        return;
    // The corner radius is clamped to half the shorter side. Example: 40 by 10 with radius 8 gives
    // 5, so the short sides become half circles.
    const double r = std::min(radius, std::min(w, h) / 2);
    cairo_t* cr = impl_->cr;
    // A new sub-path keeps the first arc from being joined to the current point by a line.
    cairo_new_sub_path(cr);
    // The corners are added clockwise from the top right, and cairo joins each arc's end to the
    // next arc's start with the straight side.
    cairo_arc(cr, x + w - r, y + r, r, -G_PI / 2, 0);
    cairo_arc(cr, x + w - r, y + h - r, r, 0, G_PI / 2);
    cairo_arc(cr, x + r, y + h - r, r, G_PI / 2, G_PI);
    cairo_arc(cr, x + r, y + r, r, G_PI, 3 * G_PI / 2);
    cairo_close_path(cr);
}

void Painter::Ellipse(double cx, double cy, double rx, double ry)
{
    if (impl_->cr == nullptr)
        return;
    // A radius of zero or less adds nothing to the path.
    if (rx <= 0 || ry <= 0)
        return;
    cairo_t* cr = impl_->cr;
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, rx, ry);
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * G_PI);
    cairo_close_path(cr);
    // The path is stored in device space, so restoring here drops the unit-circle scale before any
    // later stroke, whose width then stays undistorted.
    cairo_restore(cr);
}

void Painter::Fill()
{
    if (impl_->cr != nullptr)
        cairo_fill(impl_->cr);
}
void Painter::FillPreserve()
{
    if (impl_->cr != nullptr)
        cairo_fill_preserve(impl_->cr);
}

void Painter::Stroke(double width)
{
    if (impl_->cr == nullptr)
        return;
    // The width stays in the context's state for later strokes as well.
    cairo_set_line_width(impl_->cr, width);
    cairo_stroke(impl_->cr);
}

void Painter::StrokePreserve(double width)
{
    if (impl_->cr == nullptr)
        return;
    cairo_set_line_width(impl_->cr, width);
    cairo_stroke_preserve(impl_->cr);
}

void Painter::SetRoundCaps(bool round)
{
    if (impl_->cr == nullptr)
        return;
    // Butt caps end a line exactly at its endpoints; round caps extend it by half the width.
    cairo_set_line_cap(impl_->cr, round ? CAIRO_LINE_CAP_ROUND : CAIRO_LINE_CAP_BUTT);
}

void Painter::Clip()
{
    if (impl_->cr != nullptr)
        cairo_clip(impl_->cr);
}
void Painter::ResetClip()
{
    if (impl_->cr != nullptr)
        cairo_reset_clip(impl_->cr);
}

void Painter::DrawText(double x, double y, const std::string& text, const std::string& faceName, double height,
                       int weight, bool centred)
{
    if (impl_->cr == nullptr)
        return;
    if (height <= 0 || text.empty())
        return;
    PangoLayout* layout = MakeLayout(impl_->cr, text, faceName, height, weight);
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    double left = x;
    double top = y;
    // Centred places the middle of the logical extents at (x, y); otherwise (x, y) is the layout's
    // top-left corner.
    if (centred)
    {
        left = x - static_cast<double>(logical.width) / PANGO_SCALE / 2;
        top = y - static_cast<double>(logical.height) / PANGO_SCALE / 2;
    }
    cairo_move_to(impl_->cr, left, top);
    pango_cairo_show_layout(impl_->cr, layout);
    // Clears the current point the layout leaves behind, so the next path starts fresh.
    cairo_new_path(impl_->cr);
    g_object_unref(layout);
}

SIZE Painter::MeasureText(const std::string& text, const std::string& faceName, double height, int weight)
{
    SIZE size;
    // No context or no height gives the empty size.
    if (impl_->cr == nullptr || height <= 0)
        return size;
    PangoLayout* layout = MakeLayout(impl_->cr, text, faceName, height, weight);
    // Logical size in whole pixels.
    pango_layout_get_pixel_size(layout, &size.cx, &size.cy);
    g_object_unref(layout);
    return size;
}

}  // namespace gdi
