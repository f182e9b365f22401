// Chord restrictions and the fingering search on the built-in guitar (tuning 40 45 50 55 59
// 64, 12 frets). Candidates list one entry per string, lowest first; X is a string not played.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/Fingering.h"
#include "chordsheet/core/GeradorInstrumentoCordas.h"

namespace {

using namespace lyrabook;

// A candidate uses -1 for a string that is not played.
constexpr int X = -1;

using Lista = std::vector<Candidato>;

// All tests share the instance getInstancia returns, so the chord set by prepararAcorde stays in
// force for every later filter call until the next prepararAcorde.
GeradorInstrumentoCordas& gerador() { return *GeradorInstrumentoCordas::getInstancia(); }

// Notes 1-12 with C as 12.
void prepararAcorde(int raiz, int terca, int quinta, int setima, std::vector<int> extensoes = {})
{
    // The chord name is empty and raiz is passed a second time after the seventh; the extensions
    // go in as pointer and count, so the vector must outlive the call.
    gerador().prepararAcorde("", raiz, terca, quinta, setima, raiz, extensoes.data(),
                             static_cast<int>(extensoes.size()));
}

bool passa(Lista (GeradorInstrumentoCordas::*filtro)(const Lista&) const, const Candidato& c)
{
    // The filter gets a one-element list and the candidate passes only if it comes back, so each
    // filter is judged on that candidate alone.
    return (gerador().*filtro)(Lista{c}).size() == 1;
}

TEST(RestricaoAcordesTest, FixedValues)
{
    const RestricaoAcordes& restricao = gerador().getRestricao();
    EXPECT_TRUE(restricao.isQuintaOpcional());
    EXPECT_TRUE(restricao.isTercaOpcional());
    EXPECT_TRUE(restricao.isPermiteUnissonos());
    EXPECT_TRUE(restricao.isPermiteSemitons());
    EXPECT_EQ(restricao.getModo(), 3);
    EXPECT_EQ(restricao.getMinimoNotas(), 3);
    EXPECT_EQ(restricao.getMinimoCordas(), 4);
    // The repetition limit depends on its argument: 3 for 0, 2 for 1 and 2, 1 for 4.
    EXPECT_EQ(restricao.getMaximoRepeticoes(0), 3);
    EXPECT_EQ(restricao.getMaximoRepeticoes(1), 2);
    EXPECT_EQ(restricao.getMaximoRepeticoes(2), 2);
    EXPECT_EQ(restricao.getMaximoRepeticoes(4), 1);
    EXPECT_EQ(restricao.getPadroes(), (std::vector<std::string>{"xxoooo", "xoxooo", "oxxooo",
                                                                "xoooox", "oxooox", "ooooxx",
                                                                "oooooo", "xooooo"}));
}

TEST(RestricaoAcordesTest, ChordNoteRules)
{
    struct Caso {
        const char* descricao;
        int raiz, terca, quinta, setima;
        std::vector<int> extensoes;
        Candidato candidato;
        // Whether filtrarNotas keeps the candidate: "G7 on three strings" sounds only 43 G, 53 F
        // and 59 B, fewer strings than the minimum of 4, so it fails.
        bool passa;
    } casos[] = {
        {"G7 open", 7, 11, 2, 5, {}, {3, 2, 0, 0, 0, 1}, true},
        {"G7 without the seventh", 7, 11, 2, 5, {}, {3, 2, 0, 0, 0, 3}, false},
        {"G7 with the seventh twice", 7, 11, 2, 5, {}, {3, X, 3, 4, 3, 1}, false},
        {"G7 without the fifth", 7, 11, 2, 5, {}, {3, X, 3, 4, 0, X}, true},
        {"G7 without the root", 7, 11, 2, 5, {}, {X, X, 3, 4, 3, 1}, false},
        {"G7 on three strings", 7, 11, 2, 5, {}, {3, X, 3, 4, X, X}, false},
        {"C5, root twice", 12, 12, 7, 0, {}, {X, 3, 5, 5, 8, X}, true},
        {"C5, root three times counts as three thirds", 12, 12, 7, 0, {}, {X, 3, 5, 5, 1, X}, false},
        {"C7(9) with its ninth", 12, 4, 7, 10, {2}, {X, 3, 2, 3, 3, X}, true},
        {"C7(9) without its ninth", 12, 4, 7, 10, {2}, {X, 3, 2, 3, 1, X}, false},
        {"C7(9) with its ninth twice", 12, 4, 7, 10, {2}, {X, 3, 0, 3, 3, X}, false},
        {"C with the root four times", 12, 4, 7, 0, {}, {8, 3, 10, 5, 1, 8}, false},
    };
    for (const Caso& caso : casos) {
        // Each case resets the shared chord first; for "G7 open" the strings 40 45 50 55 59 64
        // with frets 3 2 0 0 0 1 sound 43 G, 47 B, 50 D, 55 G, 59 B and 65 F, all four chord
        // notes.
        prepararAcorde(caso.raiz, caso.terca, caso.quinta, caso.setima, caso.extensoes);
        EXPECT_EQ(passa(&GeradorInstrumentoCordas::filtrarNotas, caso.candidato), caso.passa)
            << caso.descricao;
    }
}

TEST(RestricaoAcordesTest, MutingPatternsUnisonsAndSemitones)
{
    // C major in the 1-12 numbering: root 12 (C), third 4 (E), fifth 7 (G), and 0 for no seventh.
    prepararAcorde(12, 4, 7, 0);
    struct Caso {
        Candidato candidato;
        bool padroes, abafamentoGrave, unissonos, semitons;
    } casos[] = {
        {{X, X, 0, 2, 3, 2}, true, true, true, true},
        {{X, 3, 2, 0, 1, X}, true, false, true, true},
        {{X, 3, X, 0, 1, 0}, true, false, true, true},
        {{X, 3, 2, 0, X, 0}, false, false, true, true},
        {{0, 2, 2, 1, 0, 0}, true, true, true, true},
        {{0, 2, 2, 1, 5, 0}, true, true, false, true},   // two strings on E 64
        {{X, X, 2, 4, 1, 0}, true, true, true, false},   // B 59 against C 60
        {{X, X, X, 2, 1, 0}, false, true, true, true},
    };
    for (const Caso& caso : casos) {
        // The four checks share one case, so the trace names the candidate behind any failure.
        SCOPED_TRACE(::testing::PrintToString(caso.candidato));
        // The patterns read one letter per string, lowest first, with 'x' for a string not played:
        // {X,3,X,0,1,0} matches "xoxooo", while {X,X,X,2,1,0} would need "xxxooo", which is not in
        // the list.
        EXPECT_EQ(passa(&GeradorInstrumentoCordas::filtrarPadroes, caso.candidato), caso.padroes);
        EXPECT_EQ(passa(&GeradorInstrumentoCordas::filtrarAbafamentoGrave, caso.candidato),
                  caso.abafamentoGrave);
        EXPECT_EQ(passa(&GeradorInstrumentoCordas::filtrarUnissonos, caso.candidato), caso.unissonos);
        EXPECT_EQ(passa(&GeradorInstrumentoCordas::filtrarSemitons, caso.candidato), caso.semitons);
    }
}

TEST(RestricaoAcordesTest, FingersCountedForTheHand)
{
    prepararAcorde(12, 4, 7, 0);
    struct Caso {
        Candidato candidato;
        int dedos;
    } casos[] = {
        {{X, 3, 2, 0, 1, 0}, 3},
        {{1, 3, 3, 2, 1, 1}, 4},  // one barre on fret 1
        {{1, 1, 0, 1, X, X}, 3},  // the open string breaks the barre
        {{0, 0, 0, 0, 0, 0}, 0},
        {{1, 2, 3, 4, 5, X}, 5},
    };
    // Open and unplayed strings need no finger and a barre counts once, so F's six fretted strings
    // need 1 + 3 = 4; the count can exceed four, and five separate frets give 5.
    for (const Caso& caso : casos)
        EXPECT_EQ(gerador().contarDedos(caso.candidato), caso.dedos)
            << ::testing::PrintToString(caso.candidato);
}

TEST(FingeringTest, CheapestFingeringOfCommonShapes)
{
    struct Caso {
        const char* acorde;
        Candidato candidato;
        bool pestana;
        std::vector<int> primeiro;
    } casos[] = {
        {"C", {X, 3, 2, 0, 1, 0}, false, {0, 3, 2, 0, 1, 0}},
        {"Am", {X, 0, 2, 2, 1, 0}, false, {0, 0, 2, 3, 1, 0}},
        {"E", {0, 2, 2, 1, 0, 0}, false, {0, 2, 3, 1, 0, 0}},
        {"A", {X, 0, 2, 2, 2, 0}, false, {0, 0, 1, 2, 3, 0}},
        {"F", {1, 3, 3, 2, 1, 1}, true, {1, 3, 4, 2, 1, 1}},
        {"Bm", {X, 2, 4, 4, 3, 2}, true, {0, 1, 3, 4, 2, 1}},
        {"G7", {3, 2, 0, 0, 0, 1}, false, {3, 2, 0, 0, 0, 1}},
        {"Em7(11)", {0, 0, 0, 0, 0, 0}, false, {0, 0, 0, 0, 0, 0}},
    };
    for (const Caso& caso : casos) {
        // The constructor runs the search; getDedilhados lists the fingerings found, and the first
        // one is compared here.
        Fingering fingering(caso.candidato);
        // F and Bm expect a barre: in F's first fingering {1,3,4,2,1,1}, finger 1 holds every
        // fret-1 string.
        EXPECT_EQ(fingering.isPestana(), caso.pestana) << caso.acorde;
        ASSERT_FALSE(fingering.getDedilhados().empty()) << caso.acorde;
        // Fingers are numbered 1 to 4 with 0 for strings not pressed; A's three fret-2 strings
        // take fingers 1, 2 and 3 in string order.
        EXPECT_EQ(fingering.getDedilhados().front(), caso.primeiro) << caso.acorde;
    }
}

TEST(FingeringTest, ShapesTheHandCannotHold)
{
    // Five fretted strings and no barre.
    EXPECT_TRUE(Fingering({1, 2, 3, 4, 5, X}).getDedilhados().empty());
    // Frets 1 and 5: only index and little finger reach that far apart.
    EXPECT_EQ(Fingering({1, 5, X, X, X, X}).getDedilhados(),
              (std::vector<std::vector<int>>{{1, 4, 0, 0, 0, 0}}));
    // A barre cannot lie on the fret of another finger.
    Fingering pestana({1, 1, 1, 1, X, X});
    // {1,1,1,2,0,0} would put finger 2 on fret 1, the fret of finger 1's barre, so no fingering
    // found may take that form.
    for (const std::vector<int>& dedos : pestana.getDedilhados())
        EXPECT_NE(dedos, (std::vector<int>{1, 1, 1, 2, 0, 0}));
}

TEST(FingeringTest, EveryFingeringUsesFingersInOrderAlongTheFrets)
{
    Candidato c = {X, 3, 2, 0, 1, 0};
    Fingering fingering(c);
    // More than one fingering must be found, so the order rule is checked on each alternative.
    ASSERT_GT(fingering.getDedilhados().size(), 1u);
    for (const std::vector<int>& dedos : fingering.getDedilhados()) {
        for (int a = 0; a < 6; ++a) {
            // A string gets a finger exactly when its fret is above 0: open (0) and unplayed (-1)
            // strings both take finger 0.
            EXPECT_EQ(dedos[a] > 0, c[a] > 0);
            for (int b = 0; b < 6; ++b) {
                if (c[a] > 0 && c[b] > 0 && c[a] < c[b]) {
                    // A lower fret always takes a lower finger number, so frets 1, 2 and 3 of C
                    // must get rising fingers in that order.
                    EXPECT_LT(dedos[a], dedos[b]) << ::testing::PrintToString(dedos);
                }
            }
        }
    }
}

}
