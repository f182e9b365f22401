/*
 * Paints two stacked push buttons with the native renderer, each with a filled triangle, and turns
 * clicks and the Up and Down keys into spin events. A left press or double click stores the half
 * under the pointer in pressionado and sends that half's event at once; a left release or the
 * pointer leaving clears it again. Sending and drawing both go through isHabilitado, which joins
 * the control's own enabled state with the flag of each arrow, so a disabled arrow neither sends
 * nor shows pressed. Every state change calls Refresh, and desenhar repaints everything from the
 * current flags.
 */
#include "platform/vcl/forms/SetasVerticais.h"

#include <algorithm>

#include <wx/dcclient.h>
#include <wx/renderer.h>
#include <wx/settings.h>
#include <wx/spinbutt.h>

namespace lyrabook {

SetasVerticais::SetasVerticais(wxWindow* dono, wxWindowID id)
    : wxControl(dono, id, wxDefaultPosition, wxDefaultSize, wxBORDER_NONE | wxWANTS_CHARS)
{
    // The paint handler clears and draws the whole client area itself, so no separate background
    // erase is wanted.
    SetBackgroundStyle(wxBG_STYLE_PAINT);
    SetInitialSize(DoGetBestSize());
    Bind(wxEVT_PAINT, [this](wxPaintEvent&) {
        wxPaintDC dc(this);
        desenhar(dc);
    });
    // A quick second click comes as a double click: a step all the same.
    auto clicar = [this](wxMouseEvent& evento) {
        // Outside the client area botaoEm gives Nenhum, which enviar drops because isHabilitado is
        // false for it.
        pressionado = botaoEm(evento.GetPosition());
        Refresh();
        enviar(pressionado);
    };
    Bind(wxEVT_LEFT_DOWN, clicar);
    Bind(wxEVT_LEFT_DCLICK, clicar);
    Bind(wxEVT_LEFT_UP, [this](wxMouseEvent&) {
        pressionado = Botao::Nenhum;
        Refresh();
    });
    Bind(wxEVT_LEAVE_WINDOW, [this](wxMouseEvent&) {
        pressionado = Botao::Nenhum;
        Refresh();
    });
    Bind(wxEVT_KEY_DOWN, [this](wxKeyEvent& evento) {
        if (evento.GetKeyCode() == WXK_UP)
            enviar(Botao::Cima);
        else if (evento.GetKeyCode() == WXK_DOWN)
            enviar(Botao::Baixo);
        else
            evento.Skip();
    });
}

bool SetasVerticais::Enable(bool habilitar)
{
    // The base call's result tells whether the state changed; the repaint follows in either case,
    // so the arrows turn grey or dark with it.
    const bool mudou = wxControl::Enable(habilitar);
    Refresh();
    return mudou;
}

void SetasVerticais::habilitarSetas(bool cima, bool baixo)
{
    cimaHabilitada = cima;
    baixoHabilitada = baixo;
    Refresh();
}

bool SetasVerticais::isHabilitado(Botao botao) const
{
    // Nenhum is never enabled: it fails the Cima test, and the other branch needs Baixo.
    return IsEnabled() && (botao == Botao::Cima ? cimaHabilitada : botao == Botao::Baixo && baixoHabilitada);
}

// FromDIP scales the 22 x 34 pixels to the window's display resolution.
wxSize SetasVerticais::DoGetBestSize() const { return FromDIP(wxSize(22, 34)); }

SetasVerticais::Botao SetasVerticais::botaoEm(const wxPoint& ponto) const
{
    const wxSize tamanho = GetClientSize();
    if (ponto.x < 0 || ponto.x >= tamanho.x || ponto.y < 0 || ponto.y >= tamanho.y)
        return Botao::Nenhum;
    // With the default height 34 the half is 17: rows 0 to 16 are the upper button and 17 to 33
    // the lower, the same split desenhar draws.
    return ponto.y < tamanho.y / 2 ? Botao::Cima : Botao::Baixo;
}

void SetasVerticais::enviar(Botao botao)
{
    if (!isHabilitado(botao))
        return;
    wxSpinEvent evento(botao == Botao::Cima ? wxEVT_SPIN_UP : wxEVT_SPIN_DOWN, GetId());
    evento.SetEventObject(this);
    GetEventHandler()->ProcessEvent(evento);
}

void SetasVerticais::desenhar(wxDC& dc) const
{
    const wxSize tamanho = GetClientSize();
    // The parent's colour fills whatever the native button face leaves unpainted.
    dc.SetBackground(wxBrush(GetParent()->GetBackgroundColour()));
    dc.Clear();
    const int metade = tamanho.y / 2;
    for (Botao botao : {Botao::Cima, Botao::Baixo}) {
        const bool cima = botao == Botao::Cima;
        const bool habilitado = isHabilitado(botao);
        const wxColour tinta = wxSystemSettings::GetColour(habilitado ? wxSYS_COLOUR_BTNTEXT : wxSYS_COLOUR_GRAYTEXT);
        const wxRect face(0, cima ? 0 : metade, tamanho.x, cima ? metade : tamanho.y - metade);
        int estado = habilitado ? 0 : static_cast<int>(wxCONTROL_DISABLED);
        if (habilitado && pressionado == botao)
            estado |= wxCONTROL_PRESSED;
        // const_cast only because DrawPushButton takes a non-const window.
        wxRendererNative::Get().DrawPushButton(const_cast<SetasVerticais*>(this), dc, face, estado);
        // A solid triangle, its point toward where the button goes.
        const int largura = std::max(3, std::min(face.width, face.height * 2) / 2) | 1;
        const int altura = largura / 2 + 1;
        const int x = face.x + (face.width - largura) / 2;
        const int y = face.y + (face.height - altura) / 2;
        const wxPoint ponta = cima ? wxPoint(x + largura / 2, y) : wxPoint(x + largura / 2, y + altura - 1);
        const int baseY = cima ? y + altura - 1 : y;
        const wxPoint seta[] = {ponta, wxPoint(x, baseY), wxPoint(x + largura - 1, baseY)};
        dc.SetPen(wxPen(tinta));
        dc.SetBrush(wxBrush(tinta));
        dc.DrawPolygon(3, seta);
    }
}

}
