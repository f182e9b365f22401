#pragma once
// Turns a chord name into a way to play it on the current string instrument. Owns the guitar
// chord base and the chord code of each of its chords (same order), selects a current chord by
// name (adding to the base a chord it lacks), merges generated positions into the chord's list
// without duplicates and hands out the current position.
//
// Two modes, chosen at every call by the current instrument's chord-base flag: base mode keeps
// positions in the base chord's own list (generated ones appended unsorted); composite mode
// (an instrument the base does not serve) fills a chord of the manager's own with generated
// positions, sorted by position id.
//
// A name is looked up exactly first, then by chord code; a chord the base lacks is added under
// the name as written. The base file is the program's folder followed by the language text
// ("parametros", "nomeArquivoBaseAcordes"); a missing or damaged base, or names in it the
// chord-name expert cannot read, give one message each and leave generated positions to do.

#include <memory>
#include <string>
#include <vector>

#include "chordsheet/core/AcordeComposto.h"
#include "chordsheet/core/BaseAcordesViolao.h"
#include "chordsheet/core/CodigoAcorde.h"
#include "platform/vcl/ListaTextos.h"

namespace lyrabook {

class GerenciadorAcordesViolao {
public:
    // Created on the first call with the language current at that moment.
    static GerenciadorAcordesViolao* getInstancia();

    // Makes the named chord current with position 0; false (selection unchanged) when the
    // name is no chord or nothing could be made of it. Never raises.
    bool setAcordePorNome(const std::string& nome);
    // The current position, still owned by its chord. Raises OutOfBoundsException.
    PosicaoHarmonica* getPosicaoAcordeAtual();
    // Makes current the first position of the current chord's list that sounds the chord's
    // third and altered fifth (see EscolhaPosicao.h), the first position when none does: what
    // a diagram shows. Raises OutOfBoundsException with no chord selected.
    void selecionarPosicaoQueSoaAcorde();
    // Index -1 means no chord; others outside the base raise OutOfBoundsException.
    void setAcorde(int indiceAcorde);
    void setAcorde(int indiceAcorde, int indicePosicao);
    std::string getNomeAcordeAtual() const;
    // The chord code of the current chord: what tells chords apart, whatever their names.
    // Raises OutOfBoundsException with no chord selected.
    CodigoAcorde getCodigoAcordeAtual() const;
    void limparAcordeAtual();

    const ListaTextos& getNomes() const;
    const BaseAcordes& getBase() const;
    const std::vector<CodigoAcorde>& getCodigos() const;
    int getIndiceAcorde() const;
    int getIndicePosicao() const;
    // The chord of composite mode.
    const AcordeComposto& getAcordeComposto() const;

private:
    GerenciadorAcordesViolao();

    void carregarBase();
    void descartarNomesIlegiveis();
    int indiceExato(const std::string& nome) const;
    bool isModoComposto() const;
    void selecionar(int indice, const std::string& nome, bool modoComposto, bool& resultado);
    bool gerarPosicoes();
    bool atualizarComposto();
    void verificarIndiceAcorde(int indice, const std::string& metodo) const;
    [[noreturn]] void indiceInvalido(int indice, const std::string& metodo) const;

    std::unique_ptr<BaseAcordesViolao> base;
    int indiceAcorde = -1;
    int indicePosicao = -1;
    std::vector<CodigoAcorde> codigos;
    std::unique_ptr<AcordeComposto> acordeComposto;
    std::string nomeInstrumento;
};

}
