#include "chordsheet/core/RestricaoAcordes.h"

namespace lyrabook {

// Holds fixed generator limits set once in the constructor and only read afterwards. Muting mode 3
// is the default, so the eight six-string patterns apply.
RestricaoAcordes::RestricaoAcordes()
    : quintaOpcional(true), tercaOpcional(true), permiteUnissonos(true), permiteSemitons(true),
      modo(3), minimoNotas(3), maximoRepeticoes{3, 2, 2, 0, 1},
      padroes{"xxoooo", "xoxooo", "oxxooo", "xoooox", "oxooox", "ooooxx", "oooooo", "xooooo"}
{
}

bool RestricaoAcordes::isQuintaOpcional() const { return quintaOpcional; }

bool RestricaoAcordes::isTercaOpcional() const { return tercaOpcional; }

bool RestricaoAcordes::isPermiteUnissonos() const { return permiteUnissonos; }

bool RestricaoAcordes::isPermiteSemitons() const { return permiteSemitons; }

int RestricaoAcordes::getModo() const { return modo; }

int RestricaoAcordes::getMinimoNotas() const { return minimoNotas; }

// A constant; no field backs it.
int RestricaoAcordes::getMinimoCordas() const { return 4; }

int RestricaoAcordes::getMaximoRepeticoes(int tom) const
{
    if (tom < 0 || tom >= static_cast<int>(maximoRepeticoes.size()))
        return 0;
    return maximoRepeticoes[tom];
}

std::vector<std::string> RestricaoAcordes::getPadroes() const { return padroes; }

}
