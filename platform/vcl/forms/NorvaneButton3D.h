#pragma once
// The class library's 3-D button: an image control that shows one of two pictures, released
// or pressed, with a text on it. Pressed, the text sinks by its depth unless it is static; a
// shaded text has a copy in the shade font one pixel to the right and below, under it.
//
// Centring: with an axis centred, setting the text or the released picture places the text in
// the middle of that axis (halves truncated toward zero, so a text wider than the button starts
// left of it). Placing the text on an axis switches its centring off. Setting the font or the
// centring itself moves nothing until the text or the released picture is set again.
//
// Every setter that draws shows the state it names, whatever the stored state: setting the
// pressed picture shows it pressed, setting the released picture shows it released.
//
// With automatic pressing on, the left mouse button works it: a drop-style button is down while
// the mouse button is; a hold-style button stays down after one click and comes up at the end
// of the next. Mouse events then go on to any other handler, and a left button released over
// the button sends the toolkit's button event, which rises to the form as a button's click
// does. No form places it yet.

#include <string>

#include <wx/bitmap.h>
#include <wx/colour.h>
#include <wx/font.h>
#include <wx/generic/statbmpg.h>

class wxDC;
class wxMouseEvent;

namespace lyrabook {

enum TNorvaneButton3DStyle { bsDropWhenPressed, bsHoldWhenPressed };

// A text font as the class library's controls hold it: the toolkit's font and the colour the
// text is drawn in.
struct FonteTexto {
    wxFont fonte;
    wxColour cor;
};

class TNorvaneButton3D : public wxGenericStaticBitmap {
public:
    // 100 x 27 pixels, a hand cursor, no pictures and no text.
    explicit TNorvaneButton3D(wxWindow* dono, wxWindowID id = wxID_ANY, const wxPoint& posicao = wxDefaultPosition);

    void SetImagemPressionada(const wxBitmap& imagem);
    // Also sizes the button to the picture (to nothing for an empty one).
    void SetImagemSolta(const wxBitmap& imagem);
    void SetButtonStyle(TNorvaneButton3DStyle estilo) { this->estilo = estilo; }
    void SetPressed(bool pressionado);
    void SetAutoControlPressing(bool automatico) { controleAutomatico = automatico; }
    // UTF-8, one line.
    void SetText(const std::string& texto);
    void SetTextX(int x);
    void SetTextY(int y);
    void SetTextDepth(int profundidade);
    void SetTextFont(const FonteTexto& fonte);
    void SetTextCentered(bool centrado);
    void SetTextCenteredX(bool centrado);
    void SetTextCenteredY(bool centrado);
    void SetTextStatic(bool estatico) { textoEstatico = estatico; }
    void SetTextShadedFont(const FonteTexto& fonte);
    void SetTextShaded(bool sombreado);

    const wxBitmap& GetPictureDown() const { return imagemPressionada; }
    const wxBitmap& GetPictureUp() const { return imagemSolta; }
    TNorvaneButton3DStyle GetButtonStyle() const { return estilo; }
    bool GetPressed() const { return pressionado; }
    bool GetAutoControlPressing() const { return controleAutomatico; }
    const std::string& GetText() const { return texto; }
    int GetTextX() const { return textoX; }
    int GetTextY() const { return textoY; }
    int GetTextPressedDepth() const { return profundidade; }
    const FonteTexto& GetTextFont() const { return fonte; }
    bool GetTextCentered() const { return centradoX && centradoY; }
    bool GetTextCenteredX() const { return centradoX; }
    bool GetTextCenteredY() const { return centradoY; }
    bool GetTextStatic() const { return textoEstatico; }
    const FonteTexto& GetTextShadedFont() const { return fonteSombra; }
    bool GetTextShaded() const { return sombreado; }

protected:
    // The button keeps the size it was given while its picture changes or is cleared.
    wxSize DoGetBestSize() const override { return GetSize(); }

private:
    void CentralizarCoordenadasTexto();
    void SoltarBotao();
    void PressionarBotao();
    void redesenhar();
    // Clears the control's picture, then, when there is a picture for the state, draws it at
    // 0,0 and the text at x, y.
    void mostrar(const wxBitmap& imagemEstado, int x, int y);
    void ImprimirTexto(wxDC& dc, int x, int y);
    void MouseDown(wxMouseEvent& evento);
    void MouseUp(wxMouseEvent& evento);

    wxBitmap imagemPressionada;
    wxBitmap imagemSolta;
    TNorvaneButton3DStyle estilo = bsDropWhenPressed;
    bool pressionado = false;
    bool controleAutomatico = true;
    bool soltarPendente = false;
    std::string texto;
    int textoX = 0;
    int textoY = 0;
    int profundidade = 1;
    FonteTexto fonte;
    bool centradoX = true;
    bool centradoY = true;
    bool textoEstatico = false;
    FonteTexto fonteSombra;
    bool sombreado = false;
};

}
