#pragma once
// The keyboard chord of one name: the name, its positions on the keyboard in display order, and
// the chord code (CodigoAcorde) of the name in the current language's grammar, 0 when the
// chord-name expert does not accept it. Two keyboard chords are equal when their codes are.

#include <string>

#include "chordsheet/core/CodigoAcorde.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"

namespace lyrabook {

class AcordeTeclado {
public:
    // When the expert rejects the name, a message box says so and the code stays 0; the chord
    // is built all the same.
    AcordeTeclado(const std::string& nome, const ColecaoPosicaoHarmonicaTeclado& posicoes);
    virtual ~AcordeTeclado() = default;

    virtual bool equals(const AcordeTeclado& outro) const;
    virtual bool operator==(const AcordeTeclado& outro) const;
    virtual bool operator!=(const AcordeTeclado& outro) const;

    ColecaoPosicaoHarmonicaTeclado& getPosicoes();
    std::string getNome() const;
    // Renames the chord; the code stays.
    void setNome(const std::string& nome);
    CodigoAcorde getCodigo() const;

private:
    void calcularCodigo();

    CodigoAcorde codigo = 0;
    std::string nome;
    ColecaoPosicaoHarmonicaTeclado posicoes;
};

}
