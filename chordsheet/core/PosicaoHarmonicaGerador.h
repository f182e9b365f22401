#pragma once
// A keyboard voicing while it is being built: for each of the 25 keys whether it is pressed
// (teclas: 1 or 0) and by which finger (dedos: 0-4, 5 for none). A new one has no key pressed
// and every finger 5. Plain values, copied whole.

#include <array>
#include <cstddef>
#include <vector>

namespace lyrabook {

struct PosicaoHarmonicaGerador {
    static constexpr int NumeroTeclas = 25;
    static constexpr signed char SemDedo = 5;

    PosicaoHarmonicaGerador();

    std::array<signed char, NumeroTeclas> teclas;
    std::array<signed char, NumeroTeclas> dedos;
};

// An ordered sequence of voicings, held by value.
class ColecaoPosicaoHarmonicaGerador {
public:
    void adicionar(const PosicaoHarmonicaGerador& posicao);
    // Ascending by the distance from the centre key 12 (the sum of |key - 12| over the pressed
    // keys); voicings at equal distance keep their order.
    void ordenar();
    int tamanho() const;
    PosicaoHarmonicaGerador& getElemento(int i);

    static int getDistanciaCentro(const PosicaoHarmonicaGerador& posicao);

private:
    friend class IteradorPosicaoHarmonicaGerador;
    std::vector<PosicaoHarmonicaGerador> posicoes;
};

// Walks a collection from its first voicing; proximo gives the voicing itself, still held by
// the collection, so it can be changed in place.
class IteradorPosicaoHarmonicaGerador {
public:
    explicit IteradorPosicaoHarmonicaGerador(ColecaoPosicaoHarmonicaGerador& colecao);
    bool temProximo() const;
    PosicaoHarmonicaGerador& proximo();

private:
    ColecaoPosicaoHarmonicaGerador& colecao;
    std::size_t indice = 0;
};

}
