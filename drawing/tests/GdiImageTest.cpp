/*
 * Checks GdiImage against pictures written into a TestPictureFolder. Loading reads the picture's
 * size, while the position and key colour passed to the constructor are kept as given. Clones
 * share one bitmap handle that stays readable after the original is destroyed. A missing or
 * unreadable picture leaves an empty image and raises one message box whose text and caption come
 * from the language file. Without a language file the constructor ends the process with exit code
 * 1, so that case runs as a death test.
 */
#include "drawing/GdiImage.h"
#include "drawing/tests/TestPictures.h"
#include "language/Lexicant.h"
#include "platform/win/MessageBox.h"

#include <gtest/gtest.h>

TEST(GdiImageTest, LoadsSizeAndKeepsPositionAndKey)
{
    TestPictureFolder pictures;
    pictures.WritePicture("data900.dat", 12, 7, gdi::Rgb(1, 2, 3));
    GdiImage picture("data900.dat", 40, 50, COLOR_WHITE);
    EXPECT_EQ(picture.GetWidth(), 12);
    EXPECT_EQ(picture.GetHeight(), 7);
    EXPECT_EQ(picture.GetX(), 40);
    EXPECT_EQ(picture.GetY(), 50);
    // Passing a key colour makes the picture transparent; the one-argument constructor below
    // leaves it opaque.
    EXPECT_TRUE(picture.IsTransparent());
    EXPECT_EQ(picture.GetTransparencyColor(), COLOR_WHITE);
    GdiImage opaque("data900.dat");
    EXPECT_FALSE(opaque.IsTransparent());
    GdiImage empty;
    EXPECT_EQ(empty.GetBitmapHandle(), nullptr);
    EXPECT_EQ(empty.GetWidth(), 0);
}

TEST(GdiImageTest, ClonesShareTheBitmapWhichOutlivesTheOriginal)
{
    TestPictureFolder pictures;
    pictures.WritePicture("data900.dat", 3, 3, gdi::Rgb(9, 8, 7));
    auto original = std::make_unique<GdiImage>("data900.dat", 4, 5, COLOR_RED);
    std::unique_ptr<GdiImage> clone(original->Clone());
    EXPECT_EQ(clone->GetBitmapHandle(), original->GetBitmapHandle());
    EXPECT_EQ(clone->GetX(), 4);
    EXPECT_EQ(clone->GetTransparencyColor(), COLOR_RED);
    original.reset();
    // Reading pixels after original.reset() shows the shared bitmap is not released with its first
    // owner. 3 x 3 pixels at three bytes each give 27, and the first byte is the 9 of Rgb(9, 8,
    // 7).
    const std::vector<unsigned char> pixels = gdi::ReadPixelsRgb(clone->GetBitmapHandle());
    ASSERT_EQ(pixels.size(), 27u);
    EXPECT_EQ(pixels[0], 9);
}

TEST(GdiImageTest, AMissingPictureShowsTheLanguageMessageOncePerPicture)
{
    TestPictureFolder pictures;
    pictures.WriteFile("Language.idm",
                       "[Velorin]\nTitle=Velorin title\n\n[ErrorDialogs]\nDatNotFound=Picture missing\n");
    win::MessageBoxRecorder boxes;
    GdiImage first("data999.dat");
    GdiImage second("data998.dat", 3, 4);
    EXPECT_EQ(first.GetWidth(), 0);
    EXPECT_EQ(first.GetHeight(), 0);
    EXPECT_EQ(first.GetBitmapHandle(), nullptr);
    EXPECT_EQ(second.GetX(), 3);
    // Each constructed image with a missing picture raises its own box, so two images give two OK
    // boxes built from the ErrorDialogs text and the Title entry.
    ASSERT_EQ(boxes.Calls().size(), 2u);
    EXPECT_EQ(boxes.Calls()[0].text, "Picture missing");
    EXPECT_EQ(boxes.Calls()[0].caption, "Velorin title");
    EXPECT_EQ(boxes.Calls()[0].style, win::MB_OK);
}

TEST(GdiImageTest, ADamagedPictureIsTreatedAsMissing)
{
    TestPictureFolder pictures;
    pictures.WriteFile("Language.idm", "[Velorin]\nTitle=T\n\n[ErrorDialogs]\nDatNotFound=Missing\n");
    pictures.WriteFile("data901.dat", "\x89PNG\r\n\x1a\n0123456789");
    win::MessageBoxRecorder boxes;
    GdiImage damaged("data901.dat");
    EXPECT_EQ(damaged.GetBitmapHandle(), nullptr);
    EXPECT_EQ(boxes.Calls().size(), 1u);
}

TEST(GdiImageDeathTest, WithoutALanguageFileTheProcessEndsWithCodeOne)
{
    TestPictureFolder pictures;  // holds neither the picture nor a language file
    EXPECT_EXIT(
        {
            GdiImage picture("data999.dat");
        },
        ::testing::ExitedWithCode(1), "Language file could not be loaded. Please reinstall the Velorin plugin!");
}
