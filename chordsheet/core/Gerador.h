#pragma once
// A generator of chord positions for one kind of instrument.

#include <string>

#include "chordsheet/core/ColecaoPtr.h"
#include "chordsheet/core/PosicaoHarmonica.h"

namespace lyrabook {

class Gerador {
public:
    virtual ~Gerador() = default;
    // Notes are 1-12 with C as 12 (C# 1 ... B 11); setima 0 when the chord has no seventh.
    virtual ColecaoPtr<PosicaoHarmonica> gerar(const std::string& nome, int raiz, int terca,
                                               int quinta, int setima, int baixo,
                                               const int* extensoes, int numeroExtensoes) = 0;
};

}
