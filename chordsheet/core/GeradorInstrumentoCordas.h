#pragma once
// Finds every way to play a chord on the current string instrument. Notes are numbered 1 to
// 12 with C as 12 (C# 1, D 2 ... B 11); string i at fret f sounds (f + tuning[i]) mod 12, 0
// read as 12.
//
// The search builds every candidate whose lowest played string sounds the bass and whose
// other strings sound chord notes within the instrument's hand span, keeps those that four
// fingers can hold and that pass the chord restrictions, and gives each its cheapest
// fingering. A candidate has one entry per string: -1 not played, 0 open, 1..F a fret, F + 1
// not yet decided. Results come grouped by lowest played string, the highest such string
// first; within a group the frets ascend string by string from the lowest played one.
//
// A position id holds six strings and frets up to 14: instruments with more strings give no
// positions, and higher frets are not searched.

#include <string>
#include <vector>

#include "chordsheet/core/CodigoAcorde.h"
#include "chordsheet/core/Gerador.h"
#include "chordsheet/core/RestricaoAcordes.h"

namespace lyrabook {

using Candidato = std::vector<int>;

class GeradorInstrumentoCordas : public Gerador {
public:
    static GeradorInstrumentoCordas* getInstancia();

    // The positions of a chord code on the current instrument; may be empty.
    ColecaoPtr<PosicaoHarmonica> gerarPorCodigo(CodigoAcorde codigo);
    ColecaoPtr<PosicaoHarmonica> gerar(const std::string& nome, int raiz, int terca, int quinta,
                                       int setima, int baixo, const int* extensoes,
                                       int numeroExtensoes) override;

    // The first step of gerar: keeps the chord's notes and reads the current instrument, for
    // the candidate operations below. At most six extension notes are kept.
    void prepararAcorde(const std::string& nome, int raiz, int terca, int quinta, int setima,
                        int baixo, const int* extensoes, int numeroExtensoes);

    // Candidates whose lowest played string is corda or above and sounds nota.
    std::vector<Candidato> candidatos(int nota, int corda) const;
    std::vector<Candidato> completar(const std::vector<Candidato>& candidatos, int corda) const;
    // Fingers needed, counting one for a barre on the lowest fret unless an open string lies
    // under it.
    int contarDedos(const Candidato& candidato) const;
    bool isNotaAcorde(int nota) const;
    int getNota(int corda, int casa) const;

    // The restriction rules; each returns the candidates that pass, in their order.
    std::vector<Candidato> filtrarNotas(const std::vector<Candidato>& candidatos) const;
    std::vector<Candidato> filtrarUnissonos(const std::vector<Candidato>& candidatos) const;
    std::vector<Candidato> filtrarSemitons(const std::vector<Candidato>& candidatos) const;
    std::vector<Candidato> filtrarAbafamentoGrave(const std::vector<Candidato>& candidatos) const;
    std::vector<Candidato> filtrarPadroes(const std::vector<Candidato>& candidatos) const;

    const RestricaoAcordes& getRestricao() const;

private:
    GeradorInstrumentoCordas() = default;

    bool isTocada(int casa) const;
    // The pitches (MIDI numbers) of the played strings.
    std::vector<int> alturas(const Candidato& candidato) const;
    bool passaNotas(const Candidato& candidato) const;
    template <class Regra>
    std::vector<Candidato> filtrar(const std::vector<Candidato>& candidatos, Regra regra) const;

    RestricaoAcordes restricao;
    std::string nome;
    int raiz = 0;
    int terca = 0;
    int quinta = 0;
    int setima = 0;
    int baixo = 0;
    std::vector<int> extensoes;
    int numeroExtensoes = 0;
    int numeroCordas = 0;
    int ultimaCorda = -1;
    int numeroCasas = 0;
    int distancia = 0;
    std::vector<int> afinacao;
};

}
