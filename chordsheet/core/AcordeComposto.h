#pragma once
// A chord with positions of its own: the entries of the guitar chord base and the chord the
// guitar chord manager builds for an instrument that the base does not serve. The positions
// are owned by the chord and kept in the order in which they were added.

#include <string>

#include "chordsheet/core/Acorde.h"
#include "chordsheet/core/ColecaoPtr.h"
#include "chordsheet/core/PosicaoHarmonica.h"

namespace lyrabook {

class AcordeComposto : public Acorde {
public:
    AcordeComposto() = default;
    // Named chord (code 0) holding clones of the given positions.
    AcordeComposto(const std::string& nome, const ColecaoPtr<PosicaoHarmonica>& posicoes);
    AcordeComposto(const AcordeComposto&) = default;
    ~AcordeComposto() override = default;

    // Same code, name and complement, clones of every position.
    AcordeComposto* clone() const override;
    // Copies the chord part only; the positions stay as they are.
    using Acorde::operator=;
    AcordeComposto& operator=(const AcordeComposto& outro);

    // Still owned by the chord.
    ColecaoPtr<PosicaoHarmonica>* getPosicoes();
    const ColecaoPtr<PosicaoHarmonica>* getPosicoes() const;

private:
    ColecaoPtr<PosicaoHarmonica> posicoes;
};

}
