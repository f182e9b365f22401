#pragma once

// A page canvas with the toolkit semantics a print engine is written for: a pen (width and
// colour), a brush (colour, solid or clear), a font chosen by face and cell height, text drawn
// with its cell's top-left corner at a point (on the brush colour while the brush is solid),
// rectangles and ellipses given by their bounding box with the far edges exclusive, filled
// rectangles without outline, and lines. Integer pixel coordinates, x right and y down.
//
// A canvas draws either on the bitmap selected into a memory context or on the current page of
// a PDF document, whose pages have a size in pixels and a resolution (so a page of 2400 pixels
// at 300 dpi is 8 inches wide). Text in a PDF stays text, its fonts embedded.
//
// "Lucida Console" and "Times New Roman", which Debian lacks, are drawn with Liberation Mono
// and Liberation Serif, so a chord sheet keeps its fixed pitch.

#include <memory>
#include <string>

#include "platform/gdi/Gdi.h"

namespace gdi {

class Canvas
{
public:
    // Draws on the bitmap selected into the context (it must stay selected while drawing).
    explicit Canvas(HDC dc);
    // Draws on a cairo context that another library owns (a printer's page, cairo_t*), a
    // page of pageWidth x pageHeight pixels scaled to fit the context's clip (the printable
    // page) and centred in it. The context's state is restored when the canvas goes.
    static std::unique_ptr<Canvas> OnContext(void* cairoContext, int pageWidth, int pageHeight);
    // Draws a page of pageWidth x pageHeight pixels scaled to fit the bitmap selected into the
    // context and centred in it: a page shown smaller than it was laid out. Its pens are never
    // thinner than one pixel of the bitmap, so that thin lines stay lines.
    static std::unique_ptr<Canvas> Scaled(HDC dc, int pageWidth, int pageHeight);
    ~Canvas();
    Canvas(const Canvas&) = delete;
    Canvas& operator=(const Canvas&) = delete;

    bool IsValid() const;

    void SetPen(int width, COLORREF color);
    void SetBrush(COLORREF color, bool solid);
    // A height of 0 or less gives a font that measures and draws nothing.
    void SetFont(const std::string& faceName, int height);

    // Advance width and cell height of the text in the current font.
    SIZE TextExtent(const std::string& text) const;
    void TextOut(int x, int y, const std::string& text);
    void Rectangle(int left, int top, int right, int bottom);
    void FillRect(int left, int top, int right, int bottom);
    void Ellipse(int left, int top, int right, int bottom);
    // From the first point to the second, the second excluded as a pen's line ends.
    void Line(int x1, int y1, int x2, int y2);

private:
    friend class PdfDocument;
    struct Impl;
    explicit Canvas(std::unique_ptr<Impl> impl);
    std::unique_ptr<Impl> impl_;
};

// Gives the PDF document that a cairo context (cairo_t*) of another library draws on, such as a
// printer printing to a file, that title; nothing for a context of any other kind.
void SetPdfTitle(void* cairoContext, const std::string& title);

// The installed face that draws a named one ("Lucida Console" gives "Liberation Mono").
std::string InstalledFace(const std::string& faceName);

// Advance width and cell height of a text in a face and cell height, without a device.
SIZE MeasureText(const std::string& faceName, int height, const std::string& text);

// A PDF file written page by page. It is written to a temporary file beside the path and
// renamed over it by Close, so a failed or abandoned document leaves nothing behind.
class PdfDocument
{
public:
    // title: the document's title in its metadata (none when empty).
    PdfDocument(const std::string& path, int pageWidth, int pageHeight, double dotsPerInch,
                const std::string& title = std::string());
    ~PdfDocument();  // abandons the document unless it was closed
    PdfDocument(const PdfDocument&) = delete;
    PdfDocument& operator=(const PdfDocument&) = delete;

    bool IsValid() const;
    // The canvas of the current page; a new document starts on its first page.
    Canvas& Page();
    void NewPage();
    // Finishes the file; false (and no file) when it could not be written.
    bool Close();
    // Drops the document and its temporary file.
    void Abandon();

private:
    struct Impl;
    std::unique_ptr<Impl> impl_;
};

}  // namespace gdi
