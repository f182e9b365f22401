// Whole-sheet transposition and the chord pieces collected for printing.

#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace {

using namespace lyrabook;

class TransposicaoCifraTest : public ::testing::Test {
protected:
    TabelaTextos textos = lyrabook_teste::linguaInglesa();
    FonteTextosInstalada lingua{textos};
};

struct CasoLinha {
    const char* nome;
    std::string linha;
    DirecaoTransposicao direcao;
    std::string esperada;
};

TEST_F(TransposicaoCifraTest, LinesOfEachKind)
{
    const CasoLinha casos[] = {
        {"chord line down", "Am   G/B   C", TransporAbaixo, "Abm   Gb/Bb   B"},
        {"chord line up", "Am   G/B   C", TransporAcima, "A#m   G#/C   C#"},
        {"lyrics with bracketed chords", "Eu [Am]canto [G7]assim", TransporAbaixo,
         "Eu [Abm]canto [Gb7]assim"},
        {"group of 16 characters", "la [C7(9)(11)(13)/Bb] x", TransporAcima,
         "la [C#7(9)(11)(13)/B] x"},
        {"group of 17 characters stays", "la [C#7(9)(11)(13)/G#] [D] x", TransporAcima,
         "la [C#7(9)(11)(13)/G#] [D#] x"},
        {"a later '[' restarts the group", "la [x [D] y", TransporAcima, "la [x [D#] y"},
        {"a ']' without '[' closes nothing", "la ] D] y", TransporAcima, "la ] D] y"},
        {"tabs and accents kept", "Am\tC  \xC3\xA9", TransporAcima, "A#m\tC#  \xC3\xA9"},
        {"empty line", "", TransporAcima, ""},
    };
    for (const CasoLinha& caso : casos)
        EXPECT_EQ(transporLinha(caso.linha, caso.direcao), caso.esperada) << caso.nome;
}

// A line moves whole however long it is: a progression written on one line, a verse of lyrics
// with its chords in brackets on one line. Looking at a line's start only left the rest of it in
// the old key (and a chord name cut by the limit read as another chord: "C#m7" became "C##m7").
TEST_F(TransposicaoCifraTest, LongLinesMoveWhole)
{
    struct Caso {
        const char* nome;
        std::string repetido; // 100 times, then the end
        std::string repetidoTransposto;
        std::string fim;
        std::string fimTransposto;
        std::vector<std::string> pecas; // offered to printing, each repeated piece first
    };
    std::string acentos; // 300 two-byte letters
    for (int i = 0; i < 300; ++i)
        acentos += "\xC3\xA9";
    const Caso casos[] = {
        {"chord line", "Am   ", "A#m   ", "Em  C#m7  Gm7(9)", "Fm  Dm7  G#m7(9)",
         {"Am", "Em", "C#m7", "Gm7(9)"}},
        {"labelled chord line", "", "", "Solo: " + std::string(600, ' ') + "Em  D",
         "Solo: " + std::string(600, ' ') + "Fm  D#", {"Em", "D"}},
        {"lyrics with bracketed chords", "la [Am]la ", "la [A#m]la ", acentos + " [D] fim",
         acentos + " [D#] fim", {"Am", "D"}},
    };
    for (const Caso& caso : casos) {
        std::string linha, transposta;
        for (int i = 0; i < 100; ++i) {
            linha += caso.repetido;
            transposta += caso.repetidoTransposto;
        }
        ASSERT_GT(linha.size() + caso.fim.size(), 500u) << caso.nome;
        EXPECT_EQ(transporLinha(linha + caso.fim, TransporAcima), transposta + caso.fimTransposto) << caso.nome;

        std::vector<std::string> pecas;
        if (!caso.repetido.empty())
            pecas.assign(100, caso.pecas.front());
        pecas.insert(pecas.end(), caso.pecas.begin() + (caso.repetido.empty() ? 0 : 1), caso.pecas.end());
        EXPECT_EQ(colecionarTrechosAcordes(linha + caso.fim + "\r\nla la"), pecas) << caso.nome;
    }
}

TEST_F(TransposicaoCifraTest, DownThenUpGivesTheSamePitchWithSharps)
{
    EXPECT_EQ(transporLinha(transporLinha("Bb  Eb7  F/A", TransporAbaixo), TransporAcima),
              "A#  D#7  F/A");
}

TEST_F(TransposicaoCifraTest, WholeSheetKeepsItsLineEnds)
{
    const std::string cifra = "Am   G/B   C\r\nEu [Am]canto\r\n\r\nC\nD\rE\r\n";
    EXPECT_EQ(transporCifra(cifra, TransporAbaixo),
              "Abm   Gb/Bb   B\r\nEu [Abm]canto\r\n\r\nB\nDb\rEb\r\n");
    EXPECT_EQ(linhasDaCifra(cifra),
              (std::vector<std::string>{"Am   G/B   C", "Eu [Am]canto", "", "C", "D", "E"}));
    EXPECT_EQ(textoParaImpressao(cifra), "Am   G/B   C\nEu [Am]canto\n\nC\nD\nE\n");
}

// Lines as musicians copy them: a section label, "N.C." and repeat marks among the chords,
// non-breaking spaces for blanks (web pages), the signs of flat and sharp. The chords move;
// labels, markers and blanks stay where they were, as on any chord line.
const std::string Nbsp = "\xC2\xA0", Bemol = "\xE2\x99\xAD", Sustenido = "\xE2\x99\xAF";

TEST(TransposicaoCifraCopiadaTest, LabelsMarkersAndSignsInEachLanguage)
{
    const CasoLinha casos[] = {
        {"label", "Final: Am  G  C", TransporAcima, "Final: A#m  G#  C#"},
        {"label and repeat mark", "Solo:  Em7   A7(9)   x2", TransporAbaixo, "Solo:  Ebm7   Ab7(9)   x2"},
        {"no chord, repeat in brackets", "Ponte: N.C.  Dm  G7  (x2)", TransporAcima,
         "Ponte: N.C.  D#m  G#7  (x2)"},
        {"repeat in words", "Refr\xC3\xA3o: G  D  (bis)", TransporAbaixo, "Refr\xC3\xA3o: Gb  Db  (bis)"},
        {"non-breaking spaces", "Am" + Nbsp + Nbsp + Nbsp + "G/B" + Nbsp + "C", TransporAbaixo,
         "Abm" + Nbsp + Nbsp + Nbsp + "Gb/Bb" + Nbsp + "B"},
        // Written as the letters would be: the columns move exactly as for "Bb  Ebm7(b5)  F#7".
        {"signs", "B" + Bemol + "  E" + Bemol + "m7(" + Bemol + "5)  F" + Sustenido + "7", TransporAcima,
         "B  Em7(b5)  G7"},
        {"letters", "Bb  Ebm7(b5)  F#7", TransporAcima, "B  Em7(b5)  G7"},
        {"all together", "Outro:" + Nbsp + "B" + Bemol + Nbsp + "C/E" + Bemol + "  x4", TransporAbaixo,
         "Outro:" + Nbsp + "A" + Nbsp + "B/D  x4"},
        {"lyrics with a colon", "Final da hist\xC3\xB3ria: ningu\xC3\xA9m [B" + Bemol + "]sabe", TransporAcima,
         "Final da hist\xC3\xB3ria: ningu\xC3\xA9m [B]sabe"},
        {"a label on lyrics", "Final: A casa [Am]caiu", TransporAcima, "Final: A casa [A#m]caiu"},
    };
    for (TabelaTextos textos : {lyrabook_teste::linguaBrasileira(), lyrabook_teste::linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        for (const CasoLinha& caso : casos)
            EXPECT_EQ(transporLinha(caso.linha, caso.direcao), caso.esperada)
                << caso.nome << ", " << textos.getTexto("EspecificacaoIdioma", "nomeIdioma");
    }
}

// A whole sheet: the chords of every chord line move; labels, markers, words and the blanks
// between stay, so a chord whose name keeps its length stands over the same syllable. Labels
// are no chords and are not offered to printing.
TEST(TransposicaoCifraCopiadaTest, WholeSheetInEachLanguage)
{
    const std::string cifra = "Intro: Am7  D7(9)  G7M  (x2)\r\n"
                              "\r\n"
                              "Final:" + Nbsp + "E" + Nbsp + Nbsp + Nbsp + Nbsp + "B" + Nbsp + Nbsp + "E  x2\r\n"
                              "       Eu canto a hist\xC3\xB3ria\r\n"
                              "Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe\r\n"
                              "Solo:  E" + Bemol + "  F  B" + Bemol + "  x2\r\n"
                              "Ponte: N.C.\r\n"
                              "Final: C  G/B  Am";
    const std::string acima = "Intro: A#m7  D#7(9)  G#7M  (x2)\r\n"
                              "\r\n"
                              "Final:" + Nbsp + "F" + Nbsp + Nbsp + Nbsp + Nbsp + "C" + Nbsp + Nbsp + "F  x2\r\n"
                              "       Eu canto a hist\xC3\xB3ria\r\n"
                              "Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe\r\n"
                              "Solo:  E  F#  B  x2\r\n"
                              "Ponte: N.C.\r\n"
                              "Final: C#  G#/C  A#m";
    for (TabelaTextos textos : {lyrabook_teste::linguaBrasileira(), lyrabook_teste::linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        EXPECT_EQ(transporCifra(cifra, TransporAcima), acima) << textos.getTexto("EspecificacaoIdioma", "nomeIdioma");
        EXPECT_EQ(colecionarTrechosAcordes(cifra),
                  (std::vector<std::string>{"Am7", "D7(9)", "G7M", "(x2)", "E", "B", "E", "x2", "E" + Bemol, "F",
                                            "B" + Bemol, "x2", "N.C.", "C", "G/B", "Am"}));
    }
}

// Labels of several words, tuning lines, the key line and lyrics with a colon, both ways: the
// chords after a label move and the label stays byte for byte; a tuning line stays whole.
TEST(TransposicaoCifraCopiadaTest, LabelledAndTuningLinesBothWaysInEachLanguage)
{
    struct Caso {
        std::string linha, acima, abaixo;
    } casos[] = {
        {"Verso 1: Em  C  G  D", "Verso 1: Fm  C#  G#  D#", "Verso 1: Ebm  B  Gb  Db"},
        {"1\xC2\xAA parte: Am  F  C  G", "1\xC2\xAA parte: A#m  F#  C#  G#", "1\xC2\xAA parte: Abm  E  B  Gb"},
        {"Intro (viol\xC3\xA3o): E  B  A", "Intro (viol\xC3\xA3o): F  C  A#", "Intro (viol\xC3\xA3o): Eb  Bb  Ab"},
        {"Parte 2: D  A  Bm  G", "Parte 2: D#  A#  Cm  G#", "Parte 2: Db  Ab  Bbm  Gb"},
        {"Solo guitarra: Em7  A7(9)  Dmaj7", "Solo guitarra: Fm7  A#7(9)  D#maj7", "Solo guitarra: Ebm7  Ab7(9)  Dbmaj7"},
        // A label word that reads as a chord is still the label's.
        {"Parte A: E  B  (x2)", "Parte A: F  C  (x2)", "Parte A: Eb  Bb  (x2)"},
        {"Verse 2: G  D/F#  Em  C", "Verse 2: G#  D#/G  Fm  C#", "Verse 2: Gb  Db/F  Ebm  B"},
        {"Chorus (x2):" + Nbsp + "C" + Nbsp + Nbsp + "Am", "Chorus (x2):" + Nbsp + "C#" + Nbsp + Nbsp + "A#m",
         "Chorus (x2):" + Nbsp + "B" + Nbsp + Nbsp + "Abm"},
        {"  Bridge  1st\ttime :\tB" + Bemol + "  N.C.", "  Bridge  1st\ttime :\tB  N.C.",
         "  Bridge  1st\ttime :\tA  N.C."},
        {"Tom: Em", "Tom: Fm", "Tom: Ebm"},
        {"Afina\xC3\xA7\xC3\xA3o: D A D G B E", "Afina\xC3\xA7\xC3\xA3o: D A D G B E", "Afina\xC3\xA7\xC3\xA3o: D A D G B E"},
        {"Afinacao meio tom abaixo: Eb  Ab  Db  Gb  Bb  Eb", "Afinacao meio tom abaixo: Eb  Ab  Db  Gb  Bb  Eb",
         "Afinacao meio tom abaixo: Eb  Ab  Db  Gb  Bb  Eb"},
        {"Tuning: [D] [A] [D] [G] [B] [E]", "Tuning: [D] [A] [D] [G] [B] [E]", "Tuning: [D] [A] [D] [G] [B] [E]"},
        {"Eb tuning: [Eb]", "Eb tuning: [Eb]", "Eb tuning: [Eb]"},
        {"Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe", "Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe",
         "Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe"},
        {"Ele disse: [Am]vem", "Ele disse: [A#m]vem", "Ele disse: [Abm]vem"},
        // A section named in brackets before its chords stays as written; its chords move.
        {"[Solo] Em  C  G  D  2x", "[Solo] Fm  C#  G#  D#  2x", "[Solo] Ebm  B  Gb  Db  2x"},
        {"[Primeira Parte] Am  F", "[Primeira Parte] A#m  F#", "[Primeira Parte] Abm  E"},
        {"[Outro] D  E  A", "[Outro] D#  F  A#", "[Outro] Db  Eb  Ab"},
        {"[Afina\xC3\xA7\xC3\xA3o] D A D G B E", "[Afina\xC3\xA7\xC3\xA3o] D A D G B E",
         "[Afina\xC3\xA7\xC3\xA3o] D A D G B E"},
    };
    for (TabelaTextos textos : {lyrabook_teste::linguaBrasileira(), lyrabook_teste::linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        const std::string nomeLingua = textos.getTexto("EspecificacaoIdioma", "nomeIdioma");
        for (const Caso& caso : casos) {
            EXPECT_EQ(transporLinha(caso.linha, TransporAcima), caso.acima) << caso.linha << ", " << nomeLingua;
            EXPECT_EQ(transporLinha(caso.linha, TransporAbaixo), caso.abaixo) << caso.linha << ", " << nomeLingua;
        }
    }
}

// The chords of labelled lines are offered to printing; labels and the tuning's notes are not.
TEST(TransposicaoCifraCopiadaTest, LabelledLinesGiveTheirChordsToPrinting)
{
    const std::string cifra = "Afina\xC3\xA7\xC3\xA3o: D A D G B E\r\n"
                              "Tom: Em\r\n"
                              "Verso 1: Em  C  G  D\r\n"
                              "Intro (viol\xC3\xA3o): E  B  A  (x2)\r\n"
                              "Parte A: F#m7  N.C.\r\n"
                              "Final da hist\xC3\xB3ria: ningu\xC3\xA9m [Bm]sabe\r\n"
                              "Tuning: [Eb]\r\n"
                              "[Solo] Dm7  G7";
    for (TabelaTextos textos : {lyrabook_teste::linguaBrasileira(), lyrabook_teste::linguaInglesa()}) {
        FonteTextosInstalada lingua(textos);
        EXPECT_EQ(colecionarTrechosAcordes(cifra),
                  (std::vector<std::string>{"Em", "Em", "C", "G", "D", "E", "B", "A", "(x2)", "F#m7", "N.C.", "Bm", "Dm7", "G7"}))
            << textos.getTexto("EspecificacaoIdioma", "nomeIdioma");
    }
}

TEST_F(TransposicaoCifraTest, ChordCollectionTakesTheSamePieces)
{
    const std::string cifra = "Intro: Am  G\r\nEu [Am]canto [G7]assim [muito longo demais]\r\nC";
    EXPECT_EQ(colecionarTrechosAcordes(cifra),
              (std::vector<std::string>{"Am", "G", "Am", "G7", "C"}));
}

}
