// The chord diagrams: fretted and keyboard labels in the three styles, the first fret shown and
// its Roman label, and preview pictures of every kind and style written for a person to judge
// (print-preview-*.png beside the test executable).

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"
#include "platform/gdi/Gdi.h"

namespace {

using namespace lyrabook;
using namespace lyrabook_teste;

enum Rotulo { Dedos = 0, Notas = 1, Intervalos = 2 };

// The texts of the diagrams page after the title lines: the diagrams' names and labels.
std::vector<std::string> textosDosDiagramas(const ColecaoPtr<Acorde>& lista, int rotulo, bool teclado)
{
    impressao().visualizar(3, rotulo, 1, 100, lista, "", violao(), teclado);
    std::vector<std::string> textos = impressao().getPaginas().getTextos(0);
    return std::vector<std::string>(textos.begin() + 2, textos.end());
}

class DiagramasAcordesTest : public ::testing::Test {
protected:
    TabelaTextos textos = linguaImpressao();
    FonteTextosInstalada instalada{textos};
    RegistroAvisos avisos;
};

// C as x32010: strings labelled from the highest down, the unplayed lowest string unlabelled.
TEST_F(DiagramasAcordesTest, FrettedLabelsInEachStyle)
{
    ColecaoPtr<Acorde> lista;
    lista.addElement(PosicaoHarmonicaInstrumentoCordas("C", {-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0}));
    const struct {
        int rotulo;
        std::vector<std::string> esperados;  // name, Roman label, then the markers high to low
    } casos[] = {
        {Dedos, {"C", "", "", "1", "", "2", "3"}},
        {Notas, {"C", "", "E", "C", "G", "E", "C"}},
        {Intervalos, {"C", "", "3M", "T", "5", "3M", "T"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(textosDosDiagramas(lista, caso.rotulo, false), caso.esperados) << caso.rotulo;
}

// A shape that plays no root still gets interval labels, counted from the root's pitch class.
TEST_F(DiagramasAcordesTest, ARootlessShapeCountsIntervalsFromTheRootsPitchClass)
{
    ColecaoPtr<Acorde> lista;
    lista.addElement(PosicaoHarmonicaInstrumentoCordas("C", {-1, -1, 2, 0, 0, 0}, {6, 6, 2, 0, 0, 0}));
    EXPECT_EQ(textosDosDiagramas(lista, Intervalos, false),
              (std::vector<std::string>{"C", "", "3M", "7M", "5", "3M"}));
}

TEST_F(DiagramasAcordesTest, KeyboardNoteNamesFollowTheRootsSpelling)
{
    const struct {
        const char* acorde;
        int rotulo;
        std::set<std::string> esperados;
    } casos[] = {
        {"Bb7", Notas, {"Bb", "D", "F", "Ab"}},
        {"A#7", Notas, {"A#", "D", "F", "G#"}},
        {"Bb7", Intervalos, {"T", "3M", "5", "7"}},
        {"Ebm", Intervalos, {"T", "3m", "5"}},
        {"Bb7", Dedos, {}},  // the slot of each key played, filled in below
    };
    for (const auto& caso : casos) {
        ColecaoPtr<Acorde> lista = acordes({caso.acorde}, true);
        ASSERT_EQ(lista.size(), 1) << caso.acorde;
        std::set<std::string> esperados = caso.esperados;
        if (caso.rotulo == Dedos) {
            const auto& posicao = dynamic_cast<const PosicaoHarmonicaTeclado&>(*lista.getElement(0));
            for (int slot = 0; slot < 5; ++slot) {
                if (posicao.getTecla(slot) >= 0)
                    esperados.insert(std::to_string(slot + 1));
            }
        }
        std::vector<std::string> textos = textosDosDiagramas(lista, caso.rotulo, true);
        ASSERT_FALSE(textos.empty()) << caso.acorde;
        EXPECT_EQ(textos[0], caso.acorde);
        EXPECT_EQ(std::set<std::string>(textos.begin() + 1, textos.end()), esperados)
            << caso.acorde << " " << caso.rotulo;
    }
}

TEST_F(DiagramasAcordesTest, TheFirstFretShownAndItsRomanLabel)
{
    const struct {
        std::vector<int> casas;
        int inicial;
    } casos[] = {
        {{3, 2, 0, 0, 0, 3}, 0},       {{-1, 2, 4, 4, 4, 2}, 0}, {{-1, 5, 7, 7, 7, 5}, 5},
        {{5, 7, 7, 5, 5, 5}, 5},       {{-1, -1, -1, -1, -1, -1}, 0}, {{-1, 0, 7, 6, 5, 0}, 5},
    };
    for (const auto& caso : casos) {
        PosicaoHarmonicaInstrumentoCordas posicao("X", caso.casas, std::vector<int>(6, 1));
        EXPECT_EQ(GerenciadorImpressao::getCasaInicial(posicao, violao()), caso.inicial) << caso.casas[1];
    }
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(0), "");
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(5), "V");
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(15), "XV");
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(16), "16") << "beyond the table, not past its end";
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(-1), "-1");

    ColecaoPtr<Acorde> lista;
    lista.addElement(PosicaoHarmonicaInstrumentoCordas("A", {5, 7, 7, 6, 5, 5}, {1, 3, 4, 2, 1, 1}));
    EXPECT_EQ(textosDosDiagramas(lista, Dedos, false)[1], "V");
}

// Pictures for a person to look at; the test checks that each has its diagrams drawn.
TEST_F(DiagramasAcordesTest, PreviewPicturesOfEveryKindAndStyle)
{
    const std::string folha = "[Intro] C  Am  F  G\n\n"
                              "C              Am\n"
                              "Hello darkness, my old friend\n"
                              "F                 C\n"
                              "I've come to talk with you again\n\n"
                              "Bb7        D7         Em\n"
                              "Because a vision softly creeping\n";
    const std::vector<std::string> nomes = {"C", "Am", "F", "G", "Bb7", "D7", "Em"};
    const char* const estilos[] = {"fingers", "notes", "intervals"};
    for (bool teclado : {false, true}) {
        for (int rotulo = 0; rotulo < 3; ++rotulo) {
            impressao().visualizar(0, rotulo, 1, 100, acordes(nomes, teclado), folha, violao(), teclado);
            ASSERT_EQ(impressao().getQuantidadePaginas(), 1);
            ImagemPagina pagina = impressao().desenharPagina(0);
            ASSERT_EQ(pagina.rgb.size(), static_cast<std::size_t>(733 * 960 * 3));
            // Ink in the lower half, where the diagrams stand.
            std::size_t escuros = 0;
            for (std::size_t i = pagina.rgb.size() / 2; i < pagina.rgb.size(); i += 3)
                escuros += pagina.rgb[i] < 128 ? 1 : 0;
            EXPECT_GT(escuros, 2000u) << teclado << rotulo;
            gdi::UniqueBitmap bitmap(gdi::CreateBitmapFromRgb(pagina.largura, pagina.altura, pagina.rgb.data()));
            gdi::SavePng(bitmap.get(), std::string("print-preview-") + (teclado ? "keyboard-" : "fretted-") +
                                           estilos[rotulo] + ".png");
        }
    }
}

}
