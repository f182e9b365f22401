#pragma once
// The logic of the language chooser (the form `TformListaIdiomas`): the names offered, the
// selected entry and the outcome. The window itself belongs to the forms layer, which shows
// it through InteracaoIdiomas::mostrarModal (236 x 252 client area, list `listaIdiomas`, OK as
// the default button with the focus on the list, a double click in the list confirming).

#include <string>
#include <vector>

namespace lyrabook {

class InteracaoIdiomas;

class ListaIdiomas {
public:
    explicit ListaIdiomas(InteracaoIdiomas& interacao);

    // Offers the names in order with the given entry selected (-1: none), shows the chooser
    // and returns the selected index when it closed with OK (-1 when nothing was selected),
    // else -1.
    int mostrarLista(const std::vector<std::string>& nomes, int indiceSelecionado);

    const std::vector<std::string>& getNomes() const { return nomes; }
    int getIndiceSelecionado() const { return selecionado; }
    // Out-of-range indexes select nothing.
    void selecionar(int indice);

private:
    InteracaoIdiomas& interacao;
    std::vector<std::string> nomes;
    int selecionado = -1;
};

}
