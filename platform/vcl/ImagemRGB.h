#pragma once
// A decoded picture as plain 8-bit RGB: rows top to bottom, each row left to right, three
// bytes (red, green, blue) per pixel, no padding. Holds no GUI type, so the forms layer
// copies it into whatever bitmap its toolkit uses.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace lyrabook {

class ImagemRGB {
public:
    ImagemRGB(int largura, int altura);

    int getLargura() const { return largura; }
    int getAltura() const { return altura; }
    // The pixel at column x, row y: its red byte, then green and blue.
    const std::uint8_t* getPixel(int x, int y) const;
    std::uint8_t* getPixel(int x, int y);
    const std::vector<std::uint8_t>& getBytes() const { return bytes; }
    std::vector<std::uint8_t>& getBytes() { return bytes; }

private:
    int largura;
    int altura;
    std::vector<std::uint8_t> bytes;
};

// Decodes a whole JPEG picture held in memory. Null for anything that is not a complete,
// undamaged JPEG picture (libjpeg's warnings about corrupt or missing data count as damage).
std::unique_ptr<ImagemRGB> decodificarJPEG(const std::string& bytes);
// The picture as a baseline JPEG of that quality (1 to 100); empty for an empty picture.
std::string codificarJPEG(const ImagemRGB& imagem, int qualidade = 90);

}
