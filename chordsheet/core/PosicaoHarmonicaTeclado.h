#pragma once
// A keyboard position: which key of a 25-key keyboard (keys 0-24 from the lowest C; key k has
// pitch class k mod 12) each of five fingers plays. teclas[f] is the key of finger f (0-4), -1
// for a finger that plays nothing. The position id is the bit set of the keys (bit k for key k).
//
// Positions are ordered by the low 32 bits of their ids; any two keyboard positions count as
// equal, so a collection never tells them apart by equality.

#include <cstdint>
#include <vector>

#include "chordsheet/core/PosicaoHarmonica.h"

namespace lyrabook {

class PosicaoHarmonicaTeclado : public PosicaoHarmonica {
public:
    static constexpr int NumeroDedos = 5;

    // No keys, id 0; empty name, code 0.
    PosicaoHarmonicaTeclado();
    // The keys by finger; a list of another length is cut or filled with -1 to five entries.
    explicit PosicaoHarmonicaTeclado(const std::vector<int>& teclas);
    PosicaoHarmonicaTeclado(const PosicaoHarmonicaTeclado& outra);
    ~PosicaoHarmonicaTeclado() override = default;

    PosicaoHarmonicaTeclado* clone() const override;
    using Acorde::operator=;
    PosicaoHarmonicaTeclado& operator=(const PosicaoHarmonicaTeclado& outra);
    bool operator==(const Acorde& outro) const override;
    bool operator!=(const Acorde& outro) const override;
    // By the low 32 bits of the ids as unsigned numbers; against another kind of chord, false.
    bool operator<(const Acorde& outro) const override;
    std::int64_t getIdPosicao() const override;

    // The key of finger i (0-4), -1 when that finger plays nothing or i is out of range.
    int getTecla(int i) const;
    std::vector<int> getTeclas() const;

    // Bit k set for every key k (0-24) of the list; -1 entries add nothing.
    static std::int64_t calcularIdPosicao(const std::vector<int>& teclas);

private:
    std::int64_t idPosicao = 0;
    std::vector<int> teclas;
};

// An ordered sequence of keyboard positions, held by value.
class ColecaoPosicaoHarmonicaTeclado {
public:
    void adicionar(const PosicaoHarmonicaTeclado& posicao);
    int tamanho() const;
    // The position at index i, still held by the collection; OutOfBoundsException for a bad i.
    PosicaoHarmonicaTeclado& getElemento(int i);
    const PosicaoHarmonicaTeclado& getElemento(int i) const;

private:
    std::vector<PosicaoHarmonicaTeclado> posicoes;
};

}
