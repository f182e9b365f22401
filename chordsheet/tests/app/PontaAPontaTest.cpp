// From the plug-in's Print button to the open sheet, in two halves joined by the argument
// vector the plug-in starts the program with: (a) the plug-in's controller analyses a song
// and prints it, and the start hook records the program and its arguments; (b) the program's
// start-up runs with exactly those arguments, the sheet opens with every chord line
// recognised, and closing deletes the hand-off file.

#include <filesystem>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <wx/app.h>

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/Inicializacao.h"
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

TEST(PontaAPontaTest, PrintButtonOfThePlugInOpensTheSheetInLyrabook)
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

        EXPECT_TRUE(principal->Close());
        wxTheApp->ProcessIdle();
        EXPECT_TRUE(caixas.Calls().empty());
    }
    EXPECT_FALSE(fs::exists(arquivoImpressao));
    wxEntryCleanup();
}

}
