// JPEG pictures to and from the plain RGB buffer: rows top to bottom, pixels left to right.

#include "platform/vcl/ImagemRGB.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <sys/resource.h>
#include <unistd.h>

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

namespace {

// A small JPEG whose frame header declares another size than its data holds.
std::string jpegDeclarando(int largura, int altura)
{
    std::string jpeg = lyrabook::codificarJPEG(ImagemRGB(8, 8), 50);
    const std::size_t sof = jpeg.find("\xFF\xC0");
    if (sof == std::string::npos || sof + 9 > jpeg.size())
        return std::string();
    jpeg[sof + 5] = static_cast<char>(altura >> 8);
    jpeg[sof + 6] = static_cast<char>(altura & 0xFF);
    jpeg[sof + 7] = static_cast<char>(largura >> 8);
    jpeg[sof + 8] = static_cast<char>(largura & 0xFF);
    return jpeg;
}

// Caps the address space of this process 64 MB above what it holds now, then decodes.
bool recusadaSobTeto(const std::string& jpeg)
{
    std::ifstream statm("/proc/self/statm");
    unsigned long long paginas = 0;
    statm >> paginas;
    const rlim_t teto = paginas * static_cast<unsigned long long>(sysconf(_SC_PAGESIZE)) + (64ull << 20);
    const rlimit limite{teto, RLIM_INFINITY};
    setrlimit(RLIMIT_AS, &limite);
    return lyrabook::decodificarJPEG(jpeg) == nullptr;
}

// The size is checked right after the header: a few hundred bytes declaring 8000 x 8000 must
// not cost the 190 MB of the picture they announce. Run in a child process under the cap, so
// that an allocation of the declared size fails there.
TEST(ImagemRGBTest, HugeDeclaredSizeIsRefusedBeforeAnythingIsAllocated)
{
    const std::string jpeg = jpegDeclarando(8000, 8000);
    ASSERT_FALSE(jpeg.empty());
    ASSERT_LT(jpeg.size(), 1024u);
    EXPECT_EXIT(std::_Exit(recusadaSobTeto(jpeg) ? 0 : 1), ::testing::ExitedWithCode(0), "");
    EXPECT_NE(lyrabook::decodificarJPEG(jpegDeclarando(8, 8)), nullptr) << "the picture as made";
}

}
