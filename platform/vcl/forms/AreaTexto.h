#pragma once
// The multi-line text area of the class library on a wx text control: the sheet's text goes in
// and comes out with CR LF line ends while GTK holds LF, a new text is shown from its start,
// the tab key types a tab, and the font is looked up through the font map.
//
// A line longer than CaracteresExibidos characters is shown by its start (LinhasLongas.h): the
// rest stays in the control and comes out with the text.

#include <cstddef>
#include <functional>
#include <memory>
#include <string>

#include <wx/textctrl.h>

typedef struct _GtkTextView GtkTextView;

namespace lyrabook {

class LinhasLongas;

class AreaTexto : public wxTextCtrl {
public:
    // fonte: the font's name on the original platform; tamanho in points.
    AreaTexto(wxWindow* dono, wxWindowID id, const std::string& fonte, int tamanho);
    ~AreaTexto() override;

    // UTF-8 text with CR LF between lines.
    std::string getTexto() const;
    // Replaces the whole text without a change event and shows it from its start, the caret
    // there. False when the control could not take all of it: it takes UTF-8 up to a zero
    // character, and holds only what came before (nothing of a text that is not UTF-8).
    bool setTexto(const std::string& texto);

    static constexpr std::size_t CaracteresExibidos = 4096;
    // How many lines of the text last set are shown by their start only.
    std::size_t getLinhasEncurtadas() const { return linhasEncurtadas; }
    // Called, once the event is over, when a paste has left lines shown by their start only.
    void aoEncurtarColando(std::function<void()> aviso);

private:
    GtkTextView* vista() const;
    // The first line and column in view, the caret before the first character.
    void mostrarInicio();
    void irParaInicio();
    std::unique_ptr<LinhasLongas> linhasLongas;
    std::size_t linhasEncurtadas = 0;
};

}
