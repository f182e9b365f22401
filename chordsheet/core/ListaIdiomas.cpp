#include "chordsheet/core/ListaIdiomas.h"

#include "chordsheet/core/InteracaoIdiomas.h"

namespace lyrabook {

ListaIdiomas::ListaIdiomas(InteracaoIdiomas& interacao) : interacao(interacao) {}

void ListaIdiomas::selecionar(int indice)
{
    selecionado = indice >= 0 && static_cast<std::size_t>(indice) < nomes.size() ? indice : -1;
}

int ListaIdiomas::mostrarLista(const std::vector<std::string>& nomesOferecidos,
                               int indiceSelecionado)
{
    nomes = nomesOferecidos;
    selecionar(indiceSelecionado);
    if (!interacao.mostrarModal(*this))
        return -1;
    // The window may have written anything back; only an index of the list counts.
    selecionar(selecionado);
    return selecionado;
}

}
