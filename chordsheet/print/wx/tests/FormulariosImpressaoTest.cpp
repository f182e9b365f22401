// The print options and preview forms, driven through the print service as the Print and
// Preview commands drive them; every dialog answered by the dialog hook. Each form is shown
// once and captured (print-form-*.png beside the test executable) for a person to look at.

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/utils.h>

#include "chordsheet/print/ImpressoraPdf.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/print/wx/FormVisualizarImpressao.h"
#include "chordsheet/print/wx/ServicoImpressaoWx.h"
#include "chordsheet/print/wx/tests/AmbienteWx.h"
#include "chordsheet/tests/ArquivoTeste.h"

namespace {

using namespace lyrabook;
using namespace lyrabook_teste;

// Shows the window, lets it paint, and saves what the screen shows of it.
void capturar(wxWindow& janela, const std::string& arquivo)
{
    janela.Show();
    janela.Raise();
    janela.Refresh();
    janela.Update();
    for (int i = 0; i < 30; ++i) {
        wxYield();
        wxMilliSleep(10);
    }
    const wxRect area = janela.GetScreenRect();
    wxBitmap imagem(area.width, area.height);
    wxMemoryDC memoria(imagem);
    wxScreenDC tela;
    memoria.Blit(0, 0, area.width, area.height, &tela, area.x, area.y);
    memoria.SelectObject(wxNullBitmap);
    imagem.SaveFile(wxString::FromUTF8(arquivo), wxBITMAP_TYPE_PNG);
}

class FormulariosImpressaoTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(iniciarWx()) << "a display is needed (run under xvfb-run -a)";
        wxInitAllImageHandlers();
        textos.definir("fmImpressao", "tituloPreview", "Print preview");
        textos.definir("fmImpressao", "tituloPrint", "Print");
        textos.definir("fmImpressao", "lblInstrument", "Diagrams for:");
        textos.definir("fmImpressao", "comboKeyboard", "Keyboard");
        textos.definir("fmImpressao", "comboGuitar", "Guitar");
        textos.definir("fmImpressao", "lblLetra", "Lyrics");
        textos.definir("fmImpressao", "lblAcordes", "Chords");
        textos.definir("fmImpressao", "lblDiagramas", "Chord diagrams");
        textos.definir("fmImpressao", "lblExplicacaoRotulo", "Labels in the diagrams:");
        textos.definir("fmImpressao", "comboRotuloItem1", "Fingers");
        textos.definir("fmImpressao", "comboRotuloItem2", "Note names");
        textos.definir("fmImpressao", "comboRotuloItem3", "Intervals");
        textos.definir("geral", "rotuloBtnCancelar", "Cancel");
        textos.definir("fmVisualizarImpressao", "titulo", "Print preview");
        textos.definir("fmVisualizarImpressao", "lblPagina", "Page");
        textos.definir("fmVisualizarImpressao", "lblDe", "of");
        textos.definir("fmVisualizarImpressao", "btnImprimir", "Print");
        instalada = std::make_unique<FonteTextosInstalada>(textos);
        principal = new wxFrame(nullptr, wxID_ANY, "Lyrabook");
    }
    void TearDown() override
    {
        if (principal != nullptr)
            principal->Destroy();
        wxYield();
    }

    TabelaTextos textos = linguaImpressao();
    std::unique_ptr<FonteTextosInstalada> instalada;
    RegistroAvisos avisos;
    wxFrame* principal = nullptr;
};

TEST_F(FormulariosImpressaoTest, PrintOptionsStartOnTheKeyboardWithEverythingTicked)
{
    std::vector<EscolhaImpressao> escolhas;
    FormImpressao* form = new FormImpressao(principal, [&](const EscolhaImpressao& e) { escolhas.push_back(e); });
    form->setModoVisualizacao(true);
    EXPECT_EQ(form->GetTitle(), "Print preview");
    EXPECT_EQ(form->getListaInstrumento()->GetSelection(), 0);
    EXPECT_EQ(form->getModoImpressao(), 0);
    EXPECT_TRUE(form->getListaRotulo()->IsEnabled());
    capturar(*form, "print-form-options.png");

    form->getCaixaDiagramas()->SetValue(false);
    wxCommandEvent clique(wxEVT_CHECKBOX, form->getCaixaDiagramas()->GetId());
    clique.SetEventObject(form->getCaixaDiagramas());
    form->getCaixaDiagramas()->GetEventHandler()->ProcessEvent(clique);
    EXPECT_FALSE(form->getListaRotulo()->IsEnabled()) << "no diagrams, no labels to choose";
    form->getListaRotulo()->SetSelection(2);
    form->getCaixaLetra()->SetValue(false);
    form->getCaixaAcordes()->SetValue(false);
    form->confirmar();
    ASSERT_EQ(escolhas.size(), 1u);
    EXPECT_EQ(escolhas[0].modo, -1) << "nothing ticked is passed on as it is";
    EXPECT_EQ(escolhas[0].rotulo, 2) << "the label style is passed even while its list is disabled";
    EXPECT_TRUE(escolhas[0].teclado) << "the untouched list means the keyboard";
    EXPECT_TRUE(escolhas[0].visualizar);

    form->iniciarOpcoes(1);
    EXPECT_EQ(form->getModoImpressao(), 3);
    form->getListaInstrumento()->SetValue("typed");
    EXPECT_FALSE(form->isDiagramaTeclado()) << "a typed instrument selects no item: the guitar";
}

// Preview from the Preview command: the spin pages through a three-page sheet (its "up" goes
// back), the zoom lays the pages out again, and Print from the preview writes the PDF.
TEST_F(FormulariosImpressaoTest, ThePreviewPagesThroughTheSheetAndPrintsIt)
{
    ArquivoTeste pasta("", "vazio");
    ImpressoraPdf impressora(pasta.caminho("sheet.pdf"));
    DialogoGravado dialogoImpressao(&impressora);
    ServicoImpressaoWx servico(principal);
    servico.setDialogoImpressao(&dialogoImpressao);
    std::vector<std::string> mostrados;
    servico.setMostrarDialogo([&](wxDialog& dialogo) {
        mostrados.push_back(dialogo.GetTitle().ToStdString());
        if (&dialogo == &servico.getFormImpressao()) {
            servico.getFormImpressao().getListaInstrumento()->SetSelection(1);  // guitar
            servico.getFormImpressao().confirmar();
            return static_cast<int>(wxID_OK);
        }
        FormVisualizarImpressao& visualizar = servico.getFormVisualizar();
        EXPECT_TRUE(visualizar.getSpin()->IsEnabled());
        EXPECT_EQ(visualizar.getRotuloDe()->GetLabel(), "of 3");
        EXPECT_EQ(visualizar.getImagem()->GetBitmap().GetWidth(), 733);
        capturar(visualizar, "print-form-preview-page1.png");
        visualizar.subirPagina();
        EXPECT_EQ(visualizar.getPagina(), 1) << "up goes back, and page 1 has none before it";
        visualizar.getArea()->Scroll(0, 20);  // read down to the page's foot
        EXPECT_GT(visualizar.getArea()->GetViewStart().y, 0);
        visualizar.descerPagina();
        EXPECT_EQ(visualizar.getArea()->GetViewStart().y, 0) << "the next page shows from its top";
        visualizar.descerPagina();
        EXPECT_EQ(visualizar.getPagina(), 3);
        EXPECT_EQ(impressao().getLarguraPagina(), 733);
        EXPECT_EQ(visualizar.getRotuloPagina()->GetLabel(), "3");
        visualizar.setZoom(1);
        EXPECT_EQ(impressao().getLarguraPagina(), 1100);
        EXPECT_EQ(visualizar.getImagem()->GetBitmap().GetWidth(), 1650) << "the page times the zoom factor";
        wxCommandEvent imprimir(wxEVT_BUTTON, visualizar.getBotaoImprimir()->GetId());
        imprimir.SetEventObject(visualizar.getBotaoImprimir());
        visualizar.getBotaoImprimir()->GetEventHandler()->ProcessEvent(imprimir);
        visualizar.fechar();
        return static_cast<int>(wxID_CANCEL);
    });

    std::string folha;
    std::vector<std::string> trechos;
    for (int i = 0; i < 45; ++i)
        folha += "Am7      D7(9)\nverse " + std::to_string(i) + " of the song\n";
    servico.executar(true, folha, {"Am7", "D7(9)", "Am7"});
    EXPECT_EQ(mostrados, (std::vector<std::string>{"Print preview", "Print preview"}));
    EXPECT_EQ(dialogoImpressao.vezes, 1);
    EXPECT_TRUE(std::filesystem::exists(pasta.caminho("sheet.pdf")));
    EXPECT_TRUE(avisos.getMensagens().empty());
    EXPECT_EQ(impressao().getAcordes().size(), 2) << "one diagram per chord";
}

TEST_F(FormulariosImpressaoTest, AOnePagePreviewLeavesTheSpinDisabled)
{
    ServicoImpressaoWx servico(principal);
    principal->SetSize(300, 200, 500, 400);  // moved after the forms were made
    bool vista = false;
    servico.setMostrarDialogo([&](wxDialog& dialogo) {
        if (&dialogo == &servico.getFormImpressao()) {
            const wxPoint centro = dialogo.GetRect().GetPosition() + dialogo.GetSize() / 2;
            EXPECT_NEAR(centro.x, 550, 2) << "the print options stand centred on the main form";
            EXPECT_NEAR(centro.y, 400, 2);
            servico.getFormImpressao().confirmar();
        } else {
            vista = true;
            EXPECT_FALSE(servico.getFormVisualizar().getSpin()->IsEnabled());
            EXPECT_EQ(servico.getFormVisualizar().getRotuloDe()->GetLabel(), "of 1");
            capturar(servico.getFormVisualizar(), "print-form-preview-keyboard.png");
            servico.getFormVisualizar().fechar();
        }
        return static_cast<int>(wxID_OK);
    });
    servico.executar(true, "C        G\nOne short line\n", {"C", "G"});
    EXPECT_TRUE(vista);
}

// The preview lays out on the page of the printer that will print: its width at 100 % is always
// 733, its height follows the printer's paper; without a printer the fixed page stands in.
TEST_F(FormulariosImpressaoTest, ThePreviewTakesThePageOfThePrinterThatWillPrint)
{
    struct Caso {
        const char* papel;
        std::optional<ServicoImpressaoWx::Pagina> pagina;
        int altura;
    };
    const Caso casos[] = {
        {"A4 at 600 dpi", ServicoImpressaoWx::Pagina{4960, 7015}, 1037},
        {"Letter at 600 dpi", ServicoImpressaoWx::Pagina{5100, 6600}, 949},
        {"A4 landscape at 300 dpi", ServicoImpressaoWx::Pagina{3507, 2480}, 519},
        {"no printer", std::nullopt, 960},
    };
    for (const Caso& caso : casos) {
        ServicoImpressaoWx servico(principal);
        servico.setPaginaImpressora([&] { return caso.pagina; });
        int altura = 0;
        servico.setMostrarDialogo([&](wxDialog& dialogo) {
            if (&dialogo == &servico.getFormImpressao()) {
                servico.getFormImpressao().confirmar();
            } else {
                altura = servico.getFormVisualizar().getImagem()->GetBitmap().GetHeight();
                EXPECT_EQ(servico.getFormVisualizar().getImagem()->GetBitmap().GetWidth(), 733) << caso.papel;
                servico.getFormVisualizar().fechar();
            }
            return static_cast<int>(wxID_OK);
        });
        servico.executar(true, "C        G\nOne short line\n", {"C", "G"});
        EXPECT_EQ(altura, caso.altura) << caso.papel;
    }
}

}
