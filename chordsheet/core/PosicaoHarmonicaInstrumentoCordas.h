#pragma once
// A chord position on a fretted string instrument: a fret and a finger for every string, string
// 0 the lowest-sounding. Frets: -1 string not played, 0 open, otherwise the fret number.
// Fingers: 0 none, 1-4 index to little finger; 6, accepted by the constructor, marks a string
// not played (chord base records use it) and forces its fret to -1.
//
// The position id packs, for string i (at most 6 strings), fret + 1 into four bits from bit
// 4i and finger + 1 into three bits from bit 24 + 3i; frets up to 14 fit.

#include <cstdint>
#include <string>
#include <vector>

#include "chordsheet/core/PosicaoHarmonica.h"

namespace lyrabook {

class PosicaoHarmonicaInstrumentoCordas : public PosicaoHarmonica {
public:
    // Raises OutOfBoundsException (index -1) when the lists differ in length.
    PosicaoHarmonicaInstrumentoCordas(const std::string& nome, const std::vector<int>& casas,
                                      const std::vector<int>& dedos);
    PosicaoHarmonicaInstrumentoCordas(const PosicaoHarmonicaInstrumentoCordas&) = default;
    ~PosicaoHarmonicaInstrumentoCordas() override = default;

    PosicaoHarmonicaInstrumentoCordas* clone() const override;
    // True for another string position with the same position id, whatever the names.
    bool equals(const Acorde& outro) const override;
    // From another string position: name, code, frets, fingers, root string and id. From any
    // other chord: its chord part only.
    Acorde& operator=(const Acorde& outro) override;
    PosicaoHarmonicaInstrumentoCordas& operator=(const PosicaoHarmonicaInstrumentoCordas& outra);
    bool operator==(const Acorde& outro) const override;
    bool operator!=(const Acorde& outro) const override;
    // By position id; against a chord that is not a position, false.
    bool operator<(const Acorde& outro) const override;
    std::int64_t getIdPosicao() const override;

    std::vector<int> getCasas() const;
    std::vector<int> getDedos() const;
    // The string that sounds the root: -1, as nothing sets it yet.
    int getCordaTonica() const;

    // False when either is null, else whether a has the smaller sum of fretted frets.
    static bool menorSomaCasas(const PosicaoHarmonicaInstrumentoCordas* a,
                               const PosicaoHarmonicaInstrumentoCordas* b);
    static int somaCasas(const PosicaoHarmonicaInstrumentoCordas& posicao);
    // The position id of frets and fingers (see above).
    static std::int64_t calcularIdPosicao(const std::vector<int>& casas,
                                          const std::vector<int>& dedos);

private:
    PosicaoHarmonicaInstrumentoCordas() = default;

    std::int64_t idPosicao = 0;
    std::vector<int> casas;
    std::vector<int> dedos;
    int cordaTonica = -1;
};

}
