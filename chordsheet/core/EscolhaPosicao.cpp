#include "chordsheet/core/EscolhaPosicao.h"

#include <algorithm>

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/InstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"

namespace lyrabook {

namespace {

// Interval numbers of the chord code with their distance in semitones above the root.
const struct {
    int intervalo;
    int semitons;
} IntervalosCaracteristicos[] = {{2, 3}, {3, 4}, {5, 6}, {7, 8}};  // 3m, 3M, b5, #5

// The pitch classes a shape of the chord may not leave out: its third and its altered fifths.
std::vector<int> getNotasCaracteristicas(CodigoAcorde codigo)
{
    const Especialista& especialista = *Especialista::getInstancia();
    int raiz = especialista.getNumeroRaiz(codigo);
    std::vector<int> notas;
    for (const auto& caracteristico : IntervalosCaracteristicos) {
        if (especialista.temIntervalo(codigo, caracteristico.intervalo))
            notas.push_back((raiz + caracteristico.semitons) % 12);
    }
    return notas;
}

// Whether the position sounds every one of the pitch classes; strings beyond the tuning
// sound nothing.
bool soaNotas(const PosicaoHarmonicaInstrumentoCordas& posicao, const std::vector<int>& notas,
              const std::vector<int>& afinacao)
{
    const std::vector<int> casas = posicao.getCasas();
    std::vector<int> soadas;
    for (std::size_t corda = 0; corda < casas.size() && corda < afinacao.size(); ++corda) {
        if (casas[corda] >= 0)
            soadas.push_back((afinacao[corda] + casas[corda]) % 12);
    }
    return std::all_of(notas.begin(), notas.end(), [&](int nota) {
        return std::find(soadas.begin(), soadas.end(), nota) != soadas.end();
    });
}

}

int escolherPosicao(const ColecaoPtr<PosicaoHarmonica>& posicoes, CodigoAcorde codigo,
                    const InstrumentoCordas& instrumento)
{
    const std::vector<int> notas = getNotasCaracteristicas(codigo);
    const std::vector<int> afinacao = instrumento.getAfinacao();
    for (int i = 0; i < posicoes.size(); ++i) {
        auto posicao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(posicoes.getElement(i));
        if (posicao != nullptr && soaNotas(*posicao, notas, afinacao))
            return i;
    }
    return 0;
}

}
