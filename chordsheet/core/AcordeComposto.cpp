/*
 * Implements the chord that owns positions; clone relies on the defaulted copy constructor, which
 * copies the position collection along with the chord fields.
 */
#include "chordsheet/core/AcordeComposto.h"

namespace lyrabook {

AcordeComposto::AcordeComposto(const std::string& nome, const ColecaoPtr<PosicaoHarmonica>& posicoes)
    : Acorde(nome), posicoes(posicoes)
{
}

AcordeComposto* AcordeComposto::clone() const { return new AcordeComposto(*this); }

AcordeComposto& AcordeComposto::operator=(const AcordeComposto& outro)
{
    Acorde::operator=(outro);
    return *this;
}

ColecaoPtr<PosicaoHarmonica>* AcordeComposto::getPosicoes() { return &posicoes; }

const ColecaoPtr<PosicaoHarmonica>* AcordeComposto::getPosicoes() const { return &posicoes; }

}
