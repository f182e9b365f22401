/*
 * Keeps keyboard voicings by value in a vector, sorts them by how far their pressed keys lie from
 * key 12, and walks them with an iterator that reads the collection's vector directly as a friend.
 * Distances are computed again at each comparison; nothing is cached.
 */
#include "chordsheet/core/PosicaoHarmonicaGerador.h"

#include <algorithm>
#include <cstdlib>

namespace lyrabook {

PosicaoHarmonicaGerador::PosicaoHarmonicaGerador()
{
    teclas.fill(0);
    dedos.fill(SemDedo);
}

void ColecaoPosicaoHarmonicaGerador::adicionar(const PosicaoHarmonicaGerador& posicao)
{
    posicoes.push_back(posicao);
}

void ColecaoPosicaoHarmonicaGerador::ordenar()
{
    // A stable sort keeps voicings of equal distance in the order they were added.
    std::stable_sort(posicoes.begin(), posicoes.end(),
                     [](const PosicaoHarmonicaGerador& a, const PosicaoHarmonicaGerador& b) {
                         return getDistanciaCentro(a) < getDistanciaCentro(b);
                     });
}

int ColecaoPosicaoHarmonicaGerador::tamanho() const { return static_cast<int>(posicoes.size()); }

// std::vector::at throws std::out_of_range for a bad i; a negative i becomes a huge size_t and
// fails the same way.
PosicaoHarmonicaGerador& ColecaoPosicaoHarmonicaGerador::getElemento(int i) { return posicoes.at(i); }

int ColecaoPosicaoHarmonicaGerador::getDistanciaCentro(const PosicaoHarmonicaGerador& posicao)
{
    int distancia = 0;
    for (int tecla = 0; tecla < PosicaoHarmonicaGerador::NumeroTeclas; ++tecla) {
        // Example: keys 10 and 14 pressed give 2 + 2 = 4; key 12 alone gives 0.
        if (posicao.teclas[tecla] != 0)
            distancia += std::abs(tecla - 12);
    }
    return distancia;
}

IteradorPosicaoHarmonicaGerador::IteradorPosicaoHarmonicaGerador(
    ColecaoPosicaoHarmonicaGerador& colecao)
    : colecao(colecao)
{
}

bool IteradorPosicaoHarmonicaGerador::temProximo() const
{
    // The size is read at every call, so voicings added while walking are visited too;
    // std::vector::push_back can invalidate references already returned by proximo.
    return indice < colecao.posicoes.size();
}

PosicaoHarmonicaGerador& IteradorPosicaoHarmonicaGerador::proximo()
{
    return colecao.posicoes.at(indice++);
}

}
