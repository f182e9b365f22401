#include "platform/vcl/forms/AreaTexto.h"

#include <gtk/gtk.h>
#include <wx/font.h>

#include "platform/vcl/MapaFontes.h"
#include "platform/vcl/QuebrasLinha.h"

namespace lyrabook {

AreaTexto::AreaTexto(wxWindow* dono, wxWindowID id, const std::string& fonte, int tamanho)
    : wxTextCtrl(dono, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_DONTWRAP | wxBORDER_NONE | wxVSCROLL)
{
    wxFont letra(wxFontInfo(tamanho).FaceName(wxString::FromUTF8(fonteInstalada(fonte))));
    SetFont(letra);
    SetMargins(4, -1); // the text does not touch the window's edge
    Bind(wxEVT_SIZE, &AreaTexto::aoMudarTamanho, this);
}

std::string AreaTexto::getTexto() const
{
    return paraQuebrasCrLf(std::string(GetValue().utf8_str()));
}

bool AreaTexto::setTexto(const std::string& texto)
{
    const std::string lf = paraQuebrasLf(texto);
    const wxString valor = wxString::FromUTF8(lf);
    ChangeValue(valor);
    mostrarInicio();
    // Text that is not UTF-8 converts to nothing; the control stops at a zero character.
    return (!valor.empty() || lf.empty()) && GetValue() == valor;
}

void AreaTexto::mostrarInicio()
{
    SetInsertionPoint(0);
    irParaInicio();
    // While the control is too small to show a line (a new window the window manager is
    // still sizing), the control scrolls its caret into view in that sliver, a line and a
    // column in, and keeps that offset as it grows: the start comes back once there is room.
    inicioPendente = !temEspaco();
}

void AreaTexto::irParaInicio()
{
    GtkScrolledWindow* janela = GTK_SCROLLED_WINDOW(GetHandle());
    for (GtkAdjustment* ajuste :
         {gtk_scrolled_window_get_hadjustment(janela), gtk_scrolled_window_get_vadjustment(janela)})
        gtk_adjustment_set_value(ajuste, gtk_adjustment_get_lower(ajuste));
}

bool AreaTexto::temEspaco() const
{
    const wxSize tamanho = GetClientSize();
    return tamanho.y >= 2 * GetCharHeight() && tamanho.x >= 4 * GetCharWidth();
}

void AreaTexto::aoMudarTamanho(wxSizeEvent& evento)
{
    evento.Skip();
    if (inicioPendente && temEspaco()) {
        inicioPendente = false;
        irParaInicio();
    }
}

}
