/*
 * Holds one fretted instrument's data and compares instruments field by field. equals is the name
 * plus mesmoBraco, which checks the neck measures and then, through mesmaAfinacao, the tuning
 * entry by entry.
 */
#include "chordsheet/core/InstrumentoCordas.h"

namespace lyrabook {

InstrumentoCordas::InstrumentoCordas(const std::string& nome, const std::string& descricao,
                                     int numeroCordas, int numeroCasas, int distancia, int som,
                                     const std::vector<int>& afinacao, bool baseViolao)
    : nome(nome), descricao(descricao), numeroCordas(numeroCordas), numeroCasas(numeroCasas),
      distancia(distancia), som(som), afinacao(afinacao), baseViolao(baseViolao)
{
}

bool InstrumentoCordas::mesmaAfinacao(const InstrumentoCordas& outro) const
{
    // Equal lengths come first so outro.afinacao[i] stays in range; the loop also stops at
    // numeroCordas, so with seven tuning entries and six strings the seventh is never compared.
    if (afinacao.size() != outro.afinacao.size())
        return false;
    // A file may hold a tuning of another length than its string count; compare what both hold.
    for (int i = 0; i < numeroCordas && i < static_cast<int>(afinacao.size()); ++i) {
        if (afinacao[i] != outro.afinacao[i])
            return false;
    }
    return true;
}

bool InstrumentoCordas::equals(const InstrumentoCordas& outro) const
{
    // Sound counts here because ignorarSom is false; description and baseViolao are never looked
    // at.
    return nome == outro.nome && mesmoBraco(outro, false);
}

bool InstrumentoCordas::mesmoBraco(const InstrumentoCordas& outro, bool ignorarSom) const
{
    return numeroCordas == outro.numeroCordas && numeroCasas == outro.numeroCasas &&
           distancia == outro.distancia && (ignorarSom || som == outro.som) &&
           mesmaAfinacao(outro);
}

bool InstrumentoCordas::operator==(const InstrumentoCordas& outro) const { return equals(outro); }

bool InstrumentoCordas::operator!=(const InstrumentoCordas& outro) const { return !equals(outro); }

// Copies all eight fields, including the two that equals ignores.
InstrumentoCordas& InstrumentoCordas::operator=(const InstrumentoCordas& outro)
{
    nome = outro.nome;
    descricao = outro.descricao;
    numeroCordas = outro.numeroCordas;
    numeroCasas = outro.numeroCasas;
    distancia = outro.distancia;
    som = outro.som;
    afinacao = outro.afinacao;
    baseViolao = outro.baseViolao;
    return *this;
}

std::string InstrumentoCordas::getName() const { return nome; }

int InstrumentoCordas::getNumeroCordas() const { return numeroCordas; }

int InstrumentoCordas::getNumeroCasas() const { return numeroCasas; }

int InstrumentoCordas::getDistancia() const { return distancia; }

// Returns a copy; changing it leaves the instrument's tuning as it was.
std::vector<int> InstrumentoCordas::getAfinacao() const { return afinacao; }

bool InstrumentoCordas::isBaseViolao() const { return baseViolao; }

void InstrumentoCordas::marcarBaseViolao() { baseViolao = true; }

}
