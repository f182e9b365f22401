#pragma once
// Helpers of the chord base tests: records, chord notes, what a position sounds.

#include <array>
#include <set>
#include <string>
#include <vector>

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "data/lyrabook/EscritorBaseAcordes.h"

namespace lyrabook_teste {

constexpr int Solta = -1;
const std::vector<int> AfinacaoViolao = {40, 45, 50, 55, 59, 64};

inline std::string bytesDoRegistro(const lyrabook::RegistroBaseAcordes& registro)
{
    std::string bytes;
    if (!lyrabook::codificarRegistro(registro, bytes))
        throw std::invalid_argument("record cannot be coded: " + registro.nome);
    return bytes;
}

// Pitch classes (C = 0) of a chord code; bass gets the pitch class that must sound lowest.
inline std::set<int> notasDoAcorde(lyrabook::CodigoAcorde codigo, int& baixo)
{
    const lyrabook::Especialista& especialista = *lyrabook::Especialista::getInstancia();
    int raiz = especialista.getNumeroRaiz(codigo);
    std::set<int> notas{raiz};
    for (int numero = 0; numero <= 21; ++numero) {
        if (especialista.temIntervalo(codigo, numero))
            notas.insert((raiz + (numero < 11 ? numero + 1 : numero + 2)) % 12);
    }
    int indiceBaixo = especialista.getBaixo(codigo);
    baixo = indiceBaixo < 0 ? raiz : especialista.getNumeroNota(indiceBaixo) % 12;
    return notas;
}

// Empty when the position sounds only notes of the chord, its lowest one the bass; else why not.
inline std::string conferirPosicao(const lyrabook::PosicaoHarmonicaInstrumentoCordas& posicao,
                                   lyrabook::CodigoAcorde codigo,
                                   const std::vector<int>& afinacao = AfinacaoViolao)
{
    int baixo = 0;
    std::set<int> notas = notasDoAcorde(codigo, baixo);
    std::vector<int> casas = posicao.getCasas();
    if (casas.size() != afinacao.size())
        return "wrong number of strings";
    bool primeira = true;
    for (std::size_t corda = 0; corda < casas.size(); ++corda) {
        if (casas[corda] < 0)
            continue;
        int nota = (afinacao[corda] + casas[corda]) % 12;
        if (notas.count(nota) == 0)
            return "string " + std::to_string(corda) + " sounds a note outside the chord";
        if (primeira && nota != baixo)
            return "the lowest note is not the bass";
        primeira = false;
    }
    return primeira ? "no string played" : "";
}

}
