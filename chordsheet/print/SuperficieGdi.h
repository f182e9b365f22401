#pragma once
// The surface on a platform/gdi canvas: a page picture of the preview, or a page of a PDF file.

#include "chordsheet/print/Superficie.h"

namespace gdi {
class Canvas;
}

namespace lyrabook {

class SuperficieGdi : public Superficie {
public:
    // The canvas stays the caller's and must outlive the surface.
    explicit SuperficieGdi(gdi::Canvas& canvas);

    void setLarguraCaneta(int largura) override;
    void setPincel(Cor cor, bool solido) override;
    void setFonte(const std::string& nome, int altura) override;
    TamanhoTexto medirTexto(const std::string& texto) override;
    void escreverTexto(int x, int y, const std::string& texto) override;
    void retangulo(int esquerda, int topo, int direita, int base) override;
    void preencherRetangulo(int esquerda, int topo, int direita, int base) override;
    void elipse(int esquerda, int topo, int direita, int base) override;
    void linha(int x1, int y1, int x2, int y2) override;

private:
    gdi::Canvas& canvas;
};

}
