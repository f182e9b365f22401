// Fonts and text on pango, drawn through pangocairo.

#include "platform/gdi/GdiObjects.h"

#include "platform/gdi/GdiCanvas.h"

#include <cmath>
#include <pango/pangocairo.h>

namespace gdi {

namespace {

// Greyscale antialiasing and unhinted metrics, so a text measures the same at every size
// and measuring agrees with drawing.
void ApplyFontOptions(PangoContext* context)
{
    // Implements the pango side of fonts and text: a Font is a pango description sized so that its
    // cell height, ascent plus descent, equals the requested pixel height. Text is measured on one
    // shared context and drawn on a fresh layout for each call, both with the same font options so
    // the widths agree. The file also provides the handle calls on fonts and contexts: creating,
    // deleting and selecting fonts, measuring text and drawing it. A font's deletion is deferred
    // while any context still selects it, tracked by selectionCount and deletePending.
    cairo_font_options_t* options = cairo_font_options_create();
    cairo_font_options_set_antialias(options, CAIRO_ANTIALIAS_GRAY);
    cairo_font_options_set_hint_style(options, CAIRO_HINT_STYLE_NONE);
    cairo_font_options_set_hint_metrics(options, CAIRO_HINT_METRICS_OFF);
    pango_cairo_context_set_font_options(context, options);
    cairo_font_options_destroy(options);
}

// One context for measuring, alive for the process (the layer is used on one thread).
PangoContext* MeasuringContext()
{
    static PangoContext* context = [] {
        PangoContext* created = pango_font_map_create_context(pango_cairo_font_map_get_default());
        ApplyFontOptions(created);
        return created;
    }();
    return context;
}

std::string ValidUtf8(const std::string& text)
{
    if (g_utf8_validate(text.data(), static_cast<gssize>(text.size()), nullptr))
        return text;
    // g_utf8_make_valid replaces the invalid bytes with replacement characters, so pango always
    // receives valid text.
    gchar* valid = g_utf8_make_valid(text.data(), static_cast<gssize>(text.size()));
    std::string result(valid);
    g_free(valid);
    return result;
}

void SetLayoutText(PangoLayout* layout, const Font* font, const std::string& text)
{
    pango_layout_set_font_description(layout, font->description);
    const std::string valid = ValidUtf8(text);
    pango_layout_set_text(layout, valid.data(), static_cast<int>(valid.size()));
    // Attributes are set only when needed; the layout keeps its own reference to the list.
    if (font->underline || font->strikeOut)
    {
        PangoAttrList* attributes = pango_attr_list_new();
        if (font->underline)
            pango_attr_list_insert(attributes, pango_attr_underline_new(PANGO_UNDERLINE_SINGLE));
        if (font->strikeOut)
            pango_attr_list_insert(attributes, pango_attr_strikethrough_new(TRUE));
        pango_layout_set_attributes(layout, attributes);
        pango_attr_list_unref(attributes);
    }
}

int AdvanceWidth(PangoLayout* layout)
{
    PangoRectangle logical;
    pango_layout_get_extents(layout, nullptr, &logical);
    // Logical width in pango units, rounded to whole pixels: 10752 units at PANGO_SCALE 1024 is
    // 10.5, which rounds to 11.
    return static_cast<int>(std::lround(static_cast<double>(logical.width) / PANGO_SCALE));
}

}  // namespace

std::string InstalledFace(const std::string& faceName)
{
    // Faces the system's pictures and sheets name that Debian lacks, mapped to metric
    // look-alikes (a chord sheet needs the fixed pitch of its face).
    if (faceName.empty())
        return "Sans";
    if (g_ascii_strcasecmp(faceName.c_str(), "Lucida Console") == 0)
        return "Liberation Mono";
    if (g_ascii_strcasecmp(faceName.c_str(), "Times New Roman") == 0)
        return "Liberation Serif";
    return faceName;
}

int TextAdvance(const Font& font, const std::string& text)
{
    if (font.DrawsNothing())
        return 0;
    // A fresh layout on the shared measuring context for each call, so measuring needs no surface.
    PangoLayout* layout = pango_layout_new(MeasuringContext());
    SetLayoutText(layout, &font, text);
    const int width = AdvanceWidth(layout);
    g_object_unref(layout);
    return width;
}

void ShowText(cairo_t* cr, const Font& font, double x, double y, const std::string& text)
{
    if (font.DrawsNothing() || text.empty())
        return;
    PangoLayout* layout = pango_cairo_create_layout(cr);
    // The drawing layout gets the same options as the measuring context, and context_changed makes
    // it take them up before the text is laid out.
    ApplyFontOptions(pango_layout_get_context(layout));
    pango_layout_context_changed(layout);
    SetLayoutText(layout, &font, text);
    // Place the baseline where the cell's ascent puts it, whatever line height pango chose.
    const double baseline = static_cast<double>(pango_layout_get_baseline(layout)) / PANGO_SCALE;
    // Example: an ascent of 16.2 and a layout baseline of 17 move the layout up 0.8 pixel, so the
    // baseline lands 16.2 below y.
    cairo_move_to(cr, x, y + font.ascent - baseline);
    pango_cairo_show_layout(cr, layout);
    g_object_unref(layout);
}

Font::Font(int height, int weight, bool italic, const std::string& faceName) : cellHeight(height)
{
    // A height of zero or less leaves the description null, a font that measures and draws
    // nothing, while cellHeight keeps the given value.
    if (height <= 0)
        return;
    description = pango_font_description_new();
    pango_font_description_set_family(description, InstalledFace(faceName).c_str());
    // A weight of zero or less means normal.
    pango_font_description_set_weight(description, static_cast<PangoWeight>(weight <= 0 ? FW_NORMAL : weight));
    pango_font_description_set_style(description, italic ? PANGO_STYLE_ITALIC : PANGO_STYLE_NORMAL);

    // The height names the whole cell (ascent plus descent), as on Windows; pango sizes name
    // the em. Measure the face once at a large size and scale.
    const double probe = 1000.0;
    pango_font_description_set_absolute_size(description, probe * PANGO_SCALE);
    PangoFontMetrics* metrics = pango_context_get_metrics(MeasuringContext(), description, nullptr);
    const double probeAscent = static_cast<double>(pango_font_metrics_get_ascent(metrics)) / PANGO_SCALE;
    const double probeDescent = static_cast<double>(pango_font_metrics_get_descent(metrics)) / PANGO_SCALE;
    pango_font_metrics_unref(metrics);
    const double probeCell = probeAscent + probeDescent > 0 ? probeAscent + probeDescent : probe * 1.15;
    // Example: a probe ascent of 905 and descent of 212 give a cell of 1117; height 20 gives a
    // factor of 0.0179, an em of 17.9 pixels and an ascent of 16.2. Empty metrics fall back to a
    // cell of 1150.
    const double factor = height / probeCell;
    pango_font_description_set_absolute_size(description, probe * factor * PANGO_SCALE);
    ascent = probeAscent * factor;
}

Font::~Font()
{
    if (description != nullptr)
        pango_font_description_free(description);
}

void ReleaseIfPending(Font* font)
{
    // Deletes only a font whose deletion was asked, that no context selects and that is not a
    // context's stock font.
    if (font != nullptr && font->deletePending && font->selectionCount <= 0 && !font->isStock)
        delete font;
}

HFONT CreateFont(int height, int, int, int, int weight, bool italic, bool underline, bool strikeOut, unsigned,
                 unsigned, unsigned, unsigned, unsigned, const std::string& faceName)
{
    Font* font = new Font(height, weight, italic, faceName);
    font->underline = underline;
    font->strikeOut = strikeOut;
    return font;
}

bool DeleteObject(HFONT font)
{
    // Stock fonts and fonts already marked return false; a font still selected is only marked, and
    // goes when ReleaseIfPending later finds it free.
    if (font == nullptr || font->isStock || font->deletePending)
        return false;
    font->deletePending = true;
    ReleaseIfPending(font);
    return true;
}

HFONT SelectObject(HDC dc, HFONT font)
{
    if (dc == nullptr || font == nullptr || font->deletePending)
        return nullptr;
    // A stock font may be selected only into the context that owns it.
    if (font->isStock && font != &dc->stockFont)
        return nullptr;
    Font* previous = dc->font;
    // The previous font is returned so the caller can select it back.
    --previous->selectionCount;
    dc->font = font;
    ++font->selectionCount;
    return previous;
}

bool GetTextExtentPoint(HDC dc, const std::string& text, SIZE* size)
{
    if (dc == nullptr || size == nullptr)
        return false;
    *size = SIZE{};
    const Font* font = dc->font;
    // A font of no height measures as zero but still succeeds.
    if (font->DrawsNothing())
        return true;
    size->cx = TextAdvance(*font, text);
    size->cy = font->cellHeight;
    return true;
}

bool TextOut(HDC dc, int x, int y, const std::string& text)
{
    // No valid bitmap means failure; empty text or a font that draws nothing succeeds without
    // drawing.
    if (dc == nullptr || dc->bitmap == nullptr || !dc->bitmap->IsValid())
        return false;
    const Font* font = dc->font;
    if (font->DrawsNothing() || text.empty())
        return true;
    // Each call creates and destroys its own context on the bitmap's surface.
    cairo_t* cr = cairo_create(dc->bitmap->surface);
    // An opaque background fills the advance width by the cell height with the background colour
    // behind the glyphs.
    if (dc->bkMode == OPAQUE)
    {
        const COLORREF bk = dc->bkColor;
        cairo_set_source_rgb(cr, RedOf(bk) / 255.0, GreenOf(bk) / 255.0, BlueOf(bk) / 255.0);
        cairo_rectangle(cr, x, y, TextAdvance(*font, text), font->cellHeight);
        cairo_fill(cr);
    }
    const COLORREF color = dc->textColor;
    cairo_set_source_rgb(cr, RedOf(color) / 255.0, GreenOf(color) / 255.0, BlueOf(color) / 255.0);
    ShowText(cr, *font, x, y, text);
    cairo_destroy(cr);
    return true;
}

}  // namespace gdi
