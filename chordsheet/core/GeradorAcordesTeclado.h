#pragma once
// Keyboard chords from chord names. getTipoAcorde reads a chord name (UTF-8; the diminished
// signs are "º", "°" and "ø") into a CodigoAcordeTeclado with a grammar of its own; it reads a
// chord to the notes the chord-name expert reads, so that a sheet's keyboard and fretted
// diagrams show the same chord. Only the bare 9 follows the current language, as in the
// expert: the dominant ninth in international names (C9 holds the minor seventh), the added
// ninth in Brazilian ones.
//
// gerarInversoes turns a type into voicings on the 25-key keyboard (keys 0-24, key 12 the
// centre): the chord over its root, its third when it has one, its fifth and, for a seventh
// chord, its seventh (or over its own bass when it has one), each within one octave above its
// bass key, fingered with five fingers (0-4, numbers falling as the keys rise) at the lowest
// cost, and ordered by closeness to the centre key. converterPosicoes turns voicings into
// keyboard positions.
//
// A process-wide singleton without state.

#include <memory>
#include <string>
#include <vector>

#include "chordsheet/core/AcordeTeclado.h"
#include "chordsheet/core/CodigoAcordeTeclado.h"
#include "chordsheet/core/PosicaoHarmonicaGerador.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"

namespace lyrabook {

class GeradorAcordesTeclado {
public:
    static GeradorAcordesTeclado* getInstancia();

    // RaizNaoEncontradaException when the name does not start with one of the seventeen note
    // names (an empty name included); FormatoInvalidoException (message: the whole name) when
    // the rest holds text the grammar does not know. A null name reads as empty.
    CodigoAcordeTeclado getTipoAcorde(const char* nome) const;
    CodigoAcordeTeclado getTipoAcorde(const std::string& nome) const;

    // The chord of the name with all its positions. Raises what getTipoAcorde and gerarInversoes
    // raise.
    std::unique_ptr<AcordeTeclado> gerarAcordeTeclado(const char* nome) const;
    std::unique_ptr<AcordeTeclado> gerarAcordeTeclado(const std::string& nome) const;

    // The fingered voicings in display order. FormatoInvalidoException (empty message) when a
    // voicing would keep six keys or more.
    ColecaoPosicaoHarmonicaGerador gerarInversoes(CodigoAcordeTeclado tipo) const;
    // One voicing over the type's bass (the type must have one), fingers still unset.
    PosicaoHarmonicaGerador gerarPosicao(CodigoAcordeTeclado tipo) const;
    void escolherDedilhados(ColecaoPosicaoHarmonicaGerador& posicoes) const;
    // Writes the cheapest fingering into posicao.dedos; among equal costs the first candidate
    // (highest fingers on the lowest keys) wins.
    void escolherDedilhado(PosicaoHarmonicaGerador& posicao) const;
    // For each pressed key a and the next pressed key b above it:
    // |(white index of b - white index of a) - (finger of a - finger of b)| x (8 when b has
    // finger 0, else 10).
    int getCustoDedilhado(const PosicaoHarmonicaGerador& posicao) const;
    // One position per voicing, in the same order: the key of each finger.
    ColecaoPosicaoHarmonicaTeclado converterPosicoes(ColecaoPosicaoHarmonicaGerador& posicoes) const;

    // Index 0-16 among the note names of a text that is exactly one note name; else
    // RaizNaoEncontradaException with the text.
    int getIndiceRaiz(const std::string& texto) const;
    CodigoAcordeTeclado setRaiz(CodigoAcordeTeclado tipo, int indice) const;
    // indice -1 removes the bass.
    CodigoAcordeTeclado setBaixo(CodigoAcordeTeclado tipo, int indice) const;
    CodigoAcordeTeclado setIntervalo(CodigoAcordeTeclado tipo, int flag, bool ligado) const;
    bool temIntervalo(CodigoAcordeTeclado tipo, int flag) const;
    bool temBaixo(CodigoAcordeTeclado tipo) const;
    // Pitch classes 0-11.
    int getNumeroRaiz(CodigoAcordeTeclado tipo) const;
    int getNumeroBaixo(CodigoAcordeTeclado tipo) const;
    // Root + 3 with a minor third, else root + 4, whatever else the chord holds.
    int getNumeroTerca(CodigoAcordeTeclado tipo) const;
    // Root + 6 with a diminished fifth, else root + 7 with a fifth, else root + 8.
    int getNumeroQuinta(CodigoAcordeTeclado tipo) const;
    // Root + 10 with a minor seventh, else root + 11.
    int getNumeroSetima(CodigoAcordeTeclado tipo) const;
    // Index among the note names of the sharp name of a pitch class (0 -> C, 1 -> C#, 2 -> D ...).
    int getIndiceSustenido(int numero) const;

private:
    GeradorAcordesTeclado() = default;

    std::vector<PosicaoHarmonicaGerador> gerarDedilhados(const PosicaoHarmonicaGerador& posicao) const;
    void atribuirDedos(const std::vector<int>& pressionadas, std::size_t proxima, int dedoMaximo,
                       PosicaoHarmonicaGerador& atual,
                       std::vector<PosicaoHarmonicaGerador>& candidatos) const;
    const PosicaoHarmonicaGerador* getMelhorDedilhado(
        const std::vector<PosicaoHarmonicaGerador>& candidatos) const;
    int getDistanciaBrancas(int teclaA, int teclaB) const;
    void copiarDedos(const PosicaoHarmonicaGerador& origem, PosicaoHarmonicaGerador& destino) const;
    ColecaoPosicaoHarmonicaGerador filtrarDedilhadas(ColecaoPosicaoHarmonicaGerador& posicoes) const;
    bool isDedilhada(const PosicaoHarmonicaGerador& posicao) const;
};

}
