// The position generator on the built-in guitar (tuning 40 45 50 55 59 64, 12 frets, span 3):
// every position it gives sounds only the chord's notes, has the bass lowest, is playable
// under the restrictions, and comes in the generator's order.

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GeradorInstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

using namespace lyrabook;

// Marks a muted string in casas; tocada treats any negative fret as not played.
constexpr int X = -1;
// Open-string pitches, index 0 first; classe reduces them mod 12, so string 0 open is 40 % 12 = 4,
// pitch class E with C = 0.
const int Afinacao[6] = {40, 45, 50, 55, 59, 64};

// Both frets and fingers are compared element by element, so an expected shape matches only if its
// fingering matches too.
struct Forma {
    std::vector<int> casas;
    std::vector<int> dedos;
    bool operator==(const Forma& outra) const { return casas == outra.casas && dedos == outra.dedos; }
};

// Converts the name to a code through Especialista and then asks the generator. An element of the
// wrong type is reported as a nonfatal failure and skipped, so the result can be shorter than the
// collection.
std::vector<Forma> gerar(const std::string& nome)
{
    CodigoAcorde codigo = Especialista::getInstancia()->getCodigoAcorde(nome);
    ColecaoPtr<PosicaoHarmonica> posicoes = GeradorInstrumentoCordas::getInstancia()->gerarPorCodigo(codigo);
    std::vector<Forma> formas;
    for (int i = 0; i < posicoes.size(); ++i) {
        auto posicao = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(posicoes.getElement(i));
        if (posicao == nullptr) {
            ADD_FAILURE() << "not a string position";
            continue;
        }
        // Positions carry the expert's name of the code ("C5" is named "C").
        EXPECT_EQ(posicao->getName(), Especialista::getInstancia()->getNomeAcorde(codigo));
        formas.push_back({posicao->getCasas(), posicao->getDedos()});
    }
    return formas;
}

// For example, string 1 (45) at fret 3 gives 48 % 12 = 0, the root of the "C" case.
int classe(int corda, int casa) { return (Afinacao[corda] + casa) % 12; }

bool tocada(int casa) { return casa >= 0; }

// Index of the first played string, which is the lowest-pitched one because the tuning rises with
// the index.
int menorCordaTocada(const Forma& forma)
{
    auto primeira = std::find_if(forma.casas.begin(), forma.casas.end(), tocada);
    return static_cast<int>(primeira - forma.casas.begin());
}

// The muting patterns a position must match, 'x' a string not played.
bool casaPadrao(const Forma& forma)
{
    // Patterns are read lowest string first. The C shape {X,3,2,0,1,0} becomes "xooooo", and the F
    // shape {X,X,3,2,1,1} becomes "xxoooo".
    const char* const padroes[] = {"xxoooo", "xoxooo", "oxxooo", "xoooox",
                                   "oxooox", "ooooxx", "oooooo", "xooooo"};
    std::string padrao;
    for (int casa : forma.casas)
        padrao += tocada(casa) ? 'o' : 'x';
    return std::find(std::begin(padroes), std::end(padroes), padrao) != std::end(padroes);
}

std::string mostrar(const Forma& forma)
{
    return ::testing::PrintToString(forma.casas) + " fingers " + ::testing::PrintToString(forma.dedos);
}

// Each row holds a chord name, the pitch classes every position must respect, and the shapes that
// must appear among the generated ones.
struct Caso {
    const char* nome;
    int raiz;                     // pitch class, C = 0
    int baixo;
    std::set<int> notas;          // pitch classes of the chord
    int setima;                   // pitch class of the seventh, -1 without
    std::vector<Forma> esperadas; // among the positions, fingering included
};

const std::vector<Caso>& casos()
{
    // The function-local static builds the table once, on first call.
    static const std::vector<Caso> lista = {
        {"C", 0, 0, {0, 4, 7}, -1, {{{X, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}}}},
        {"Am", 9, 9, {9, 0, 4}, -1, {{{X, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0}}}},
        {"G7", 7, 7, {7, 11, 2, 5}, 5, {{{3, 2, 0, 0, 0, 1}, {3, 2, 0, 0, 0, 1}}}},
        {"F", 5, 5, {5, 9, 0}, -1,
         {{{1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1}}, {{X, X, 3, 2, 1, 1}, {0, 0, 3, 2, 1, 1}}}},
        {"Bm7(b5)", 11, 11, {11, 2, 5, 9}, 9, {{{X, 2, 3, 2, 3, X}, {0, 1, 2, 1, 3, 0}}}},
        // The bass is the third here: open E below C shape, strings 4 and 5 muted.
        {"C/E", 0, 4, {0, 4, 7}, -1, {{{0, 3, 2, 0, X, X}, {0, 2, 1, 0, 0, 0}}}},
    };
    return lista;
}

// First checks that every expected shape is present, then checks every generated shape against the
// chord's notes.
TEST(GeradorInstrumentoCordasTest, PositionsSoundOnlyChordNotesWithTheBassLowest)
{
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        std::vector<Forma> formas = gerar(caso.nome);
        EXPECT_FALSE(formas.empty());
        for (const Forma& esperada : caso.esperadas)
            EXPECT_NE(std::find(formas.begin(), formas.end(), esperada), formas.end())
                << "missing " << mostrar(esperada);

        for (const Forma& forma : formas) {
            SCOPED_TRACE(mostrar(forma));
            // ASSERT ends this test on a wrong size, so the loop below never indexes past six
            // strings.
            ASSERT_EQ(forma.casas.size(), 6u);
            ASSERT_EQ(forma.dedos.size(), 6u);
            int raizes = 0;
            int setimas = 0;
            int tocadas = 0;
            std::set<int> soadas;
            for (int corda = 0; corda < 6; ++corda) {
                int casa = forma.casas[corda];
                if (!tocada(casa))
                    continue;
                ++tocadas;
                int nota = classe(corda, casa);
                EXPECT_EQ(caso.notas.count(nota), 1u) << "string " << corda;
                soadas.insert(nota);
                raizes += nota == caso.raiz;
                setimas += nota == caso.setima;
            }
            // The lowest played string must sound the bass. For "C/E", {0,3,2,0,X,X} plays string
            // 0 open: 40 % 12 = 4, which is E.
            EXPECT_EQ(classe(menorCordaTocada(forma), forma.casas[menorCordaTocada(forma)]), caso.baixo);
            // Every shape needs at least four played strings and three distinct pitch classes. The
            // root must sound one to three times, and a seventh exactly once when the chord has
            // one.
            EXPECT_GE(tocadas, 4);
            EXPECT_GE(soadas.size(), 3u);
            EXPECT_GE(raizes, 1);
            EXPECT_LE(raizes, 3);
            if (caso.setima >= 0) {
                EXPECT_EQ(setimas, 1);
            }
            EXPECT_TRUE(casaPadrao(forma));
        }
    }
}

TEST(GeradorInstrumentoCordasTest, PositionsArePlayable)
{
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        for (const Forma& forma : gerar(caso.nome)) {
            SCOPED_TRACE(mostrar(forma));
            // Starting at 99 lets any fret lower menor; with no fretted string it stays 99, and
            // the span check below uses min(menor, maior) = 0 to give a span of 0.
            int menor = 99;
            int maior = 0;
            for (int corda = 0; corda < 6; ++corda) {
                int casa = forma.casas[corda];
                int dedo = forma.dedos[corda];
                // Fretted strings need fingers 1 to 4; open (0) and muted (-1) strings take finger
                // 0.
                if (casa > 0) {
                    menor = std::min(menor, casa);
                    maior = std::max(maior, casa);
                    EXPECT_GE(dedo, 1);
                    EXPECT_LE(dedo, 4);
                } else {
                    EXPECT_EQ(dedo, 0);
                }
                // Fingers follow the frets; only the first finger presses several strings.
                for (int outra = 0; outra < 6; ++outra) {
                    int outraCasa = forma.casas[outra];
                    // A string at a higher fret needs a strictly higher finger. In F {1,3,3,2,1,1}
                    // with fingers {1,3,4,2,1,1}, fret 2 takes finger 2, below the 3 and 4 at fret
                    // 3, while strings 0, 4 and 5 share finger 1 as a barre.
                    if (casa > 0 && outraCasa > casa) {
                        EXPECT_LT(dedo, forma.dedos[outra]);
                    }
                    if (outra != corda && casa > 0 && outraCasa > 0 && dedo == forma.dedos[outra]) {
                        EXPECT_EQ(dedo, 1);
                    }
                }
            }
            // The fretted span may be at most three; the F barre spans frets 1 to 3, which is 2.
            EXPECT_LE(maior - std::min(menor, maior), 3);
        }
    }
}

// Across the list, the bass string index never rises, so shapes whose bass sits on a higher string
// come first. Shapes with the same bass string follow each other in increasing fret order.
TEST(GeradorInstrumentoCordasTest, PositionsComeByBassStringHighestFirstThenByFrets)
{
    for (const Caso& caso : casos()) {
        SCOPED_TRACE(caso.nome);
        std::vector<Forma> formas = gerar(caso.nome);
        for (std::size_t i = 1; i < formas.size(); ++i) {
            const Forma& antes = formas[i - 1];
            const Forma& depois = formas[i];
            int cordaAntes = menorCordaTocada(antes);
            int cordaDepois = menorCordaTocada(depois);
            EXPECT_GE(cordaAntes, cordaDepois) << mostrar(antes) << " / " << mostrar(depois);
            if (cordaAntes == cordaDepois) {
                // std::vector's < is lexicographic, and a muted -1 sorts before an open 0 on the
                // same string.
                EXPECT_TRUE(antes.casas < depois.casas) << mostrar(antes) << " / " << mostrar(depois);
            }
        }
    }
}

// For C5 the root (pitch class 0) may sound on at most two strings, tighter than the general limit
// of three.
TEST(GeradorInstrumentoCordasTest, PowerChordKeepsTheRootOnAtMostTwoStrings)
{
    std::vector<Forma> formas = gerar("C5");
    EXPECT_FALSE(formas.empty());
    for (const Forma& forma : formas) {
        int raizes = 0;
        for (int corda = 0; corda < 6; ++corda)
            raizes += tocada(forma.casas[corda]) && classe(corda, forma.casas[corda]) == 0;
        EXPECT_LE(raizes, 2) << mostrar(forma);
    }
}

TEST(GeradorInstrumentoCordasTest, GenerationByNotesMatchesGenerationByCode)
{
    GeradorInstrumentoCordas& gerador = *GeradorInstrumentoCordas::getInstancia();
    ColecaoPtr<PosicaoHarmonica> porCodigo =
        gerador.gerarPorCodigo(Especialista::getInstancia()->getCodigoAcorde("G7"));
    // The same G7, given by name and by explicit pitch classes (7, 11, 2, 5 as in the table), must
    // give a collection equal under ColecaoPtr's ==.
    ColecaoPtr<PosicaoHarmonica> porNotas = gerador.gerar("G7", 7, 11, 2, 5, 7, nullptr, 0);
    EXPECT_TRUE(porCodigo == porNotas);
}

}
