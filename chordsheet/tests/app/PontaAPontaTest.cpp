// From the plug-in's Print button to paper, in two halves joined by the argument vector the
// plug-in starts the program with: (a) the plug-in's controller analyses a song and prints it,
// and the start hook records the program and its arguments; (b) the program's start-up runs
// with exactly those arguments, the sheet opens with every chord line recognised, File >
// Preview shows the song with its diagrams (lyrabook-song-preview.png), File > Print through
// the print dialog's "print to file" writes a PDF holding the chords and their diagrams, and
// closing deletes the hand-off file. Every form is answered through the modal hook.

#include <algorithm>
#include <filesystem>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>
#include <wx/combobox.h>
#include <wx/choice.h>
#include <wx/printdlg.h>
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/IdsControles.h"
#include "chordsheet/app/Inicializacao.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/print/wx/FormVisualizarImpressao.h"
#include "chordsheet/tests/SaidaPrograma.h"
#include "platform/vcl/forms/Modal.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/core/Utilitarios.h"
#include "plugin/PluginController.h"
#include "plugin/tests/IntegrationSupport.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"

namespace {

using namespace lyrabook;
namespace fs = std::filesystem;

// The words of a text, blank-separated.
std::vector<std::string> palavras(const std::string& texto)
{
    std::vector<std::string> lista;
    std::istringstream leitor(texto);
    for (std::string palavra; leitor >> palavra;)
        lista.push_back(palavra);
    return lista;
}

// Answers the program's forms: the print options (guitar diagrams labelled with intervals),
// the preview (captured, then closed) and the toolkit's print dialog (print to file).
struct RespostasImpressao {
    std::string arquivoPdf;
    std::string capturaPreview;
    std::vector<std::string> vistos;
    std::string paginasPreview;
    int larguraPreview = 0;

    int responder(wxDialog& dialogo)
    {
        if (auto* opcoes = dynamic_cast<FormImpressao*>(&dialogo)) {
            vistos.push_back("options");
            opcoes->getListaInstrumento()->SetSelection(1);  // guitar
            opcoes->getListaRotulo()->SetSelection(2);       // intervals
            opcoes->confirmar();
            return wxID_OK;
        }
        if (auto* visualizar = dynamic_cast<FormVisualizarImpressao*>(&dialogo)) {
            vistos.push_back("preview");
            paginasPreview = visualizar->getRotuloDe()->GetLabel().utf8_string();
            larguraPreview = visualizar->getImagem()->GetBitmap().GetWidth();
            visualizar->Show();
            guitest::SaveScreenshot(*visualizar, capturaPreview);
            visualizar->fechar();
            return wxID_CANCEL;
        }
        if (auto* impressao = dynamic_cast<wxPrintDialogBase*>(&dialogo)) {
            vistos.push_back("print dialog");
            wxPrintData& dados = impressao->GetPrintDialogData().GetPrintData();
            dados.SetPrintMode(wxPRINT_MODE_FILE);
            dados.SetFilename(wxString::FromUTF8(arquivoPdf));
            return wxID_OK;
        }
        vistos.push_back("unexpected: " + dialogo.GetTitle().utf8_string());
        return wxID_CANCEL;
    }
};

TEST(PontaAPontaTest, PrintButtonOfThePlugInOpensTheSheetInLyrabookWhichPreviewsAndPrintsIt)
{
    testing_support::ScratchFolder pasta;
    PluginController* controlador = testing_support::StartController(pasta);
    ASSERT_NE(controlador, nullptr);
    // What the install step seeds: the folder of the built programs.
    const std::string pastaInstalacao = VELORIN_BIN_DIR "/";
    ASSERT_TRUE(win::Registry::SetString(win::RegistryRoot::CurrentUser, ChaveRegistroLyrabook,
                                         "Install Path", pastaInstalacao));

    // (a) The plug-in analyses the song and presses Print.
    const std::string musica = pasta.File("song.wav");
    ASSERT_TRUE(testing_support::WriteSong(musica, demo::ShortTestSong()));
    std::vector<std::string> argumentos;
    {
        win::MessageBoxRecorder caixas; // "analyse this song?" is answered Yes
        testing_support::ProgressDriver progresso;
        ASSERT_EQ(controlador->OpenSong(musica), 1);
        win::ProcessStartRecorder inicios;
        controlador->PrintChordSheet();
        ASSERT_EQ(inicios.Calls().size(), 1u);
        EXPECT_EQ(inicios.Calls()[0].executable, pastaInstalacao + "lyrabook");
        argumentos = inicios.Calls()[0].args;
    }
    ASSERT_EQ(argumentos.size(), 1u);
    const std::string arquivoImpressao = argumentos[0];
    ASSERT_TRUE(fs::exists(arquivoImpressao));

    // (b) The program starts with exactly those arguments.
    wxApp::SetInstance(new wxApp());
    int argc = 1;
    char nome[] = "lyrabook";
    char* argv[] = {nome, nullptr};
    ASSERT_TRUE(wxEntryStart(argc, argv)) << "a display is needed (run under xvfb-run -a)";
    {
        win::MessageBoxRecorder caixas;
        Inicializacao inicializacao(pastaInstalacao);
        FormPrincipal* principal = inicializacao.iniciar(argumentos);
        ASSERT_NE(principal, nullptr);
        EXPECT_TRUE(caixas.Calls().empty());
        EXPECT_EQ(principal->getArquivo().getNomeArquivo(), arquivoImpressao);

        std::vector<std::string> linhas;
        for (const std::string& linha : linhasDaCifra(principal->getTexto()))
            if (linha.find_first_not_of(" \t") != std::string::npos)
                linhas.push_back(linha);
        ASSERT_FALSE(linhas.empty());
        for (const std::string& linha : linhas)
            EXPECT_TRUE(isLinhaAcordes(linha)) << "not recognised as a chord line: " << linha;
        const std::vector<std::string> trechos = colecionarTrechosAcordes(principal->getTexto());
        EXPECT_NE(std::find(trechos.begin(), trechos.end(), "C"), trechos.end());
        EXPECT_NE(std::find(trechos.begin(), trechos.end(), "Am"), trechos.end());

        // File > Preview, then File > Print to a PDF file.
        RespostasImpressao respostas;
        respostas.arquivoPdf = pasta.File("song.pdf");
        respostas.capturaPreview = "lyrabook-song-preview.png";
        GanchoModal anterior = instalarGanchoModal([&](wxDialog& dialogo) { return respostas.responder(dialogo); });
        guitest::SendMenu(*principal, ID_MENU_VISUALIZAR);
        guitest::SendMenu(*principal, ID_MENU_IMPRIMIR);
        instalarGanchoModal(anterior);
        EXPECT_EQ(respostas.vistos,
                  (std::vector<std::string>{"options", "preview", "options", "print dialog"}));
        EXPECT_EQ(respostas.paginasPreview.rfind("of ", 0) == 0 || respostas.paginasPreview.rfind("de ", 0) == 0, true)
            << respostas.paginasPreview;
        EXPECT_EQ(respostas.larguraPreview, 733) << "a preview page at 100 %";
        for (const win::MessageBoxRecorder::Call& caixa : caixas.Calls())
            ADD_FAILURE() << "message shown: " << caixa.text;
        ASSERT_TRUE(fs::exists(respostas.arquivoPdf));
        const std::string informacao = lyrabook_teste::saidaDe({"pdfinfo", respostas.arquivoPdf}, pasta.File("info.txt"));
        EXPECT_NE(informacao.find("Pages:"), std::string::npos) << informacao;
        const std::vector<std::string> impressas =
            palavras(lyrabook_teste::saidaDe({"pdftotext", respostas.arquivoPdf, "-"}, pasta.File("text.txt")));
        auto vezes = [&](const std::string& palavra) { return std::count(impressas.begin(), impressas.end(), palavra); };
        std::vector<std::string> nomes;
        for (const std::string& linha : linhas)
            for (const std::string& nome : palavras(linha))
                if (std::find(nomes.begin(), nomes.end(), nome) == nomes.end())
                    nomes.push_back(nome);
        for (const std::string& nome : nomes) {
            long naFolha = 0;
            for (const std::string& linha : linhas) {
                const std::vector<std::string> daLinha = palavras(linha);
                naFolha += std::count(daLinha.begin(), daLinha.end(), nome);
            }
            EXPECT_EQ(vezes(nome), naFolha + 1) << nome << ": on its chord lines and once under its diagram";
        }
        EXPECT_GE(vezes("T"), static_cast<long>(nomes.size())) << "every diagram labels its root";
        EXPECT_GT(vezes("5"), 0) << "the fifths are labelled";

        EXPECT_TRUE(principal->Close());
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(caixas.Calls().empty());
    }
    EXPECT_FALSE(fs::exists(arquivoImpressao));
    wxEntryCleanup();
}

}
