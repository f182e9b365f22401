#pragma once
// The language chooser: a small tool window with the list of languages, OK (the default
// button) and Cancel; a double click in the list confirms. Its captions are fixed, as no
// language is loaded while it shows. InteracaoIdiomasForms is what the language manager
// calls: the chooser through the modal hook, messages as message boxes, the end request
// through the application's notices.

#include <wx/dialog.h>

#include "chordsheet/core/InteracaoIdiomas.h"

class wxListBox;

namespace lyrabook {

class FormListaIdiomas : public wxDialog {
public:
    FormListaIdiomas();

    // Shows the names with that entry selected (-1: none) through the modal hook; the
    // selected index after OK (-1 with nothing selected), else -1.
    int mostrarLista(const std::vector<std::string>& nomes, int selecionado);

    wxListBox* getLista() const { return listaIdiomas; }

private:
    wxListBox* listaIdiomas;
};

class InteracaoIdiomasForms : public InteracaoIdiomas {
public:
    void mostrarMensagem(const std::string& texto, const std::string& titulo) override;
    bool mostrarModal(ListaIdiomas& lista) override;
    void encerrarAplicacao() override;
    bool isAplicacaoEncerrando() const override;
};

}
