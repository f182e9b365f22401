#pragma once
// The drawing surface on a toolkit device context: the printer's page (or any wxDC), with the
// same semantics as the recorded pages it replays (fonts by cell height, pen and brush, far
// edges exclusive).

#include "chordsheet/print/Superficie.h"

class wxDC;

namespace lyrabook {

class SuperficieWx : public Superficie {
public:
    // The context stays the caller's and must outlive the surface.
    explicit SuperficieWx(wxDC& dc);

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
    wxDC& dc;
    int larguraCaneta = 1;
};

}
