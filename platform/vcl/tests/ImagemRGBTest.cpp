// JPEG pictures to and from the plain RGB buffer: rows top to bottom, pixels left to right.

#include "platform/vcl/ImagemRGB.h"

#include <gtest/gtest.h>

namespace {

using lyrabook::ImagemRGB;

void pintar(ImagemRGB& imagem, int x0, int y0, int largura, int altura, std::uint8_t r,
            std::uint8_t g, std::uint8_t b)
{
    for (int y = y0; y < y0 + altura; ++y)
        for (int x = x0; x < x0 + largura; ++x) {
            std::uint8_t* p = imagem.getPixel(x, y);
            p[0] = r;
            p[1] = g;
            p[2] = b;
        }
}

void esperarCor(const ImagemRGB& imagem, int x, int y, int r, int g, int b)
{
    const std::uint8_t* p = imagem.getPixel(x, y);
    EXPECT_NEAR(p[0], r, 24) << x << "," << y;
    EXPECT_NEAR(p[1], g, 24) << x << "," << y;
    EXPECT_NEAR(p[2], b, 24) << x << "," << y;
}

TEST(ImagemRGBTest, RoundTripKeepsSizeAndLayout)
{
    // Quadrants of 16 x 16 pixels, so that each lies in whole JPEG blocks.
    ImagemRGB original(32, 48);
    pintar(original, 0, 0, 16, 48, 255, 0, 0);
    pintar(original, 16, 0, 16, 48, 0, 0, 255);
    pintar(original, 0, 32, 32, 16, 0, 255, 0);
    const std::string jpeg = lyrabook::codificarJPEG(original, 95);
    ASSERT_GT(jpeg.size(), 2u);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[0]), 0xFF);
    EXPECT_EQ(static_cast<unsigned char>(jpeg[1]), 0xD8);

    auto lida = lyrabook::decodificarJPEG(jpeg);
    ASSERT_NE(lida, nullptr);
    EXPECT_EQ(lida->getLargura(), 32);
    EXPECT_EQ(lida->getAltura(), 48);
    EXPECT_EQ(lida->getBytes().size(), 32u * 48u * 3u);
    esperarCor(*lida, 4, 4, 255, 0, 0);
    esperarCor(*lida, 28, 4, 0, 0, 255);
    esperarCor(*lida, 4, 44, 0, 255, 0);
    esperarCor(*lida, 28, 44, 0, 255, 0);
}

TEST(ImagemRGBTest, WhatIsNoWholeJpegDecodesToNothing)
{
    ImagemRGB original(16, 16);
    const std::string jpeg = lyrabook::codificarJPEG(original);
    const std::string casos[] = {
        "",
        "not a picture at all",
        jpeg.substr(0, 2),
        jpeg.substr(0, jpeg.size() - 40),
        jpeg.substr(0, 30) + std::string(jpeg.size() - 30, '\0'),
    };
    for (const std::string& bytes : casos)
        EXPECT_EQ(lyrabook::decodificarJPEG(bytes), nullptr) << bytes.size() << " bytes";
    EXPECT_NE(lyrabook::decodificarJPEG(jpeg), nullptr);
}

TEST(ImagemRGBTest, EmptyPictureEncodesToNothing)
{
    EXPECT_EQ(lyrabook::codificarJPEG(ImagemRGB(0, 5)), "");
    EXPECT_EQ(lyrabook::codificarJPEG(ImagemRGB(-3, 5)), "");
}

}
