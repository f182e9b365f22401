/*
 * Draws the engine's recorded page calls onto a wxDC. It converts colours and maps rectangles
 * given by corners to position and size. It sizes fonts by their cell height. Pen, brush and font
 * state is kept in the DC itself. The constructor sets a black 1-pixel pen, a white brush and
 * black text as the starting state.
 */
#include "chordsheet/print/wx/SuperficieWx.h"

#include <wx/dc.h>

#include "platform/gdi/GdiCanvas.h"

namespace lyrabook {

namespace {

// Cor keeps red in its low byte, then green, then blue; 0x00FF0000 gives (0, 0, 255).
wxColour corWx(Cor cor) { return wxColour(cor & 0xFF, (cor >> 8) & 0xFF, (cor >> 16) & 0xFF); }

}

SuperficieWx::SuperficieWx(wxDC& dc) : dc(dc)
{
    dc.SetPen(wxPen(*wxBLACK, 1));
    dc.SetBrush(*wxWHITE_BRUSH);
    dc.SetTextForeground(*wxBLACK);
}

void SuperficieWx::setLarguraCaneta(int largura)
{
    // Widths below 1 become 1, so 0 draws a 1-pixel line. The pen is always black.
    larguraCaneta = largura < 1 ? 1 : largura;
    dc.SetPen(wxPen(*wxBLACK, larguraCaneta));
}

void SuperficieWx::setPincel(Cor cor, bool solido)
{
    dc.SetBrush(wxBrush(corWx(cor), solido ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT));
    dc.SetTextBackground(corWx(cor));
    // A solid brush also paints the text background in the brush colour. A transparent one leaves
    // the text background transparent.
    dc.SetBackgroundMode(solido ? wxBRUSHSTYLE_SOLID : wxBRUSHSTYLE_TRANSPARENT);
}

void SuperficieWx::setFonte(const std::string& nome, int altura)
{
    // The toolkit's font sizes name the em; the pages name the cell. The face is chosen as the
    // pictures and PDF files choose it, and its em made to give that cell.
    wxFont fonte(wxFontInfo(wxSize(0, altura > 0 ? altura : 1)).FaceName(wxString::FromUTF8(gdi::InstalledFace(nome))));
    dc.SetFont(fonte);
    int celula = dc.GetCharHeight();
    // One correction step scales the em by the ratio between the asked and the measured cell.
    // Asking 20 and measuring 25 gives 20 × 20 / 25 = 16.
    if (celula > 0 && altura > 0 && celula != altura) {
        fonte.SetPixelSize(wxSize(0, std::max(1, altura * altura / celula)));
        dc.SetFont(fonte);
    }
}

TamanhoTexto SuperficieWx::medirTexto(const std::string& texto)
{
    wxCoord largura = 0, altura = 0;
    dc.GetTextExtent(wxString::FromUTF8(texto), &largura, &altura);
    return {largura, altura};
}

void SuperficieWx::escreverTexto(int x, int y, const std::string& texto) { dc.DrawText(wxString::FromUTF8(texto), x, y); }

void SuperficieWx::retangulo(int esquerda, int topo, int direita, int base)
{
    // Corners become position and size; (10, 10, 30, 20) draws a 20×10 rectangle.
    dc.DrawRectangle(esquerda, topo, direita - esquerda, base - topo);
}

void SuperficieWx::preencherRetangulo(int esquerda, int topo, int direita, int base)
{
    // Removing the pen fills the rectangle with the brush alone, without an outline. The pen is
    // restored afterwards.
    wxPen caneta = dc.GetPen();
    dc.SetPen(*wxTRANSPARENT_PEN);
    dc.DrawRectangle(esquerda, topo, direita - esquerda, base - topo);
    dc.SetPen(caneta);
}

void SuperficieWx::elipse(int esquerda, int topo, int direita, int base)
{
    dc.DrawEllipse(esquerda, topo, direita - esquerda, base - topo);
}

void SuperficieWx::linha(int x1, int y1, int x2, int y2) { dc.DrawLine(x1, y1, x2, y2); }

}
