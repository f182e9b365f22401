#pragma once
// The drawing surface the print engine and the chord diagrams draw on, with the semantics of
// the toolkit canvas they were laid out for: a black pen of a width, a brush (a colour, solid
// or clear) that fills shapes and, while solid, the cell behind a text; a font chosen by face
// and cell height (so the height of "A" is the cell height); text placed by the top-left corner
// of its cell; rectangles and ellipses given by their bounding box, far edges exclusive.
// Coordinates are whole pixels; callers cut their computed values toward zero.

#include <cstdint>
#include <string>

namespace lyrabook {

// 0x00BBGGRR, as the toolkit's colours.
using Cor = std::uint32_t;
constexpr Cor CorBranca = 0xFFFFFF;
constexpr Cor CorPreta = 0x000000;

struct TamanhoTexto {
    int largura = 0;
    int altura = 0;
};

class Superficie {
public:
    virtual ~Superficie() = default;

    virtual void setLarguraCaneta(int largura) = 0;
    virtual void setPincel(Cor cor, bool solido) = 0;
    virtual void setFonte(const std::string& nome, int altura) = 0;
    virtual TamanhoTexto medirTexto(const std::string& texto) = 0;
    virtual void escreverTexto(int x, int y, const std::string& texto) = 0;
    virtual void retangulo(int esquerda, int topo, int direita, int base) = 0;
    // Filled with the brush colour, without outline.
    virtual void preencherRetangulo(int esquerda, int topo, int direita, int base) = 0;
    virtual void elipse(int esquerda, int topo, int direita, int base) = 0;
    virtual void linha(int x1, int y1, int x2, int y2) = 0;
};

}
