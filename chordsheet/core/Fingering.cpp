/*
 * Lists the ways four fingers can hold one candidate position and keeps the reachable ones,
 * cheapest first. The constructor does all the work in order. It first decides whether finger 1
 * may barre, then sorts the fretted strings by fret. enumerar then records every finger assignment
 * into dedilhados, and the constructor keeps those isAlcancavel accepts, reordered by custo.
 */
#include "chordsheet/core/Fingering.h"

#include <algorithm>
#include <cstdlib>
#include <utility>

#include "chordsheet/core/GerenciadorInstrumentos.h"

namespace lyrabook {

namespace {

constexpr int NumeroDedos = 4;

}

Fingering::Fingering(const std::vector<int>& candidato)
{
    // One past the instrument's last fret; casasDosDedos gives no finger a fret at or above it.
    casaIndefinida = GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual()->getNumeroCasas() + 1;
    numeroCordas = static_cast<int>(candidato.size());
    ultimaCorda = numeroCordas - 1;
    const int numeroCasas = casaIndefinida - 1;

    // A barre with finger 1 lies on the lowest fret used, from its lowest string up, and needs
    // no open string under it.
    int menor = casaIndefinida + 1;
    int cordaMenor = -1;
    // Scanning from the top string down with <= leaves cordaMenor at the lowest string holding the
    // lowest fret: for {-1, 3, 5, 3, 3, 3} it is string 1, fret 3.
    for (int corda = ultimaCorda; corda >= 0; --corda) {
        int casa = candidato[corda];
        if (casa >= 1 && casa <= casaIndefinida && casa <= menor) {
            menor = casa;
            cordaMenor = corda;
        }
    }
    if (cordaMenor >= 0) {
        bool semSolta = true;
        bool outraNaCasa = false;
        // A muted string (-1) above it does not break the barre; only an open one does, and a
        // single string at that fret makes no barre.
        for (int corda = cordaMenor; corda <= ultimaCorda; ++corda) {
            semSolta = semSolta && candidato[corda] != 0;
            outraNaCasa = outraNaCasa || (corda > cordaMenor && candidato[corda] == menor);
        }
        pestana = semSolta && outraNaCasa;
    }

    // Fretted strings by ascending fret, then ascending string; they get fingers in this order.
    std::vector<int> ordem;
    for (int corda = 0; corda < numeroCordas; ++corda) {
        if (candidato[corda] >= 1 && candidato[corda] <= numeroCasas)
            ordem.push_back(corda);
    }
    cordasPresas = ordem.size();
    std::stable_sort(ordem.begin(), ordem.end(),
                     [&](int a, int b) { return candidato[a] < candidato[b]; });

    // With no fretted string the one fingering is no finger at all.
    std::vector<int> dedos(numeroCordas, 0);
    // The filter below moves each surviving fingering out of dedilhados, so dedilhados is cleared
    // and refilled in cost order.
    enumerar(candidato, ordem, 0, dedos);

    std::vector<std::pair<int, std::vector<int>>> avaliados;
    for (std::vector<int>& dedilhado : dedilhados) {
        if (isAlcancavel(candidato, dedilhado))
            avaliados.emplace_back(custo(candidato, dedilhado), std::move(dedilhado));
    }
    // Stable, so fingerings of equal cost keep the order in which enumerar produced them.
    std::stable_sort(avaliados.begin(), avaliados.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    dedilhados.clear();
    for (auto& avaliado : avaliados)
        dedilhados.push_back(std::move(avaliado.second));
}

void Fingering::enumerar(const std::vector<int>& candidato, const std::vector<int>& ordem,
                         std::size_t passo, std::vector<int>& dedos)
{
    if (passo == cordasPresas) {
        dedilhados.push_back(dedos);
        return;
    }
    int primeiro = 1;
    if (passo > 0) {
        int anterior = dedos[ordem[passo - 1]];
        // Fingers rise strictly along the fret order, so more than four fretted strings can be
        // fingered only with the barre. A string at the barre fret right after one pressed by
        // finger 1 may take finger 1 again.
        bool continuaPestana =
            anterior == 1 && pestana && candidato[ordem[passo]] == candidato[ordem[passo - 1]];
        primeiro = continuaPestana ? 1 : anterior + 1;
    }
    for (int dedo = primeiro; dedo <= NumeroDedos; ++dedo) {
        dedos[ordem[passo]] = dedo;
        enumerar(candidato, ordem, passo + 1, dedos);
    }
    dedos[ordem[passo]] = 0;
}

std::vector<int> Fingering::casasDosDedos(const std::vector<int>& candidato,
                                          const std::vector<int>& dedos) const
{
    std::vector<int> casas(NumeroDedos + 1, -1);
    // A later string overwrites an earlier one, so a barring finger 1 reports the fret of its
    // highest string; unused fingers stay -1.
    for (int corda = 0; corda < numeroCordas; ++corda) {
        int dedo = dedos[corda];
        if (dedo >= 1 && dedo <= NumeroDedos && candidato[corda] >= 1 &&
            candidato[corda] < casaIndefinida)
            casas[dedo] = candidato[corda];
    }
    return casas;
}

bool Fingering::isAlcancavel(const std::vector<int>& candidato, const std::vector<int>& dedos) const
{
    std::vector<int> casas = casasDosDedos(candidato, dedos);
    // When finger 1 barres, no other finger may press the barre's own fret.
    if (pestana && std::count(dedos.begin(), dedos.end(), 1) > 1) {
        for (int dedo = 2; dedo <= NumeroDedos; ++dedo) {
            if (casas[dedo] == casas[1])
                return false;
        }
    }
    // Widest reach between two fingers, by how many fingers apart they are.
    const int alcance[] = {0, 2, 3, 4};
    for (int i = 1; i <= NumeroDedos; ++i) {
        for (int j = i + 1; j <= NumeroDedos; ++j) {
            // alcance is indexed by how many fingers apart two fingers are. Fingers 1 and 2 may
            // lie two frets apart, 1 and 4 four; finger 1 at fret 2 with finger 2 at fret 5 is
            // rejected.
            if (casas[i] > 0 && casas[j] > 0 && std::abs(casas[i] - casas[j]) > alcance[j - i])
                return false;
        }
    }
    return true;
}

int Fingering::custo(const std::vector<int>& candidato, const std::vector<int>& dedos) const
{
    std::vector<int> casas = casasDosDedos(candidato, dedos);
    int total = 0;
    for (int i = 1; i <= NumeroDedos; ++i) {
        if (casas[i] <= 0)
            continue;
        for (int j = i + 1; j <= NumeroDedos; ++j) {
            if (casas[j] > 0) {
                // Each used finger is compared only with the next used one, ideally one fret
                // higher per finger between them. Finger 1 at fret 1 and finger 3 at fret 3 cost
                // 0; fingers 1 and 2 both at fret 1 cost 1.
                total += std::abs(casas[i] + (j - i) - casas[j]);
                break;
            }
        }
    }
    return total;
}

const std::vector<std::vector<int>>& Fingering::getDedilhados() const { return dedilhados; }

bool Fingering::isPestana() const { return pestana; }

}
