// The page canvas: the toolkit's far-edge-exclusive shapes, the brush behind text, the faces
// mapped for chord sheets, and PDF files that appear whole or not at all.

#include "platform/gdi/GdiCanvas.h"

#include <cairo.h>
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>

namespace {

using namespace gdi;

constexpr COLORREF White = Rgb(255, 255, 255);
constexpr COLORREF Black = Rgb(0, 0, 0);

// A memory context holding a fresh bitmap painted white, so IsInk reports any pixel that is no
// longer white.
struct Page {
    Page(int width, int height) : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(width, height))
    {
        SelectObject(dc.get(), bitmap.get());
        FillRect(dc.get(), RECT{0, 0, width, height}, White);
    }
    bool IsInk(int x, int y) const { return GetPixel(dc.get(), x, y) != White; }
    UniqueDC dc;
    UniqueBitmap bitmap;
};

// With a one-pixel pen, Rectangle(5,5,15,15) inks columns 5 to 14 only. The later
// FillRect(20,20,25,30) covers x 20 to 24 and y 20 to 29.
TEST(GdiCanvas, ShapesKeepInsideTheirBoxWithTheFarEdgesExclusive)
{
    Page page(40, 40);
    Canvas canvas(page.dc.get());
    ASSERT_TRUE(canvas.IsValid());
    canvas.SetPen(1, Black);
    canvas.SetBrush(White, false);
    canvas.Rectangle(5, 5, 15, 15);
    EXPECT_TRUE(page.IsInk(5, 10));
    EXPECT_TRUE(page.IsInk(14, 10));
    EXPECT_FALSE(page.IsInk(15, 10)) << "the right edge is exclusive";
    EXPECT_FALSE(page.IsInk(10, 10)) << "a clear brush fills nothing";

    canvas.SetBrush(Black, true);
    canvas.FillRect(20, 20, 25, 30);
    EXPECT_TRUE(page.IsInk(20, 20));
    EXPECT_TRUE(page.IsInk(24, 29));
    EXPECT_FALSE(page.IsInk(25, 25));
    EXPECT_FALSE(page.IsInk(22, 30));

    // The brush set solid black on the FillRect step above is still in force here.
    canvas.Ellipse(30, 0, 40, 10);
    EXPECT_TRUE(page.IsInk(35, 5)) << "a solid brush fills the ellipse";
    EXPECT_FALSE(page.IsInk(30, 0)) << "the box's corner lies outside the ellipse";
}

// The reported height equals the requested cell height. Lucida Console must give equal widths for
// narrow and wide letters, a proportional face must not, and a height of 0 measures no width.
TEST(GdiCanvas, SheetFacesAreMappedAndMeasureByCellHeight)
{
    const SIZE narrow = MeasureText("Lucida Console", 40, "iiii");
    const SIZE wide = MeasureText("Lucida Console", 40, "MMMM");
    EXPECT_EQ(narrow.cy, 40);
    EXPECT_EQ(narrow.cx, wide.cx) << "chord sheets need a fixed pitch";
    EXPECT_NE(MeasureText("Times New Roman", 40, "iiii").cx, MeasureText("Times New Roman", 40, "MMMM").cx);
    EXPECT_EQ(MeasureText("Arial", 0, "A").cx, 0);
}

// Pixel (3,3) sits just inside the text cell's top-left corner. It takes the brush colour only
// while the brush is solid and stays white once the brush is clear.
TEST(GdiCanvas, TextStandsOnTheBrushWhileItIsSolid)
{
    Page page(100, 40);
    Canvas canvas(page.dc.get());
    canvas.SetFont("Arial", 20);
    canvas.SetBrush(Rgb(0, 0, 255), true);
    canvas.TextOut(2, 2, "i");
    EXPECT_EQ(GetPixel(page.dc.get(), 3, 3), Rgb(0, 0, 255));
    canvas.SetBrush(Rgb(0, 0, 255), false);
    canvas.TextOut(50, 2, "i");
    EXPECT_EQ(GetPixel(page.dc.get(), 51, 3), White);
}

// Each run gets a folder named after the process id. A closed document leaves its file, one
// destroyed unclosed leaves nothing, and one in a missing folder is invalid and fails to close.
// The single regular file counted at the end is two.pdf.
TEST(GdiPdf, ADocumentAppearsWholeOrNotAtAll)
{
    const auto folder = std::filesystem::temp_directory_path() / ("gdi-pdf-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::string path = (folder / "two.pdf").string();
    {
        PdfDocument document(path, 2480, 3508, 300);
        ASSERT_TRUE(document.IsValid());
        document.Page().SetFont("Lucida Console", 60);
        document.Page().TextOut(100, 100, "page one");
        EXPECT_FALSE(std::filesystem::exists(path)) << "nothing under the name before it is closed";
        document.NewPage();
        document.Page().TextOut(100, 100, "page two");
        EXPECT_TRUE(document.Close());
    }
    EXPECT_GT(std::filesystem::file_size(path), 0u);
    {
        PdfDocument abandoned((folder / "abandoned.pdf").string(), 2480, 3508, 300);
        abandoned.Page().Rectangle(0, 0, 10, 10);
    }
    PdfDocument nowhere((folder / "missing" / "x.pdf").string(), 100, 100, 72);
    EXPECT_FALSE(nowhere.IsValid());
    EXPECT_FALSE(nowhere.Close());
    int files = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder))
        files += entry.is_regular_file() ? 1 : 0;
    EXPECT_EQ(files, 1) << "no temporary file and no abandoned document stay";
    std::filesystem::remove_all(folder);
}

// A printer's page is someone else's cairo context: the sheet's page is fitted into its clip
// (the printable area), centred, and the context is left as it was found.
TEST(GdiCanvas, APageFitsTheClipOfABorrowedContext)
{
    cairo_surface_t* superficie = cairo_image_surface_create(CAIRO_FORMAT_RGB24, 200, 100);
    cairo_t* cr = cairo_create(superficie);
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
    cairo_rectangle(cr, 20, 10, 120, 60);  // the printable area: 120 x 60 at 20,10
    cairo_clip(cr);
    {
        // The scale is min(120/400, 60/100) = 0.3, so the page becomes 120 x 30. The 30 spare rows
        // split 15 above and 15 below, which puts ink on surface rows 25 to 54 and columns 20 to
        // 139.
        std::unique_ptr<Canvas> tela = Canvas::OnContext(cr, 400, 100);  // fits as 120 x 30
        ASSERT_TRUE(tela->IsValid());
        tela->SetBrush(Black, true);
        tela->FillRect(0, 0, 400, 100);
    }
    cairo_matrix_t matriz;
    cairo_get_matrix(cr, &matriz);
    EXPECT_EQ(matriz.xx, 1.0) << "the context's transform is restored";
    EXPECT_EQ(matriz.x0, 0.0);
    cairo_surface_flush(superficie);
    const unsigned char* pixels = cairo_image_surface_get_data(superficie);
    const int passo = cairo_image_surface_get_stride(superficie);
    // This reads one byte of each four-byte RGB24 pixel. Black and white differ in every channel,
    // so any byte tells ink from paper.
    auto tinta = [&](int x, int y) { return pixels[y * passo + x * 4] < 128; };
    EXPECT_TRUE(tinta(21, 26) && tinta(138, 53)) << "the page spans the clip's width";
    EXPECT_FALSE(tinta(21, 24)) << "centred: 15 rows free above";
    EXPECT_FALSE(tinta(21, 56)) << "and 15 below";
    EXPECT_FALSE(tinta(10, 40)) << "nothing outside the clip";
    // A null context still yields a Canvas object, but an invalid one.
    EXPECT_FALSE(Canvas::OnContext(nullptr, 400, 100)->IsValid());
    cairo_destroy(cr);
    cairo_surface_destroy(superficie);
}

}
