// The recorded pages on the toolkit's device context, as a printer page gets them, and the
// printer's page size from the print settings. Needs a display (xvfb-run -a).

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/image.h>

#include "chordsheet/print/SuperficieGravada.h"
#include "chordsheet/print/wx/ImpressoraWx.h"
#include "chordsheet/print/wx/SuperficieWx.h"
#include "chordsheet/print/wx/tests/AmbienteWx.h"

namespace {

using namespace lyrabook;

class SuperficieWxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lyrabook_teste::iniciarWx()) << "a display is needed (run under xvfb-run -a)"; }
};

TEST_F(SuperficieWxTest, ARecordedPageReplaysOntoTheToolkitsContext)
{
    SuperficieGravada paginas;
    paginas.setPincel(CorPreta, true);
    paginas.preencherRetangulo(10, 10, 20, 20);
    paginas.setPincel(CorBranca, false);
    paginas.setLarguraCaneta(1);
    paginas.retangulo(40, 40, 60, 60);

    wxBitmap bitmap(100, 100, 24);
    wxMemoryDC dc(bitmap);
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    SuperficieWx superficie(dc);
    paginas.reproduzir(0, superficie);
    superficie.setFonte("Lucida Console", 30);
    TamanhoTexto celula = superficie.medirTexto("A");
    EXPECT_NEAR(celula.altura, 30, 2) << "fonts are chosen by their cell height";
    EXPECT_EQ(superficie.medirTexto("iiii").largura, superficie.medirTexto("MMMM").largura) << "fixed pitch";
    dc.SelectObject(wxNullBitmap);

    wxImage imagem = bitmap.ConvertToImage();
    EXPECT_EQ(imagem.GetRed(15, 15), 0);
    EXPECT_EQ(imagem.GetRed(20, 15), 255) << "the far edge is exclusive";
    EXPECT_EQ(imagem.GetRed(40, 50), 0);
    EXPECT_EQ(imagem.GetRed(59, 50), 0);
    EXPECT_EQ(imagem.GetRed(60, 50), 255);
    EXPECT_EQ(imagem.GetRed(50, 50), 255) << "a clear brush fills nothing";
}

TEST_F(SuperficieWxTest, ThePrintersPageComesFromThePaperAndTheResolution)
{
    ImpressoraWx impressora;
    impressora.getDadosImpressao().SetPaperId(wxPAPER_A4);
    impressora.getDadosImpressao().SetQuality(300);
    EXPECT_EQ(impressora.getLarguraPagina(), 2480);
    EXPECT_EQ(impressora.getAlturaPagina(), 3507);
    impressora.getDadosImpressao().SetOrientation(wxLANDSCAPE);
    EXPECT_EQ(impressora.getLarguraPagina(), 3507);
}

}
