#pragma once
// A position: one way to play a named chord. Positions compare and order by their position id,
// a non-negative 64-bit packing of how the chord is played; the name takes no part in it.

#include <cstdint>
#include <string>

#include "chordsheet/core/Acorde.h"

namespace lyrabook {

class PosicaoHarmonica : public Acorde {
public:
    explicit PosicaoHarmonica(const std::string& nome) : Acorde(nome) {}
    ~PosicaoHarmonica() override = default;

    PosicaoHarmonica* clone() const override = 0;
    using Acorde::operator=;
    bool operator==(const Acorde& outro) const override = 0;
    bool operator!=(const Acorde& outro) const override = 0;
    bool operator<(const Acorde& outro) const override = 0;
    virtual std::int64_t getIdPosicao() const = 0;

protected:
    PosicaoHarmonica() = default;
    PosicaoHarmonica(const PosicaoHarmonica&) = default;
};

}
