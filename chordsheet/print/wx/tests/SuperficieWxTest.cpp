// The recorded pages on the toolkit's device context, as a printer page gets them, the
// printer's page size from the print settings, and the print dialog behind the dialog hook.
// Needs a display (xvfb-run -a).

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/cmndata.h>
#include <wx/dcmemory.h>
#include <wx/image.h>
#include <wx/printdlg.h>

#include "chordsheet/print/SuperficieGravada.h"
#include "chordsheet/print/wx/ImpressoraWx.h"
#include "chordsheet/print/wx/SuperficieWx.h"
#include "chordsheet/print/wx/tests/AmbienteWx.h"
#include "platform/vcl/forms/ImpressorasSistema.h"

namespace {

using namespace lyrabook;

// Each test first starts the toolkit, once for the whole process; without a display SetUp fails
// the test here instead of letting it draw on nothing.
class SuperficieWxTest : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(lyrabook_teste::iniciarWx()) << "a display is needed (run under xvfb-run -a)"; }
};

TEST_F(SuperficieWxTest, ARecordedPageReplaysOntoTheToolkitsContext)
{
    // The shapes are recorded on a surface with no device behind it, then replayed below onto the
    // toolkit's context, as a printer page would receive them.
    SuperficieGravada paginas;
    paginas.setPincel(CorPreta, true);
    paginas.preencherRetangulo(10, 10, 20, 20);
    paginas.setPincel(CorBranca, false);
    paginas.setLarguraCaneta(1);
    paginas.retangulo(40, 40, 60, 60);

    wxBitmap bitmap(100, 100, 24);
    wxMemoryDC dc(bitmap);
    // The bitmap is cleared to white, so any pixel left undrawn reads 255 in red; every check
    // below relies on that.
    dc.SetBackground(*wxWHITE_BRUSH);
    dc.Clear();
    SuperficieWx superficie(dc);
    // Replays page 0, the only page recorded.
    paginas.reproduzir(0, superficie);
    superficie.setFonte("Lucida Console", 30);
    TamanhoTexto celula = superficie.medirTexto("A");
    EXPECT_NEAR(celula.altura, 30, 2) << "fonts are chosen by their cell height";
    EXPECT_EQ(superficie.medirTexto("iiii").largura, superficie.medirTexto("MMMM").largura) << "fixed pitch";
    // Deselecting the bitmap before converting it is the toolkit's rule for using a bitmap that
    // was drawn into through a memory context.
    dc.SelectObject(wxNullBitmap);

    wxImage imagem = bitmap.ConvertToImage();
    EXPECT_EQ(imagem.GetRed(15, 15), 0);
    // The fill from 10 to 20 inks columns 10 to 19 only.
    EXPECT_EQ(imagem.GetRed(20, 15), 255) << "the far edge is exclusive";
    EXPECT_EQ(imagem.GetRed(40, 50), 0);
    // The outline from 40 to 60 with a one-pixel pen puts its right side on column 59, not 60.
    EXPECT_EQ(imagem.GetRed(59, 50), 0);
    EXPECT_EQ(imagem.GetRed(60, 50), 255);
    EXPECT_EQ(imagem.GetRed(50, 50), 255) << "a clear brush fills nothing";
}

TEST_F(SuperficieWxTest, ThePrintersPageComesFromThePaperAndTheResolution)
{
    struct Caso {
        wxPaperSize papel;
        int qualidade;
        wxPrintOrientation orientacao;
        int largura, altura;
    };
    // Sizes are millimetres / 25.4 × dots per inch, truncated: A4 is 210 × 297 mm, so at 300 dpi
    // it is 2480 × 3507, and landscape swaps them. The quality rows imply 600 dpi for medium (4960
    // = 2 × 2480), 1200 for high (10200 = 8.5 in × 1200) and 150 for draft.
    const Caso casos[] = {
        {wxPAPER_A4, 300, wxPORTRAIT, 2480, 3507},
        {wxPAPER_A4, 300, wxLANDSCAPE, 3507, 2480},
        {wxPAPER_LETTER, 300, wxPORTRAIT, 2550, 3300},
        // A quality instead of a resolution: the printer's usual resolutions.
        {wxPAPER_A4, wxPRINT_QUALITY_MEDIUM, wxPORTRAIT, 4960, 7015},
        {wxPAPER_LETTER, wxPRINT_QUALITY_HIGH, wxPORTRAIT, 10200, 13200},
        {wxPAPER_A4, wxPRINT_QUALITY_DRAFT, wxPORTRAIT, 1240, 1753},
    };
    for (const Caso& caso : casos) {
        ImpressoraWx impressora;
        impressora.getDadosImpressao().SetPaperId(caso.papel);
        impressora.getDadosImpressao().SetQuality(caso.qualidade);
        impressora.getDadosImpressao().SetOrientation(caso.orientacao);
        EXPECT_EQ(impressora.getLarguraPagina(), caso.largura) << caso.papel << " at " << caso.qualidade;
        EXPECT_EQ(impressora.getAlturaPagina(), caso.altura) << caso.papel << " at " << caso.qualidade;
    }
}

TEST_F(SuperficieWxTest, SettingsNamingNoPaperTakeTheSystemsPaper)
{
    wxPrintData dados;
    dados.SetPaperId(wxPAPER_NONE);
    dados.SetQuality(600);
    const PapelPadrao papel = papelPadraoSistema();
    const wxSize pagina = tamanhoPaginaImpressao(dados);
    // The expected size uses the same truncating formula, e.g. 216 mm at 600 dpi gives 5102.36, so
    // 5102.
    EXPECT_EQ(pagina.x, static_cast<int>(papel.larguraMilimetros / 25.4 * 600));
    EXPECT_EQ(pagina.y, static_cast<int>(papel.alturaMilimetros / 25.4 * 600));
    EXPECT_TRUE(papel.larguraMilimetros == 210 || papel.larguraMilimetros == 216) << "A4 or Letter";
}

// The print dialog goes through the hook; confirmed with "print to file" it gives a PDF printer
// of the chosen paper, confirmed otherwise the toolkit's printer, cancelled nothing.
TEST_F(SuperficieWxTest, ThePrintDialogAnswersThroughTheHook)
{
    ImpressoraWx impressora;
    int vezes = 0;
    int resposta = wxID_OK;
    bool paraArquivo = false;
    // The hook answers in place of showing the dialog: it counts each call, returns resposta as
    // the result, and with paraArquivo set it fills the dialog's data as a user choosing print to
    // file on Letter at 300 dpi would.
    DialogoImpressaoWx dialogo(nullptr, impressora, [&](wxDialog& janela) {
        ++vezes;
        auto* impressao = dynamic_cast<wxPrintDialogBase*>(&janela);
        EXPECT_NE(impressao, nullptr) << "the toolkit's print dialog itself";
        if (impressao != nullptr && paraArquivo) {
            wxPrintData& dados = impressao->GetPrintDialogData().GetPrintData();
            dados.SetPrintMode(wxPRINT_MODE_FILE);
            dados.SetFilename("/tmp/sheet.pdf");
            dados.SetPaperId(wxPAPER_LETTER);
            dados.SetQuality(300);
        }
        return resposta;
    });

    EXPECT_EQ(dialogo.executar(), &impressora);
    paraArquivo = true;
    Impressora* arquivo = dialogo.executar();
    ASSERT_NE(arquivo, nullptr);
    EXPECT_NE(arquivo, &impressora);
    // Letter is 8.5 × 11 inches, so at 300 dpi the page is 2550 × 3300.
    EXPECT_EQ(arquivo->getLarguraPagina(), 2550);
    EXPECT_EQ(arquivo->getAlturaPagina(), 3300);
    EXPECT_EQ(impressora.getLarguraPagina(), 2550) << "the settings chosen stay for the next print";
    resposta = wxID_CANCEL;
    EXPECT_EQ(dialogo.executar(), nullptr);
    EXPECT_EQ(vezes, 3);

    // The toolkit's own dialog cannot be shown apart from printing: the printer shows it.
    DialogoImpressaoWx nativo(nullptr, impressora, [&](wxDialog&) { return ++vezes; }, [] { return true; });
    EXPECT_EQ(nativo.executar(), &impressora);
    EXPECT_EQ(vezes, 3) << "nothing shown before the layout";
}

}
