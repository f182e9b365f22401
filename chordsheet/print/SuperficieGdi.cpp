/*
 * Passes each surface call straight on to the platform canvas it wraps, adding nothing but the
 * black pen colour. Text sizes come back as the canvas's extent in the font set last.
 */
#include "chordsheet/print/SuperficieGdi.h"

#include "platform/gdi/GdiCanvas.h"

namespace lyrabook {

SuperficieGdi::SuperficieGdi(gdi::Canvas& canvas) : canvas(canvas) {}

// Only the width varies; every pen the engine draws with is black.
void SuperficieGdi::setLarguraCaneta(int largura) { canvas.SetPen(largura, gdi::Rgb(0, 0, 0)); }

void SuperficieGdi::setPincel(Cor cor, bool solido) { canvas.SetBrush(cor, solido); }

void SuperficieGdi::setFonte(const std::string& nome, int altura) { canvas.SetFont(nome, altura); }

// The result is in whatever font the canvas holds, so setFonte must come first.
TamanhoTexto SuperficieGdi::medirTexto(const std::string& texto)
{
    gdi::SIZE tamanho = canvas.TextExtent(texto);
    return {tamanho.cx, tamanho.cy};
}

void SuperficieGdi::escreverTexto(int x, int y, const std::string& texto) { canvas.TextOut(x, y, texto); }

void SuperficieGdi::retangulo(int esquerda, int topo, int direita, int base)
{
    canvas.Rectangle(esquerda, topo, direita, base);
}

void SuperficieGdi::preencherRetangulo(int esquerda, int topo, int direita, int base)
{
    canvas.FillRect(esquerda, topo, direita, base);
}

void SuperficieGdi::elipse(int esquerda, int topo, int direita, int base)
{
    canvas.Ellipse(esquerda, topo, direita, base);
}

void SuperficieGdi::linha(int x1, int y1, int x2, int y2) { canvas.Line(x1, y1, x2, y2); }

}
