/*
 * Keeps chords and their names in two parallel lists: each add, remove, sort and clear step
 * touches both, so that name i stays the name of chord i.
 */
#include "chordsheet/core/BaseAcordes.h"

namespace lyrabook {

void BaseAcordes::carregarBase(const std::string&) {}

const ListaTextos& BaseAcordes::getNomes() const { return nomes; }

AcordeComposto* BaseAcordes::getAcorde(int indice) const { return acordes.getElement(indice); }

int BaseAcordes::getQuantidade() const { return acordes.size(); }

void BaseAcordes::adicionarAcorde(const AcordeComposto* acorde)
{
    acordes.addElement(const_cast<AcordeComposto*>(acorde));
    nomes.adicionar(acorde->getName());
}

void BaseAcordes::delAcorde(int indice)
{
    // Looked up first so a bad index raises before either list changes.
    acordes.getElement(indice);
    acordes.removeElementAt(indice);
    nomes.remover(indice);
}

void BaseAcordes::addPosicao(int indice, const PosicaoHarmonica* posicao)
{
    getAcorde(indice)->getPosicoes()->addElement(const_cast<PosicaoHarmonica*>(posicao));
}

void BaseAcordes::ordenar()
{
    acordes.sort();
    nomes.ordenar(compararNomesAcordes);
}

void BaseAcordes::adicionarPosicaoLida(const std::string& nome, const PosicaoHarmonica& posicao)
{
    // Example: reading "Am" twice adds the second position to the chord the first one made; an
    // unknown name makes a one-position chord whose clone the base keeps.
    int indice = nomes.indiceDe(nome);
    if (indice >= 0) {
        addPosicao(indice, &posicao);
        return;
    }
    ColecaoPtr<PosicaoHarmonica> uma;
    uma.addElement(posicao);
    AcordeComposto acorde(nome, uma);
    adicionarAcorde(&acorde);
}

void BaseAcordes::limpar()
{
    acordes.removeAll();
    nomes.limpar();
}

}
