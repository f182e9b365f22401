#pragma once
// What the print engine asks for a keyboard chord: the first keyboard position of a chord name,
// the chord itself named after the first name registered for its type. A process-wide
// singleton; the position it hands out belongs to the chord built last and is replaced by the
// next successful call, so callers copy it at once.

#include <memory>
#include <string>

#include "chordsheet/core/AcordeTeclado.h"
#include "chordsheet/core/BaseNomesAcordes.h"
#include "chordsheet/core/GeradorAcordesTeclado.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"

namespace lyrabook {

class GerenciadorAcordesTeclado {
public:
    static GerenciadorAcordesTeclado* getInstancia();

    // The first position of the name's keyboard chord, named with the given name. Every failure
    // raises FormatoInvalidoException whose message is the given name (empty for none).
    PosicaoHarmonicaTeclado* getAcordeTeclado(const char* nome);
    PosicaoHarmonicaTeclado* getAcordeTeclado(const std::string& nome);

    // The chord built last; null before the first success.
    AcordeTeclado* getAcordeAtual() const;
    int getIndiceNome() const;

private:
    GerenciadorAcordesTeclado();

    BaseNomesAcordes* base;
    GeradorAcordesTeclado* gerador;
    std::unique_ptr<AcordeTeclado> acordeAtual;
    int indicePosicao = 0;
    int indiceNome = -1;
};

}
