/*
 * A picture button drawn by hand. Each state, released or pressed, is composed into one bitmap
 * (the state's picture over the background colour, with the text on top) and shown through the
 * base static bitmap. Setters store a value and redraw the current state. Centring works out the
 * text's place from its measured size and the button's size, and the mouse handlers press, release
 * and send a wxEVT_BUTTON.
 */
#include "platform/vcl/forms/NorvaneButton3D.h"

#include <wx/dcmemory.h>
#include <wx/settings.h>

namespace lyrabook {

namespace {

// Measured on a memory picture, as the text is drawn, so the centring matches the drawing.
wxSize medirTexto(const std::string& texto, const wxFont& fonte)
{
    wxBitmap folha(1, 1);
    wxMemoryDC dc(folha);
    dc.SetFont(fonte);
    return dc.GetTextExtent(wxString::FromUTF8(texto));
}

}

TNorvaneButton3D::TNorvaneButton3D(wxWindow* dono, wxWindowID id, const wxPoint& posicao)
    : wxGenericStaticBitmap(dono, id, wxBitmapBundle(), posicao),
      fonte{wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), wxSystemSettings::GetColour(wxSYS_COLOUR_WINDOWTEXT)},
      fonteSombra{wxSystemSettings::GetFont(wxSYS_DEFAULT_GUI_FONT), *wxWHITE}
{
    // Sized here: while the base class was being made, its own best size applied.
    SetSize(100, 27);
    SetCursor(wxCursor(wxCURSOR_HAND));
    Bind(wxEVT_LEFT_DOWN, &TNorvaneButton3D::MouseDown, this);
    // The second press of a double click arrives as a double click; it presses all the same.
    Bind(wxEVT_LEFT_DCLICK, &TNorvaneButton3D::MouseDown, this);
    Bind(wxEVT_LEFT_UP, &TNorvaneButton3D::MouseUp, this);
}

void TNorvaneButton3D::SetImagemPressionada(const wxBitmap& imagem)
{
    imagemPressionada = imagem;
    // Setting the pressed picture shows the pressed state at once, whatever pressionado holds.
    PressionarBotao();
}

void TNorvaneButton3D::SetImagemSolta(const wxBitmap& imagem)
{
    imagemSolta = imagem;
    // The button takes the released picture's size and recomputes the centring for it; a missing
    // picture gives size 0, so mostrar draws nothing.
    SetSize(imagem.IsOk() ? imagem.GetSize() : wxSize(0, 0));
    CentralizarCoordenadasTexto();
    SoltarBotao();
}

void TNorvaneButton3D::SetPressed(bool pressionado)
{
    if (pressionado)
        PressionarBotao();
    else
        SoltarBotao();
    // The state is drawn from the argument; the field then lets later setters redraw the same
    // state through redesenhar.
    this->pressionado = pressionado;
}

void TNorvaneButton3D::SetText(const std::string& texto)
{
    this->texto = texto;
    // A new text has a new measured size, so each centred axis is recomputed; a position fixed by
    // SetTextX or SetTextY stays as it is.
    if (centradoX || centradoY)
        CentralizarCoordenadasTexto();
    redesenhar();
}

void TNorvaneButton3D::SetTextX(int x)
{
    centradoX = false;
    textoX = x;
    redesenhar();
}

void TNorvaneButton3D::SetTextY(int y)
{
    centradoY = false;
    textoY = y;
    redesenhar();
}

void TNorvaneButton3D::SetTextDepth(int profundidade)
{
    this->profundidade = profundidade;
    redesenhar();
}

void TNorvaneButton3D::SetTextFont(const FonteTexto& fonte)
{
    this->fonte = fonte;
    redesenhar();
}

void TNorvaneButton3D::SetTextCentered(bool centrado)
{
    centradoX = centrado;
    centradoY = centrado;
    redesenhar();
}

void TNorvaneButton3D::SetTextCenteredX(bool centrado)
{
    centradoX = centrado;
    redesenhar();
}

void TNorvaneButton3D::SetTextCenteredY(bool centrado)
{
    centradoY = centrado;
    redesenhar();
}

void TNorvaneButton3D::SetTextShadedFont(const FonteTexto& fonte)
{
    fonteSombra = fonte;
    redesenhar();
}

void TNorvaneButton3D::SetTextShaded(bool sombreado)
{
    this->sombreado = sombreado;
    redesenhar();
}

void TNorvaneButton3D::CentralizarCoordenadasTexto()
{
    const wxSize tamanhoTexto = medirTexto(texto, fonte.fonte);
    const wxSize tamanho = GetSize();
    // C++ division truncates toward zero, as the placement wants for texts wider than the button.
    if (centradoX)
        textoX = (tamanho.x - tamanhoTexto.x) / 2;
    if (centradoY)
        textoY = (tamanho.y - tamanhoTexto.y) / 2;
}

void TNorvaneButton3D::SoltarBotao() { mostrar(imagemSolta, textoX, textoY); }

void TNorvaneButton3D::PressionarBotao()
{
    // When pressed, the text sinks profundidade pixels right and down, unless textoEstatico holds
    // it in place.
    const int afundamento = textoEstatico ? 0 : profundidade;
    mostrar(imagemPressionada, textoX + afundamento, textoY + afundamento);
}

void TNorvaneButton3D::redesenhar()
{
    if (pressionado)
        PressionarBotao();
    else
        SoltarBotao();
}

void TNorvaneButton3D::mostrar(const wxBitmap& imagemEstado, int x, int y)
{
    wxBitmap quadro;
    const wxSize tamanho = GetSize();
    // Without a picture, or at zero size, the button is given an empty bitmap.
    if (imagemEstado.IsOk() && tamanho.x > 0 && tamanho.y > 0) {
        quadro.Create(tamanho);
        wxMemoryDC dc(quadro);
        // What a smaller picture leaves uncovered shows the button's background.
        dc.SetBackground(wxBrush(GetBackgroundColour()));
        dc.Clear();
        // The last argument draws with the picture's mask, so its transparent parts keep the
        // background.
        dc.DrawBitmap(imagemEstado, 0, 0, true);
        ImprimirTexto(dc, x, y);
    }
    SetBitmap(quadro);
}

void TNorvaneButton3D::ImprimirTexto(wxDC& dc, int x, int y)
{
    const wxString linha = wxString::FromUTF8(texto);
    dc.SetBackgroundMode(wxBRUSHSTYLE_TRANSPARENT);
    if (sombreado) {
        dc.SetFont(fonteSombra.fonte);
        dc.SetTextForeground(fonteSombra.cor);
        // The shadow is drawn first, one pixel right and down, so the main text covers all of it
        // except that offset edge.
        dc.DrawText(linha, x + 1, y + 1);
    }
    dc.SetFont(fonte.fonte);
    dc.SetTextForeground(fonte.cor);
    dc.DrawText(linha, x, y);
}

void TNorvaneButton3D::MouseDown(wxMouseEvent& evento)
{
    if (controleAutomatico) {
        // In bsDropWhenPressed style a press sinks the button until release; otherwise a press on
        // a released button latches it down, and a press on a latched one only marks the release
        // for MouseUp.
        if (estilo == bsDropWhenPressed || !pressionado)
            SetPressed(true);
        else
            soltarPendente = true;
    }
    evento.Skip();
}

void TNorvaneButton3D::MouseUp(wxMouseEvent& evento)
{
    if (controleAutomatico) {
        if (estilo == bsDropWhenPressed) {
            SetPressed(false);
        } else if (soltarPendente) {
            SetPressed(false);
            soltarPendente = false;
        }
    }
    // A release over the button is its click; the form hears of it as of any button's.
    if (GetClientRect().Contains(evento.GetPosition())) {
        wxCommandEvent clique(wxEVT_BUTTON, GetId());
        clique.SetEventObject(this);
        ProcessWindowEvent(clique);
    }
    evento.Skip();
}

}
