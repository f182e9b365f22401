/*
 * Tests for the GDI-style drawing layer: bitmaps and memory contexts, selection and deferred
 * deletion, block copies with stretching and a transparent key colour, font measurement and text
 * drawing, PNG saving and loading, and the Painter's fills, gradients and centred text. Most tests
 * build a memory context through the local Canvas helper, draw with the free functions and check
 * the results with GetPixel or ReadPixelsRgb. File tests write under TempPath and remove what they
 * create.
 */
#include "platform/gdi/Gdi.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string>

using namespace gdi;

namespace {

// A memory context holding a fresh bitmap of the given size, filled with a colour.
struct Canvas
{
    // Members are destroyed in reverse order, so the bitmap is deleted while still selected into
    // dc. That relies on the deferred deletion exercised in the selection test.
    Canvas(int w, int h, COLORREF fill = Rgb(0, 0, 0))
        : dc(CreateCompatibleDC(nullptr)), bitmap(CreateBitmap(w, h))
    {
        SelectObject(dc.get(), bitmap.get());
        FillRect(dc.get(), RECT{0, 0, w, h}, fill);
    }
    UniqueDC dc;
    UniqueBitmap bitmap;
};

// VELORIN_BIN_DIR comes from the build. Files go into the tests folder beside it, prefixed "gdi-".
std::string TempPath(const std::string& name)
{
    return std::string(VELORIN_BIN_DIR) + "/../tests/gdi-" + name;
}

}  // namespace

// A new bitmap's bytes are all zero. A zero or negative dimension yields null instead of a bitmap.
TEST(GdiBitmap, NewBitmapIsBlackAndSizesAreKept)
{
    UniqueBitmap bitmap(CreateBitmap(7, 3));
    ASSERT_NE(bitmap, nullptr);
    EXPECT_EQ(GetBitmapSize(bitmap.get()).cx, 7);
    EXPECT_EQ(GetBitmapSize(bitmap.get()).cy, 3);
    for (unsigned char byte : ReadPixelsRgb(bitmap.get()))
        EXPECT_EQ(byte, 0);
    EXPECT_EQ(CreateBitmap(0, 5), nullptr);
    EXPECT_EQ(CreateBitmap(5, -1), nullptr);
}

TEST(GdiBitmap, ABitmapIsSelectedIntoOneContextAtATime)
{
    UniqueDC first(CreateCompatibleDC(nullptr));
    UniqueDC second(CreateCompatibleDC(nullptr));
    HBITMAP bitmap = CreateBitmap(4, 4);
    // The first selection hands back the context's original bitmap, which is reselected later so
    // that the deleted bitmap can go.
    HBITMAP stock = SelectObject(first.get(), bitmap);
    ASSERT_NE(stock, nullptr);
    // A bitmap already selected into one context cannot be selected into another, which the null
    // result shows.
    EXPECT_EQ(SelectObject(second.get(), bitmap), nullptr);
    // Deleting a selected bitmap is deferred until it is deselected; the context keeps working.
    EXPECT_TRUE(DeleteObject(bitmap));
    EXPECT_TRUE(FillRect(first.get(), RECT{0, 0, 4, 4}, Rgb(1, 2, 3)));
    EXPECT_EQ(GetPixel(first.get(), 3, 3), Rgb(1, 2, 3));
    // Putting the stock bitmap back returns the deleted bitmap and completes its deferred
    // deletion.
    EXPECT_EQ(SelectObject(first.get(), stock), bitmap);  // frees it
    EXPECT_FALSE(DeleteObject(stock));                      // stock objects are never deleted
}

// The orange block occupies source pixels 2 to 3. Copying 3 x 3 from (2,2) to (5,5) puts orange at
// 5 and 6 and source background at 7, while 4 is untouched. x = 10 equals the width, so it is out
// of range.
TEST(GdiCopy, BitBltCopiesExactlyAndGetPixelChecksBounds)
{
    Canvas source(10, 10, Rgb(10, 20, 30));
    FillRect(source.dc.get(), RECT{2, 2, 4, 4}, Rgb(200, 100, 50));
    Canvas target(10, 10);
    ASSERT_TRUE(BitBlt(target.dc.get(), 5, 5, 3, 3, source.dc.get(), 2, 2));
    EXPECT_EQ(GetPixel(target.dc.get(), 5, 5), Rgb(200, 100, 50));
    EXPECT_EQ(GetPixel(target.dc.get(), 6, 6), Rgb(200, 100, 50));
    EXPECT_EQ(GetPixel(target.dc.get(), 7, 7), Rgb(10, 20, 30));
    EXPECT_EQ(GetPixel(target.dc.get(), 4, 4), Rgb(0, 0, 0));
    EXPECT_EQ(GetPixel(target.dc.get(), 10, 0), CLR_INVALID);
    EXPECT_EQ(GetPixel(target.dc.get(), -1, 0), CLR_INVALID);
}

// A 2 x 2 source scaled into 10 x 10 at (4,4) covers 4 to 13: blue on the left, white on the
// right. Pixels 3 and 14 keep the green background, and a zero-width destination fails.
TEST(GdiCopy, StretchBltScalesIntoTheDestinationBlockOnly)
{
    Canvas source(2, 2, Rgb(255, 255, 255));
    FillRect(source.dc.get(), RECT{0, 0, 1, 2}, Rgb(0, 0, 255));  // left column blue
    Canvas target(20, 20, Rgb(0, 255, 0));
    SetStretchBltMode(target.dc.get(), HALFTONE);
    ASSERT_TRUE(StretchBlt(target.dc.get(), 4, 4, 10, 10, source.dc.get(), 0, 0, 2, 2));
    EXPECT_EQ(GetPixel(target.dc.get(), 4, 4), Rgb(0, 0, 255));
    EXPECT_EQ(GetPixel(target.dc.get(), 13, 13), Rgb(255, 255, 255));
    EXPECT_EQ(GetPixel(target.dc.get(), 3, 3), Rgb(0, 255, 0));
    EXPECT_EQ(GetPixel(target.dc.get(), 14, 14), Rgb(0, 255, 0));
    EXPECT_FALSE(StretchBlt(target.dc.get(), 0, 0, 0, 10, source.dc.get(), 0, 0, 2, 2));
}

TEST(GdiCopy, TransparentBltLeavesOutTheKeyColour)
{
    Canvas source(4, 4, Rgb(255, 0, 0));
    FillRect(source.dc.get(), RECT{1, 1, 3, 3}, Rgb(0, 0, 0));
    Canvas target(8, 8, Rgb(0, 128, 0));
    // Red is the key. Target 2,2 and 5,5 map to the red border and keep green, while 3,3 and 4,4
    // map to the black centre.
    ASSERT_TRUE(TransparentBlt(target.dc.get(), 2, 2, 4, 4, source.dc.get(), 0, 0, 4, 4, Rgb(255, 0, 0)));
    EXPECT_EQ(GetPixel(target.dc.get(), 2, 2), Rgb(0, 128, 0));
    EXPECT_EQ(GetPixel(target.dc.get(), 3, 3), Rgb(0, 0, 0));
    EXPECT_EQ(GetPixel(target.dc.get(), 4, 4), Rgb(0, 0, 0));
    EXPECT_EQ(GetPixel(target.dc.get(), 5, 5), Rgb(0, 128, 0));

    // Scaled down with halftone: the edge blends with the background, never with the key.
    Canvas small(4, 4, Rgb(0, 128, 0));
    SetStretchBltMode(small.dc.get(), HALFTONE);
    // Scaling 4 x 4 down to 2 x 2 averages blocks that include the red border. Red staying below
    // 10 everywhere shows key pixels never enter the average.
    ASSERT_TRUE(TransparentBlt(small.dc.get(), 0, 0, 2, 2, source.dc.get(), 0, 0, 4, 4, Rgb(255, 0, 0)));
    for (int y = 0; y < 4; ++y)
        for (int x = 0; x < 4; ++x)
            EXPECT_LT(RedOf(GetPixel(small.dc.get(), x, y)), 10) << x << "," << y;
}

TEST(GdiText, ExtentAndPlacementFollowTheCellHeight)
{
    Canvas canvas(200, 60, Rgb(255, 255, 255));
    // A height of 30 is the cell height, which is what the extent's cy must report.
    UniqueFont font(CreateFont(30, 0, 0, 0, FW_BOLD, false, false, false, ANSI_CHARSET, OUT_STROKE_PRECIS,
                               CLIP_STROKE_PRECIS, ANTIALIASED_QUALITY, VARIABLE_PITCH_ROMAN, "Arial"));
    ScopedSelect<HFONT> select(canvas.dc.get(), font.get());
    SIZE wide, narrow;
    ASSERT_TRUE(GetTextExtentPoint(canvas.dc.get(), "WWWW", &wide));
    ASSERT_TRUE(GetTextExtentPoint(canvas.dc.get(), "i", &narrow));
    EXPECT_EQ(wide.cy, 30);
    EXPECT_GT(wide.cx, 60);
    EXPECT_LT(narrow.cx, 15);

    SetBkMode(canvas.dc.get(), TRANSPARENT);
    SetTextColor(canvas.dc.get(), Rgb(0, 0, 255));
    ASSERT_TRUE(TextOut(canvas.dc.get(), 10, 10, "WWWW"));
    // Ink lies inside the cell (10..10+width, 10..40) and nowhere else.
    int inkInside = 0, inkOutside = 0;
    for (int y = 0; y < 60; ++y)
        for (int x = 0; x < 200; ++x)
        {
            const bool ink = GetPixel(canvas.dc.get(), x, y) != Rgb(255, 255, 255);
            // Bounds are inclusive, allowing one pixel past the measured width and past the 30-row
            // cell.
            const bool inside = x >= 10 && x <= 10 + wide.cx && y >= 10 && y <= 40;
            (inside ? inkInside : inkOutside) += ink ? 1 : 0;
        }
    EXPECT_GT(inkInside, 100);
    EXPECT_EQ(inkOutside, 0);
}

TEST(GdiText, FontOfNoHeightMeasuresAndDrawsNothing)
{
    Canvas canvas(50, 50, Rgb(255, 255, 255));
    // Both zero and negative heights must give a zero extent and no ink, while the calls
    // themselves still succeed. The size starts at 5,5 so that an unwritten result would show.
    for (int height : {0, -12})
    {
        UniqueFont font(CreateFont(height, 0, 0, 0, FW_BOLD, false, false, false, 0, 0, 0, 0, 0, "Arial"));
        ScopedSelect<HFONT> select(canvas.dc.get(), font.get());
        SIZE size{5, 5};
        ASSERT_TRUE(GetTextExtentPoint(canvas.dc.get(), "Hello", &size));
        EXPECT_EQ(size.cx, 0);
        EXPECT_EQ(size.cy, 0);
        ASSERT_TRUE(TextOut(canvas.dc.get(), 0, 0, "Hello"));
        EXPECT_EQ(GetPixel(canvas.dc.get(), 3, 3), Rgb(255, 255, 255));
    }
}

TEST(GdiText, InvalidUtf8IsDrawnWithoutHarm)
{
    Canvas canvas(100, 30, Rgb(255, 255, 255));
    SIZE size;
    // Bytes 0xff and 0xfe cannot begin a UTF-8 sequence. The text must still measure with positive
    // width and draw without failing.
    EXPECT_TRUE(GetTextExtentPoint(canvas.dc.get(), std::string("A\xff\xfe" "B"), &size));
    EXPECT_GT(size.cx, 0);
    EXPECT_TRUE(TextOut(canvas.dc.get(), 0, 0, std::string("A\xff" "B")));
}

TEST(GdiFiles, SavedPngLoadsBackWithTheSamePixels)
{
    Canvas canvas(6, 4, Rgb(12, 34, 56));
    FillRect(canvas.dc.get(), RECT{0, 0, 2, 2}, Rgb(255, 0, 0));
    const std::string path = TempPath("roundtrip.png");
    ASSERT_TRUE(SavePng(canvas.dc.get(), path));
    // LoadImageFile blends alpha over this black background. Identical pixels therefore also show
    // the loaded image came back opaque.
    UniqueBitmap loaded(LoadImageFile(path, Rgb(0, 0, 0)));
    ASSERT_NE(loaded, nullptr);
    EXPECT_EQ(ReadPixelsRgb(loaded.get()), ReadPixelsRgb(canvas.bitmap.get()));
    std::remove(path.c_str());
}

TEST(GdiFiles, MissingOrDamagedFilesGiveNoBitmap)
{
    // A missing file, an empty path rejected before decoding, and a truncated PNG header all give
    // null.
    EXPECT_EQ(LoadImageFile(TempPath("does-not-exist.png"), 0), nullptr);
    EXPECT_EQ(LoadImageFile("", 0), nullptr);
    const std::string damaged = TempPath("damaged.dat");
    {
        std::ofstream out(damaged, std::ios::binary);
        out << "\x89PNG\r\n\x1a\n12";  // a PNG signature and then nothing
    }
    EXPECT_EQ(LoadImageFile(damaged, 0), nullptr);
    std::remove(damaged.c_str());
}

TEST(GdiFiles, SavingToAnUnwritableFolderFailsCleanly)
{
    Canvas canvas(2, 2);
    EXPECT_FALSE(SavePng(canvas.dc.get(), "/nonexistent-folder/x.png"));
}

// Three teardowns: a deleted font still selected, nothing selected, and a bitmap that is still
// selected when the context goes and is deleted afterwards.
TEST(GdiObjects, ContextsCanBeDeletedWithAnyObjectSelected)
{
    // A deleted font still selected is freed with the context; the stock objects die with it.
    HDC dc = CreateCompatibleDC(nullptr);
    HFONT font = CreateFont(12, 0, 0, 0, FW_NORMAL, false, false, false, 0, 0, 0, 0, 0, "Arial");
    SelectObject(dc, font);
    EXPECT_TRUE(DeleteObject(font));
    EXPECT_TRUE(DeleteDC(dc));

    HDC plain = CreateCompatibleDC(nullptr);
    EXPECT_TRUE(DeleteDC(plain));

    HDC withStockFont = CreateCompatibleDC(nullptr);
    HBITMAP bitmap = CreateBitmap(2, 2);
    SelectObject(withStockFont, bitmap);
    EXPECT_TRUE(DeleteDC(withStockFont));
    EXPECT_TRUE(DeleteObject(bitmap));
}

TEST(GdiPainter, FillsShapesWithColoursAndGradients)
{
    Canvas canvas(40, 20, Rgb(0, 0, 0));
    {
        Painter painter(canvas.dc.get());
        ASSERT_TRUE(painter.IsValid());
        painter.SetColor(Rgb(0, 200, 0));
        painter.Ellipse(10, 10, 8, 8);
        painter.Fill();
        // The gradient runs black at x = 20 to white at x = 40. Red is about 255·1/20 ≈ 13 at x =
        // 21 and about 255·18/20 ≈ 230 at x = 38, inside the 30 and 225 limits.
        painter.SetLinearGradient(20, 0, 40, 0, {{0.0, Rgb(0, 0, 0)}, {1.0, Rgb(255, 255, 255)}});
        painter.Rectangle(20, 0, 20, 20);
        painter.Fill();
    }
    EXPECT_EQ(GetPixel(canvas.dc.get(), 10, 10), Rgb(0, 200, 0));
    EXPECT_EQ(GetPixel(canvas.dc.get(), 1, 1), Rgb(0, 0, 0));
    EXPECT_LT(RedOf(GetPixel(canvas.dc.get(), 21, 10)), 30);
    EXPECT_GT(RedOf(GetPixel(canvas.dc.get(), 38, 10)), 225);

    // A Painter over a null context is invalid, and its drawing calls do nothing.
    Painter none(nullptr);
    EXPECT_FALSE(none.IsValid());
    none.Rectangle(0, 0, 5, 5);  // harmless
    none.Fill();
}

TEST(GdiPainter, CentresText)
{
    Canvas canvas(120, 40, Rgb(0, 0, 0));
    {
        Painter painter(canvas.dc.get());
        painter.SetColor(Rgb(255, 255, 255));
        painter.DrawText(60, 20, "Hello", "Arial", 20, FW_BOLD, true);
        const SIZE size = painter.MeasureText("Hello", "Arial", 20, FW_BOLD);
        EXPECT_GT(size.cx, 30);
    }
    int left = 120, right = 0;
    for (int y = 0; y < 40; ++y)
        for (int x = 0; x < 120; ++x)
            if (RedOf(GetPixel(canvas.dc.get(), x, y)) > 128)
            {
                left = std::min(left, x);
                right = std::max(right, x);
            }
    // The midpoint of the leftmost and rightmost bright columns must lie within 2 pixels of the
    // requested centre x of 60.
    EXPECT_NEAR((left + right) / 2.0, 60, 2.0);
}
