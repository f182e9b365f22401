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

TEST_F(TransposicaoCifraTest, OnlyTheFirst500CharactersAreLookedAt)
{
    const std::string linha = "Am" + std::string(498, ' ') + "Am" + std::string(98, ' ');
    ASSERT_EQ(linha.size(), 600u);
    EXPECT_EQ(transporLinha(linha, TransporAcima),
              "A#m" + std::string(498, ' ') + "Am" + std::string(98, ' '))
        << "the last 100 characters stay as they were";

    // Characters are counted, not bytes: 300 two-byte letters put the group at characters
    // 302 to 304, well inside the limit.
    std::string acentos;
    for (int i = 0; i < 300; ++i)
        acentos += "\xC3\xA9";
    EXPECT_EQ(transporLinha(acentos + " [D] fim", TransporAcima), acentos + " [D#] fim");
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

TEST_F(TransposicaoCifraTest, ChordCollectionTakesTheSamePieces)
{
    const std::string cifra = "Intro: Am  G\r\nEu [Am]canto [G7]assim [muito longo demais]\r\nC";
    EXPECT_EQ(colecionarTrechosAcordes(cifra),
              (std::vector<std::string>{"Intro:", "Am", "G", "Am", "G7", "C"}));
}

}
