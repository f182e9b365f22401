#include "platform/vcl/forms/AreaTexto.h"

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
}

std::string AreaTexto::getTexto() const
{
    return paraQuebrasCrLf(std::string(GetValue().utf8_str()));
}

void AreaTexto::setTexto(const std::string& texto)
{
    ChangeValue(wxString::FromUTF8(paraQuebrasLf(texto)));
}

}
