/*
 * Tests GdiImageBuffer, which composes a background picture, placed pictures and texts scaled into
 * a drawing rectangle, then copies that rectangle onto a device context. The tests follow one call
 * order: set the background, add pictures and texts, then set the drawing area (or pass it to the
 * constructor and call Refresh), then CopyToHDC. InkBox locates drawn text by comparing every
 * pixel with the background colour.
 */
#include "drawing/GdiImage.h"
#include "drawing/GdiImageBuffer.h"
#include "drawing/VisualText.h"
#include "drawing/tests/TestPictures.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

#include <climits>

using gdi::Rgb;

namespace {

const gdi::COLORREF kWhite = Rgb(255, 255, 255);
const gdi::COLORREF kBlue = Rgb(0, 0, 255);
const gdi::COLORREF kRed = Rgb(255, 0, 0);

// The bounding box of the pixels that differ from the background colour.
gdi::RECT InkBox(const TestCanvas& canvas, int width, int height, gdi::COLORREF background)
{
    // The box starts inverted, so a canvas with no ink returns left > right, which
    // TextOfNoSizeDrawsNothing relies on. Right and bottom are exclusive, hence x + 1 and y + 1.
    gdi::RECT box{INT_MAX, INT_MAX, INT_MIN, INT_MIN};
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (canvas.Pixel(x, y) != background)
            {
                box.left = std::min(box.left, x);
                box.top = std::min(box.top, y);
                box.right = std::max(box.right, x + 1);
                box.bottom = std::max(box.bottom, y + 1);
            }
    return box;
}

class ImageBufferTest : public ::testing::Test
{
protected:
    TestPictureFolder pictures;
    win::MessageBoxRecorder boxes;
};

}  // namespace

TEST_F(ImageBufferTest, ScalesTheBackgroundIntoTheRectangle)
{
    pictures.WritePicture("back.dat", 922, 567, kWhite);
    GdiImage background("back.dat");
    ASSERT_EQ(background.GetWidth(), 922);
    TestCanvas target(500, 300, Rgb(0, 0, 0));
    GdiImageBuffer buffer;
    buffer.SetBackgroundImage(&background);
    buffer.SetDrawingAreaParameters(gdi::RECT{0, 0, 461, 283}, target.dc.get());
    // Each axis is scaled on its own, as the rectangle size over the background size: 461 / 922 =
    // 0.5 and 283 / 567 ≈ 0.4991.
    EXPECT_FLOAT_EQ(buffer.GetCurrrentScaleHoriz(), 0.5f);
    EXPECT_NEAR(buffer.GetCurrrentScaleVert(), 0.4991, 0.0001);
    EXPECT_EQ(buffer.GetCurrentWidth(), 461);
    EXPECT_EQ(buffer.GetCurrentHeight(), 283);
    EXPECT_EQ(buffer.GetOriginalWidth(), 922);
    EXPECT_EQ(buffer.GetOriginalHeight(), 567);
}

TEST_F(ImageBufferTest, PlacesPicturesByTheRoundingRuleAndCopiesToTheRectangle)
{
    pictures.WritePicture("back.dat", 20, 20, kWhite);
    pictures.WritePicture("blue.dat", 2, 2, kBlue);
    GdiImage background("back.dat");
    GdiImage blue("blue.dat", 3, 3);
    TestCanvas target(40, 40, Rgb(0, 255, 0));
    GdiImageBuffer buffer;
    buffer.SetBackgroundImage(&background);
    buffer.AddImage(&blue);
    // Null pictures and texts are accepted and must not disturb the composition.
    buffer.AddImage(nullptr);
    buffer.AddText(nullptr);
    // A 20 x 20 background in a 10 x 10 rectangle gives scale 0.5 on both axes, so the 2 x 2 blue
    // picture shrinks to one pixel.
    buffer.SetDrawingAreaParameters(gdi::RECT{5, 7, 15, 17}, target.dc.get());
    EXPECT_EQ(buffer.GetCurrentXOffset(), 5);
    EXPECT_EQ(buffer.GetCurrentYOffset(), 7);

    buffer.CopyToHDC(target.dc.get());
    // Design x 3 at scale 0.5 is 3 * 0.5 + 0.5 = 2: the one-pixel picture lands at (2, 2).
    EXPECT_EQ(target.Pixel(5 + 2, 7 + 2), kBlue);
    // Background on both diagonal neighbours shows the picture covers exactly one pixel.
    EXPECT_EQ(target.Pixel(5 + 1, 7 + 1), kWhite);
    EXPECT_EQ(target.Pixel(5 + 3, 7 + 3), kWhite);
    // Only the rectangle is drawn on the target.
    EXPECT_EQ(target.Pixel(4, 7), Rgb(0, 255, 0));
    // The rectangle's right and bottom are exclusive: (15, 17) stays green while (14, 16) is
    // drawn.
    EXPECT_EQ(target.Pixel(15, 17), Rgb(0, 255, 0));
    EXPECT_EQ(target.Pixel(14, 16), kWhite);
}

TEST_F(ImageBufferTest, TransparentPicturesLeaveOutTheirKeyColour)
{
    pictures.WritePicture("back.dat", 10, 10, kWhite);
    pictures.WritePicture("dot.dat", 4, 4, kRed, gdi::RECT{1, 1, 3, 3}, kBlue);
    GdiImage background("back.dat");
    GdiImage dot("dot.dat", 2, 2, COLOR_RED);
    TestCanvas target(10, 10, Rgb(0, 0, 0));
    // The rectangle equals the background size, so the scale is 1. Because the area is given to
    // the constructor, Refresh does the composing.
    GdiImageBuffer buffer(gdi::RECT{0, 0, 10, 10}, target.dc.get());
    buffer.SetBackgroundImage(&background);
    buffer.AddImage(&dot);
    buffer.Refresh();
    buffer.CopyToHDC(target.dc.get());
    // The dot picture is placed at (2, 2), so its red corner lands here and is dropped as the key
    // colour. Its blue inner pixel at (1, 1) lands at (3, 3).
    EXPECT_EQ(target.Pixel(2, 2), kWhite);
    EXPECT_EQ(target.Pixel(3, 3), kBlue);
    EXPECT_EQ(target.Pixel(5, 5), kWhite);
}

TEST_F(ImageBufferTest, ClearDropsEverythingAndTheCanvasIsClearedBeforeComposing)
{
    pictures.WritePicture("back.dat", 10, 10, kWhite);
    GdiImage background("back.dat");
    TestCanvas target(10, 10, Rgb(0, 255, 0));
    GdiImageBuffer buffer(gdi::RECT{0, 0, 10, 10}, target.dc.get());
    buffer.SetBackgroundImage(&background);
    buffer.Refresh();
    buffer.CopyToHDC(target.dc.get());
    EXPECT_EQ(target.Pixel(5, 5), kWhite);

    buffer.Clear();
    buffer.Refresh();
    // Clear also resets the scales, offset and sizes to zero, besides dropping the background.
    EXPECT_EQ(buffer.GetCurrrentScaleHoriz(), 0.0f);
    EXPECT_EQ(buffer.GetCurrrentScaleVert(), 0.0f);
    EXPECT_EQ(buffer.GetCurrentXOffset(), 0);
    EXPECT_EQ(buffer.GetCurrentWidth(), 0);
    buffer.CopyToHDC(target.dc.get());
    // The copy still paints the area black, so nothing of the earlier background survives.
    EXPECT_EQ(target.Pixel(5, 5), Rgb(0, 0, 0));  // nothing of the old picture left
}

TEST_F(ImageBufferTest, CopyBeforeTheDrawingAreaIsSetDrawsNothing)
{
    pictures.WritePicture("back.dat", 10, 10, kWhite);
    GdiImage background("back.dat");
    GdiImageBuffer buffer;
    buffer.SetBackgroundImage(&background);
    buffer.Refresh();
    TestCanvas target(10, 10, Rgb(0, 255, 0));
    // No drawing area was set, so neither this copy nor the copy to a null context may change any
    // pixel.
    buffer.CopyToHDC(target.dc.get());
    buffer.CopyToHDC(nullptr);
    EXPECT_EQ(target.Pixel(0, 0), Rgb(0, 255, 0));
}

TEST_F(ImageBufferTest, TextsAreCentredOnTheirPointInTheirColour)
{
    pictures.WritePicture("back.dat", 200, 100, kWhite);
    GdiImage background("back.dat");
    // The text has size 15, colour 7 and its point at (100, 50). The rectangle matches the 200 x
    // 100 background, so the scale is 1.
    VisualText text("Am7", 15, static_cast<EColor>(7), 100, 50);  // outside the list: black
    TestCanvas target(200, 100, Rgb(0, 0, 0));
    GdiImageBuffer buffer(gdi::RECT{0, 0, 200, 100}, target.dc.get());
    buffer.SetBackgroundImage(&background);
    buffer.AddText(&text);
    buffer.Refresh();
    buffer.CopyToHDC(target.dc.get());

    const gdi::RECT ink = InkBox(target, 200, 100, kWhite);
    ASSERT_LT(ink.left, ink.right);
    // The ink's centre must fall within a few pixels of the text's point on both axes.
    EXPECT_NEAR((ink.left + ink.right) / 2.0, 100, 2.0);
    EXPECT_NEAR((ink.top + ink.bottom) / 2.0, 50, 3.0);
    EXPECT_LE(ink.bottom - ink.top, 15);  // a 15-pixel font
    EXPECT_GE(ink.bottom - ink.top, 9);
    bool black = false;
    // A black pixel on the centre row confirms the out-of-range colour was drawn as black.
    for (int x = ink.left; x < ink.right; ++x)
        black = black || target.Pixel(x, 50) == Rgb(0, 0, 0);
    EXPECT_TRUE(black);
}

TEST_F(ImageBufferTest, TextOfNoSizeDrawsNothing)
{
    pictures.WritePicture("back.dat", 50, 50, kWhite);
    GdiImage background("back.dat");
    VisualText text("X", 0, COLOR_BLUE, 25, 25);
    TestCanvas target(50, 50, Rgb(0, 0, 0));
    GdiImageBuffer buffer(gdi::RECT{0, 0, 50, 50}, target.dc.get());
    buffer.SetBackgroundImage(&background);
    buffer.AddText(&text);
    buffer.Refresh();
    buffer.CopyToHDC(target.dc.get());
    const gdi::RECT ink = InkBox(target, 50, 50, kWhite);
    // An inverted box means no pixel differs from the white background.
    EXPECT_GT(ink.left, ink.right);
}

TEST(EColorTest, MapsTheListAndAnythingElseToBlack)
{
    EXPECT_EQ(ColorRefOf(COLOR_BLUE), Rgb(0, 0, 255));
    EXPECT_EQ(ColorRefOf(COLOR_RED), Rgb(255, 0, 0));
    EXPECT_EQ(ColorRefOf(COLOR_WHITE), Rgb(255, 255, 255));
    EXPECT_EQ(ColorRefOf(COLOR_BLACK), Rgb(0, 0, 0));
    // Values outside the listed colours, negatives included, all map to black.
    EXPECT_EQ(ColorRefOf(static_cast<EColor>(7)), Rgb(0, 0, 0));
    EXPECT_EQ(ColorRefOf(static_cast<EColor>(-1)), Rgb(0, 0, 0));
}
