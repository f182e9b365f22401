// The print options and preview forms, driven through the print service as the Print and
// Preview commands drive them; every dialog answered by the dialog hook. Each form is shown
// once and captured (print-form-*.png beside the test executable) for a person to look at.

#include <algorithm>
#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/statbmp.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/dcclient.h>
#include <wx/dcmemory.h>
#include <wx/dcscreen.h>
#include <wx/frame.h>
#include <wx/scrolwin.h>
#include <wx/spinbutt.h>
#include <wx/stattext.h>
#include <wx/utils.h>
#include <wx/cmndata.h>
#include <wx/display.h>
#include <wx/progdlg.h>
#include <wx/printdlg.h>

#include "chordsheet/print/ImpressoraPdf.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/print/wx/FormVisualizarImpressao.h"
#include "chordsheet/print/wx/ServicoImpressaoWx.h"
#include "chordsheet/print/wx/tests/AmbienteWx.h"
#include "chordsheet/tests/ArquivoTeste.h"
#include "chordsheet/tests/SaidaPrograma.h"
#include "platform/vcl/forms/ImpressorasSistema.h"
#include "platform/vcl/forms/SetasVerticais.h"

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

// Whether each arrow of the pair, as the control draws it, shows the ink of an active button
// (dark) rather than the grey of one that does nothing.
std::pair<bool, bool> setasAtivasDesenhadas(const SetasVerticais& setas)
{
    const wxSize tamanho = setas.GetSize();
    wxBitmap quadro(tamanho);
    {
        wxMemoryDC dc(quadro);
        setas.desenhar(dc);
    }
    const wxImage imagem = quadro.ConvertToImage();
    auto temTintaEscura = [&](int de, int ate) {
        for (int linha = de; linha < ate; ++linha)
            for (int x = 0; x < imagem.GetWidth(); ++x)
                if (std::max({imagem.GetRed(x, linha), imagem.GetGreen(x, linha), imagem.GetBlue(x, linha)}) < 100)
                    return true;
        return false;
    };
    return {temTintaEscura(0, tamanho.y / 2), temTintaEscura(tamanho.y / 2, tamanho.y)};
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

    // The preview of a sheet of several pages, the print options confirmed unseen: naPrevia
    // works it while it is up, then it is closed.
    void visualizarVariasPaginas(const std::function<void(FormVisualizarImpressao&)>& naPrevia)
    {
        ServicoImpressaoWx servico(principal);
        servico.setMostrarDialogo([&](wxDialog& dialogo) {
            if (&dialogo == &servico.getFormImpressao()) {
                servico.getFormImpressao().confirmar();
                return static_cast<int>(wxID_OK);
            }
            naPrevia(servico.getFormVisualizar());
            servico.getFormVisualizar().fechar();
            return static_cast<int>(wxID_CANCEL);
        });
        std::string folha;
        for (int i = 0; i < 150; ++i)
            folha += "verse " + std::to_string(i) + "\n";
        servico.executar(true, folha, {});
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

// The form is wide enough for each caption it takes, so that the window manager shows it whole
// (in Portuguese "Visualizar impressão" came out as "Visuali…ressão"); its lists and buttons
// follow the width as before.
TEST_F(FormulariosImpressaoTest, PrintOptionsAreWideEnoughForTheirCaptionsInBothLanguages)
{
    const struct {
        const char* lingua;
        const char* imprimir;
        const char* visualizar;
    } casos[] = {
        {"English", "Print", "Print preview"},
        {"Portugu\xC3\xAAs", "Imprimir", "Visualizar impress\xC3\xA3o"},
    };
    for (const auto& caso : casos) {
        textos.definir("fmImpressao", "tituloImpressao", caso.imprimir);
        textos.definir("fmImpressao", "tituloPrint", caso.imprimir);
        textos.definir("fmImpressao", "tituloPreview", caso.visualizar);
        FormImpressao* form = new FormImpressao(principal, {});
        form->Show();
        for (int i = 0; i < 10; ++i)
            wxYield();
        for (bool visualizar : {false, true}) {
            form->setModoVisualizacao(visualizar);
            wxClientDC medida(form);
            medida.SetFont(form->GetFont().Bold());
            const int legenda = medida.GetTextExtent(form->GetTitle()).GetWidth();
            // Room beside the caption for the icon and buttons of the title bar.
            EXPECT_GE(form->GetSize().GetWidth(), legenda + 100) << caso.lingua << " " << form->GetTitle();
        }
        const int largura = form->GetClientSize().GetWidth();
        EXPECT_EQ(form->getListaInstrumento()->GetRect().GetRight() + 1, largura - 10) << caso.lingua;
        EXPECT_EQ(form->getListaRotulo()->GetRect().GetRight() + 1, largura - 10) << caso.lingua;
        EXPECT_EQ(form->FindWindow(wxID_CANCEL)->GetRect().GetRight() + 1, largura - 10) << caso.lingua;
        form->Destroy();
    }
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
        EXPECT_EQ(impressao().getLarguraVisualizacao(), 733);
        EXPECT_EQ(visualizar.getRotuloPagina()->GetLabel(), "3");
        visualizar.setZoom(1);
        EXPECT_EQ(impressao().getLarguraVisualizacao(), 1100);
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
            EXPECT_EQ(setasAtivasDesenhadas(*servico.getFormVisualizar().getSpin()), std::make_pair(false, false));
            EXPECT_EQ(servico.getFormVisualizar().getRotuloDe()->GetLabel(), "of 1");
            capturar(servico.getFormVisualizar(), "print-form-preview-keyboard.png");
            servico.getFormVisualizar().fechar();
        }
        return static_cast<int>(wxID_OK);
    });
    servico.executar(true, "C        G\nOne short line\n", {"C", "G"});
    EXPECT_TRUE(vista);
}

// The preview lays out on the page of the print settings the printer prints with: its width at
// 100 % is always 733, its height follows their paper; settings naming no paper take the
// locale's, as the toolkit's print-to-file printer does.
TEST_F(FormulariosImpressaoTest, ThePreviewTakesThePageOfThePrinterThatWillPrint)
{
    struct Caso {
        const char* papel;
        wxPaperSize id;
        int qualidade;
        wxPrintOrientation orientacao;
        int altura;
    };
    const int alturaLocal = papelPadraoSistema().larguraMilimetros == 216 ? 949 : 1037;
    const Caso casos[] = {
        {"A4 at 600 dpi", wxPAPER_A4, 600, wxPORTRAIT, 1037},
        {"Letter at 600 dpi", wxPAPER_LETTER, 600, wxPORTRAIT, 949},
        {"A4 landscape at 300 dpi", wxPAPER_A4, 300, wxLANDSCAPE, 519},
        {"the settings' own", wxPAPER_NONE, 0, wxPORTRAIT, alturaLocal},
    };
    for (const Caso& caso : casos) {
        ServicoImpressaoWx servico(principal);
        if (caso.id != wxPAPER_NONE) {
            servico.getDadosImpressao().SetPaperId(caso.id);
            servico.getDadosImpressao().SetQuality(caso.qualidade);
            servico.getDadosImpressao().SetOrientation(caso.orientacao);
        }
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

// Without a printer of its own the machine prints to a file: the preview shows the pages of that
// PDF, each beginning with the same line, and the PDF bears the program's title.
TEST_F(FormulariosImpressaoTest, ThePreviewBreaksPagesWhereThePdfDoes)
{
    ArquivoTeste pasta("", "vazio");
    const std::string caminho = pasta.caminho("sheet.pdf");
    ServicoImpressaoWx servico(principal);
    std::vector<std::string> primeirasDaVisualizacao;
    int alturaVisualizacao = 0;
    servico.setMostrarDialogo([&](wxDialog& dialogo) {
        if (&dialogo == &servico.getFormImpressao()) {
            servico.getFormImpressao().confirmar();
            return static_cast<int>(wxID_OK);
        }
        if (auto* impressao = dynamic_cast<wxPrintDialogBase*>(&dialogo)) {  // print to file
            impressao->GetPrintDialogData().GetPrintData().SetPrintMode(wxPRINT_MODE_FILE);
            impressao->GetPrintDialogData().GetPrintData().SetFilename(caminho);
            return static_cast<int>(wxID_OK);
        }
        alturaVisualizacao = servico.getFormVisualizar().getImagem()->GetBitmap().GetHeight();
        for (int pagina = 0; pagina < lyrabook_teste::impressao().getQuantidadePaginas(); ++pagina) {
            std::vector<std::string> textos = lyrabook_teste::impressao().getPaginas().getTextos(pagina);
            primeirasDaVisualizacao.push_back(textos.at(pagina == 0 ? 2 : 0));
        }
        wxCommandEvent imprimir(wxEVT_BUTTON, servico.getFormVisualizar().getBotaoImprimir()->GetId());
        servico.getFormVisualizar().getBotaoImprimir()->GetEventHandler()->ProcessEvent(imprimir);
        servico.getFormVisualizar().fechar();
        return static_cast<int>(wxID_CANCEL);
    });
    std::string folha;
    for (int i = 0; i < 150; ++i)
        folha += "verse " + std::to_string(i) + " of the song\n";
    servico.executar(true, folha, {});

    EXPECT_EQ(alturaVisualizacao, papelPadraoSistema().larguraMilimetros == 216 ? 949 : 1037)
        << "the page of the locale's paper, as the PDF's";
    const std::string informacao = saidaDe({"pdfinfo", caminho}, pasta.caminho("info.txt"));
    EXPECT_NE(informacao.find("Title:           Lyrabook"), std::string::npos) << informacao;
    // Pages of the PDF's text, each cut at its form feed; the first line of each after the titles.
    const std::string texto = saidaDe({"pdftotext", caminho, "-"}, pasta.caminho("text.txt"));
    std::vector<std::string> primeirasDoPdf;
    std::size_t inicio = 0;
    for (std::size_t fim = texto.find('\f'); fim != std::string::npos; fim = texto.find('\f', inicio)) {
        const std::size_t verso = texto.find("verse", inicio);
        if (verso < fim)
            primeirasDoPdf.push_back(texto.substr(verso, texto.find('\n', verso) - verso));
        inicio = fim + 1;
    }
    ASSERT_GE(primeirasDaVisualizacao.size(), 3u);
    EXPECT_EQ(primeirasDoPdf, primeirasDaVisualizacao);
    EXPECT_TRUE(avisos.getMensagens().empty());
}

// The preview's page control is an up arrow above a down arrow: the upper one goes one page
// back, the lower one forward, as the toolkit's spin did with its "+" and "-" side by side.
TEST_F(FormulariosImpressaoTest, ThePageArrowsStandOneAboveTheOtherAndUpGoesBack)
{
    std::vector<int> paginas;
    visualizarVariasPaginas([&](FormVisualizarImpressao& visualizar) {
        SetasVerticais& setas = *visualizar.getSpin();
        const wxSize tamanho = setas.GetSize();
        EXPECT_GT(tamanho.y, tamanho.x) << "a vertical pair";

        // Each half holds a dark triangle pointing away from the other half (the form's blue
        // shows at the corners), on a page between two others, where neither is greyed.
        visualizar.descerPagina();
        wxBitmap quadro(tamanho);
        {
            wxMemoryDC dc(quadro);
            setas.desenhar(dc);
        }
        const wxImage imagem = quadro.ConvertToImage();
        imagem.SaveFile("print-form-page-arrows.png", wxBITMAP_TYPE_PNG);
        auto larguraDaTinta = [&](int linha) {
            int escuros = 0;
            for (int x = 0; x < imagem.GetWidth(); ++x)
                escuros += std::max({imagem.GetRed(x, linha), imagem.GetGreen(x, linha), imagem.GetBlue(x, linha)}) < 100;
            return escuros;
        };
        for (int metade = 0; metade < 2; ++metade) {
            std::vector<int> larguras;
            for (int linha = metade * tamanho.y / 2; linha < (metade + 1) * tamanho.y / 2; ++linha) {
                if (larguraDaTinta(linha) > 0)
                    larguras.push_back(larguraDaTinta(linha));
            }
            EXPECT_GE(larguras.size(), 3u) << "an arrow in half " << metade;
            if (larguras.empty())
                continue;
            if (metade == 0)
                EXPECT_LT(larguras.front(), larguras.back()) << "the upper arrow points up";
            else
                EXPECT_GT(larguras.front(), larguras.back()) << "the lower arrow points down";
        }

        // A quick second click reaches the control as a double click.
        auto clicar = [&](int y, wxEventType tipo) {
            wxMouseEvent clique(tipo);
            clique.SetPosition(wxPoint(tamanho.x / 2, y));
            clique.SetEventObject(&setas);
            setas.GetEventHandler()->ProcessEvent(clique);
            wxMouseEvent solta(wxEVT_LEFT_UP);
            solta.SetEventObject(&setas);
            setas.GetEventHandler()->ProcessEvent(solta);
            paginas.push_back(visualizar.getPagina());
        };
        visualizar.subirPagina();
        const int baixo = tamanho.y * 3 / 4, cima = tamanho.y / 4;
        clicar(baixo, wxEVT_LEFT_DOWN);
        clicar(baixo, wxEVT_LEFT_DCLICK);
        clicar(cima, wxEVT_LEFT_DOWN);
        clicar(cima, wxEVT_LEFT_DCLICK);
        clicar(cima, wxEVT_LEFT_DOWN);
    });
    EXPECT_EQ(paginas, (std::vector<int>{2, 3, 2, 1, 1}));
}

// At each end of the pages the arrow that would go past it is greyed: up (back) on the first
// page, down (forward) on the last; in between both are active.
TEST_F(FormulariosImpressaoTest, EachPageArrowIsGreyedAtItsEnd)
{
    std::vector<std::pair<bool, bool>> ativas;
    visualizarVariasPaginas([&](FormVisualizarImpressao& visualizar) {
        const SetasVerticais& setas = *visualizar.getSpin();
        ativas.push_back(setasAtivasDesenhadas(setas));
        visualizar.descerPagina();
        ativas.push_back(setasAtivasDesenhadas(setas));
        for (int antes = 0; antes != visualizar.getPagina();) {
            antes = visualizar.getPagina();
            visualizar.descerPagina();
        }
        EXPECT_GE(visualizar.getPagina(), 3);
        ativas.push_back(setasAtivasDesenhadas(setas));
        visualizar.subirPagina();
        ativas.push_back(setasAtivasDesenhadas(setas));
    });
    using Setas = std::pair<bool, bool>;  // up, down
    EXPECT_EQ(ativas, (std::vector<Setas>{{false, true}, {true, true}, {true, false}, {true, true}}));
}

// A layout longer than a second shows its progress, and Cancel there stops it: no preview. A
// quick one shows nothing. The clock is the test's: each reading half a second on.
TEST_F(FormulariosImpressaoTest, ALongLayoutShowsItsProgressAndItsCancelStopsThePreview)
{
    textos.definir("geral", "rotuloBtnCancelar", "Stop");
    std::string folha;
    for (int i = 0; i < 3000; ++i)
        folha += "verse " + std::to_string(i) + "\n";
    for (bool cancelar : {true, false}) {
        ServicoImpressaoWx servico(principal);
        double segundos = 0;
        wxGenericProgressDialog* janela = nullptr;
        wxString mensagem, botao;
        servico.setRelogio([&] {
            for (wxWindow* aberta : wxTopLevelWindows) {
                if (auto* progresso = dynamic_cast<wxGenericProgressDialog*>(aberta); progresso && !janela) {
                    janela = progresso;
                    mensagem = progresso->GetMessage();
                    botao = progresso->FindWindow(wxID_CANCEL)->GetLabel();
                    if (cancelar)
                        guitest::Click(progresso->FindWindow(wxID_CANCEL));
                }
            }
            return segundos += cancelar ? 0.5 : 0.0;
        });
        bool vista = false;
        servico.setMostrarDialogo([&](wxDialog& dialogo) {
            if (&dialogo == &servico.getFormImpressao()) {
                servico.getFormImpressao().confirmar();
            } else {
                vista = true;
                servico.getFormVisualizar().fechar();
            }
            return static_cast<int>(wxID_OK);
        });
        const int diagramacoes = lyrabook_teste::impressao().getQuantidadeDiagramacoes();
        servico.executar(true, folha + (cancelar ? "" : "the end\n"), {});
        if (cancelar) {
            ASSERT_NE(janela, nullptr) << "past a second the progress shows";
            EXPECT_TRUE(mensagem.StartsWith("Page ")) << mensagem;
            EXPECT_EQ(botao, "Stop");
            EXPECT_FALSE(vista) << "a cancelled layout shows no preview";
        } else {
            EXPECT_EQ(janela, nullptr) << "a quick layout shows no progress";
            EXPECT_TRUE(vista);
        }
        EXPECT_EQ(lyrabook_teste::impressao().getQuantidadeDiagramacoes(), diagramacoes + 1);
    }
}

// The print options stand centred on the main form and the preview on the screen each time they
// show, wherever they were left.
TEST_F(FormulariosImpressaoTest, TheFormsStandCentredEveryTime)
{
    ServicoImpressaoWx servico(principal);
    principal->SetSize(300, 200, 500, 400);
    std::vector<wxPoint> centros;
    servico.setMostrarDialogo([&](wxDialog& dialogo) {
        centros.push_back(dialogo.GetRect().GetPosition() + dialogo.GetSize() / 2);
        if (&dialogo == &servico.getFormImpressao()) {
            servico.getFormImpressao().confirmar();
        } else {
            EXPECT_EQ(dialogo.GetClientSize(), wxSize(630, 623));
            servico.getFormVisualizar().fechar();
        }
        dialogo.Move(0, 0);  // the user moved it
        return static_cast<int>(wxID_OK);
    });
    servico.executar(true, "C        G\nOne short line\n", {"C", "G"});
    principal->Move(100, 150);
    servico.executar(true, "C        G\nOne short line\n", {"C", "G"});
    const wxRect tela = wxGetClientDisplayRect();
    const wxPoint meioDaTela = tela.GetPosition() + tela.GetSize() / 2;
    ASSERT_EQ(centros.size(), 4u);
    for (int vez = 0; vez < 2; ++vez) {
        const wxPoint meioDoPrincipal = principal->GetRect().GetPosition() + principal->GetSize() / 2;
        const wxPoint opcoes = centros[vez * 2], visualizacao = centros[vez * 2 + 1];
        if (vez == 1) {
            EXPECT_NEAR(opcoes.x, meioDoPrincipal.x, 2);
            EXPECT_NEAR(opcoes.y, meioDoPrincipal.y, 2);
        }
        EXPECT_NEAR(visualizacao.x, meioDaTela.x, 2) << "time " << vez;
        EXPECT_NEAR(visualizacao.y, meioDaTela.y, 2) << "time " << vez;
    }
}

}
