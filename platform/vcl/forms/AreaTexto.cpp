#include "platform/vcl/forms/AreaTexto.h"

#include <gtk/gtk.h>
#include <wx/event.h>
#include <wx/font.h>

#include "platform/vcl/Codificacao.h"
#include "platform/vcl/MapaFontes.h"
#include "platform/vcl/QuebrasLinha.h"
#include "platform/vcl/forms/LinhasLongas.h"

namespace lyrabook {

AreaTexto::AreaTexto(wxWindow* dono, wxWindowID id, const std::string& fonte, int tamanho)
    : wxTextCtrl(dono, id, wxEmptyString, wxDefaultPosition, wxDefaultSize,
                 wxTE_MULTILINE | wxTE_PROCESS_TAB | wxTE_DONTWRAP | wxBORDER_NONE | wxVSCROLL)
{
    wxFont letra(wxFontInfo(tamanho).FaceName(wxString::FromUTF8(fonteInstalada(fonte))));
    SetFont(letra);
    SetMargins(4, -1); // the text does not touch the window's edge
    linhasLongas = std::make_unique<LinhasLongas>(vista(), CaracteresExibidos);
}

AreaTexto::~AreaTexto() = default;

void AreaTexto::aoEncurtarColando(std::function<void()> aviso)
{
    // Not from inside the toolkit's insertion: the notice may show a box.
    linhasLongas->aoEncurtarInserindo([this, aviso] { CallAfter(aviso); });
}

std::string AreaTexto::getTexto() const
{
    return paraQuebrasCrLf(std::string(GetValue().utf8_str()));
}

bool AreaTexto::setTexto(const std::string& texto)
{
    const std::string lf = paraQuebrasLf(texto);
    // The control takes UTF-8 up to a zero character; what it cannot take is left out.
    const std::string aceito = isUtf8Valido(lf) ? lf.substr(0, lf.find('\0')) : std::string();
    {
        // Not through the toolkit's own setter: when the view stands at its end (an empty or
        // a short text does), that one scrolls the new text to its end once it is laid out.
        // Frozen, the view is away from the text while it changes and lays it out once (a
        // text of many lines goes in several times faster); it comes back where it was, so it
        // goes to the start first.
        wxEventBlocker semAviso(this, wxEVT_TEXT);
        irParaInicio();
        Freeze();
        linhasEncurtadas = linhasLongas->substituir(aceito); // before the view lays any of it out
        Thaw();
    }
    mostrarInicio();
    return aceito.size() == lf.size();
}

GtkTextView* AreaTexto::vista() const { return GTK_TEXT_VIEW(gtk_bin_get_child(GTK_BIN(GetHandle()))); }

void AreaTexto::mostrarInicio()
{
    // The caret moves without asking the view to follow it: that scroll would land later, as
    // a new window is being sized, a line or a column in.
    GtkTextBuffer* buffer = gtk_text_view_get_buffer(vista());
    GtkTextIter inicio;
    gtk_text_buffer_get_start_iter(buffer, &inicio);
    gtk_text_buffer_place_cursor(buffer, &inicio);
    irParaInicio();
}

void AreaTexto::irParaInicio()
{
    GtkScrolledWindow* janela = GTK_SCROLLED_WINDOW(GetHandle());
    for (GtkAdjustment* ajuste :
         {gtk_scrolled_window_get_hadjustment(janela), gtk_scrolled_window_get_vadjustment(janela)})
        gtk_adjustment_set_value(ajuste, gtk_adjustment_get_lower(ajuste));
}

}
