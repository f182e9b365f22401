// The logic of the print options and preview forms.

#include <gtest/gtest.h>

#include "chordsheet/print/OpcoesImpressao.h"

namespace {

using namespace lyrabook;

// Tests three free helpers and the page spin of the print options and preview forms. The mode
// table covers every combination of the lyrics, chords and diagrams boxes. The instrument index
// counts only item 0 as the keyboard. The spin moves back with "up", stays within the page count
// and restarts on page 1 after fechar. The zoom falls back to 100 for text it cannot read.
TEST(OpcoesImpressaoTest, ThePrintModeOfEveryCombinationOfTheBoxes)
{
    // All eight tick combinations, each with its mode; none ticked gives -1.
    const struct {
        bool letra, acordes, diagramas;
        int modo;
    } casos[] = {
        {true, true, true, 0},   {true, false, false, 1}, {false, true, false, 2}, {false, false, true, 3},
        {true, false, true, 4},  {true, true, false, 5},  {false, true, true, 6},  {false, false, false, -1},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(getModoImpressao(caso.letra, caso.acordes, caso.diagramas), caso.modo)
            << caso.letra << caso.acordes << caso.diagramas;
    EXPECT_TRUE(isDiagramaTeclado(0)) << "the first item, selected at the start, is the keyboard";
    EXPECT_FALSE(isDiagramaTeclado(1));
    EXPECT_FALSE(isDiagramaTeclado(-1)) << "a typed text selects no item: the guitar";
}

TEST(OpcoesImpressaoTest, ThePageSpinGoesBackUpwardsAndStaysWithinThePages)
{
    PaginaVisualizacao spin;
    spin.iniciar(1);
    EXPECT_FALSE(spin.isHabilitada()) << "one page: nothing to choose";
    EXPECT_FALSE(spin.descer());

    spin.iniciar(3);
    EXPECT_TRUE(spin.isHabilitada());
    EXPECT_EQ(spin.getPagina(), 1);
    EXPECT_FALSE(spin.subir()) << "up goes one page back, and there is none before the first";
    EXPECT_TRUE(spin.descer());
    EXPECT_TRUE(spin.descer());
    EXPECT_EQ(spin.getPagina(), 3);
    EXPECT_FALSE(spin.descer());
    EXPECT_TRUE(spin.subir());
    EXPECT_EQ(spin.getPagina(), 2);

    spin.iniciar(1);
    // Shortening from 3 pages to 1 brings page 1 back within range.
    EXPECT_EQ(spin.getPagina(), 1) << "a shorter preview clamps the page";
    spin.iniciar(3);
    spin.descer();
    // fechar resets the spin, so the next preview starts over.
    spin.fechar();
    spin.iniciar(3);
    EXPECT_EQ(spin.getPagina(), 1) << "a preview opened again starts on page 1";
}

TEST(OpcoesImpressaoTest, TheZoomOfTheListText)
{
    EXPECT_EQ(getZoom("100%"), 100);
    EXPECT_EQ(getZoom("150%"), 150);
    EXPECT_EQ(getZoom("200%"), 200);
    // Empty or unreadable text gives the default 100.
    EXPECT_EQ(getZoom(""), 100);
    EXPECT_EQ(getZoom("x%"), 100);
}

}
