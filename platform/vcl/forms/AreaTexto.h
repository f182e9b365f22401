#pragma once
// The multi-line text area of the class library on a wx text control: the sheet's text goes in
// and comes out with CR LF line ends while GTK holds LF, a new text is shown from its start,
// the tab key types a tab, and the font is looked up through the font map.

#include <string>

#include <wx/textctrl.h>

namespace lyrabook {

class AreaTexto : public wxTextCtrl {
public:
    // fonte: the font's name on the original platform; tamanho in points.
    AreaTexto(wxWindow* dono, wxWindowID id, const std::string& fonte, int tamanho);

    // UTF-8 text with CR LF between lines.
    std::string getTexto() const;
    // Replaces the whole text without a change event and shows it from its start, the caret
    // there; false when the control could not take all of it (a zero character, text that is
    // not UTF-8) and holds something else.
    bool setTexto(const std::string& texto);

private:
    // The first line and column in view, the caret before the first character.
    void mostrarInicio();
    void irParaInicio();
    // Room to show a line of text.
    bool temEspaco() const;
    void aoMudarTamanho(wxSizeEvent& evento);

    bool inicioPendente = false;
};

}
