#pragma once
// The registry of chord names by keyboard chord type: entries "name=type", the type being the
// decimal text of the name's CodigoAcordeTeclado ("C=4608"), kept in the chord-name order of the
// guitar chord base. A name is registered when no entry has its type yet, so every type is shown
// under the first name it was asked for. A process-wide singleton that only grows.

#include <string>

#include "platform/vcl/ListaTextos.h"

namespace lyrabook {

class BaseNomesAcordes {
public:
    static BaseNomesAcordes* getInstancia();

    // Registers the name with its type and returns the index of its entry after sorting.
    // Raises what GeradorAcordesTeclado::getTipoAcorde raises, and then adds nothing.
    int addNome(const std::string& nome);
    // The first entry whose type is the name's type, or -1. Raises what getTipoAcorde raises.
    int getIndiceTipo(const std::string& nome) const;
    // The name part of entry i (the text before its first "="); empty for a bad index.
    std::string getNome(int i) const;
    int tamanho() const;

private:
    BaseNomesAcordes() = default;

    ListaTextos nomes;
};

}
