// The program as a user runs it, on a display of its own under a window manager (Xvfb and
// openbox, started for each test process). Only under a window manager does the toolkit hold a
// window's first show back until the window manager answers, and size it while it comes:
// that is when a start-up box could come out below the main form, the form lose the place it
// asked for, and a sheet opened meanwhile be scrolled in a text area still a pixel high. Some
// tests run the program itself, one runs its start-up in this process. They wait for what they
// can see on that display (windows listed, mapped, placed; the program ended), never for a
// time; the guards only stop a hung test.

#include <algorithm>
#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <wx/app.h>
#include <wx/dialog.h>
#include <wx/stopwatch.h>

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/IdsControles.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/app/Inicializacao.h"
#include "platform/player/tests/ChildProgram.h"
#include "platform/player/tests/DisplayWithWindowManager.h"
#include "platform/vcl/forms/AreaTexto.h"
#include "platform/vcl/forms/Modal.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace {

namespace fs = std::filesystem;
using playertest::ChildProgram;
using playertest::DisplayWithWindowManager;

constexpr std::chrono::seconds Guarda(60);

// The display, made before the toolkit starts on it and dropped after the toolkit has gone.
class AmbienteTela : public ::testing::Environment {
public:
    void SetUp() override
    {
        fs::create_directories(pasta);
        tela = std::make_unique<DisplayWithWindowManager>(pasta, Guarda);
        if (!tela->Ready()) {
            std::fprintf(stderr, "lyrabook-desktop-tests need Xvfb and openbox (scripts/install-deps)\n");
            std::exit(EXIT_FAILURE);
        }
    }
    void TearDown() override
    {
        tela.reset();
        fs::remove_all(pasta);
    }

    const fs::path pasta = fs::temp_directory_path() / ("lyrabook-desktop-" + std::to_string(std::random_device()()));
    std::unique_ptr<DisplayWithWindowManager> tela;
};

AmbienteTela* const ambienteTela = static_cast<AmbienteTela*>(::testing::AddGlobalTestEnvironment(new AmbienteTela()));
const ::testing::Environment* const ambienteGui =
    ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

class AreaDeTrabalhoTest : public ::testing::Test {
protected:
    AreaDeTrabalhoTest() : pasta(ambienteTela->pasta / std::to_string(std::random_device()())), tela(ambienteTela->tela)
    {
        fs::create_directories(pasta);
    }
    ~AreaDeTrabalhoTest() override
    {
        programa.reset();
        fs::remove_all(pasta);
    }

    void iniciar(const std::vector<std::string>& argumentos)
    {
        programa = std::make_unique<ChildProgram>(VELORIN_BIN_DIR "/lyrabook", argumentos,
                                                  (pasta / "lyrabook.txt").string());
        ASSERT_TRUE(programa->Started());
    }

    fs::path pasta;
    std::unique_ptr<DisplayWithWindowManager>& tela;
    std::unique_ptr<ChildProgram> programa;
};

// lyrabook missing.txt: the error box stands above the main form and in its middle, and the
// form is centred on the screen as it asked.
TEST_F(AreaDeTrabalhoTest, StartUpErrorBoxStandsAboveTheCentredMainForm)
{
    iniciar({(pasta / "missing.txt").string()});
    std::optional<unsigned long> principal;
    std::optional<unsigned long> caixa;
    ASSERT_TRUE(programa->WaitFor(
        [&] {
            principal = tela->WindowTitled("Untitled - Lyrabook");
            caixa = tela->WindowTitled("Lyrabook");
            return principal && caixa && tela->Visible(*caixa) && tela->Visible(*principal);
        },
        Guarda))
        << programa->Output();

    const auto caixaPorCima = [&] {
        const std::vector<unsigned long> pilha = tela->Stacking();
        const auto altura = [&](unsigned long janela) { return std::find(pilha.begin(), pilha.end(), janela) - pilha.begin(); };
        return altura(*caixa) > altura(*principal);
    };
    const DisplayWithWindowManager::Rectangle area = tela->ScreenArea();
    const auto centrada = [&] {
        const DisplayWithWindowManager::Rectangle forma = tela->Frame(*principal);
        return forma.width == 750 && forma.height == 550 && forma.x == (area.width - forma.width) / 2 &&
               forma.y == (area.height - forma.height) / 2;
    };
    // The box stands in the middle of the form it belongs to (a few pixels either way: the
    // toolkit knows the frames only roughly), not where the form was before its size came.
    const auto caixaNoMeio = [&] {
        const DisplayWithWindowManager::Rectangle forma = tela->Frame(*principal);
        const DisplayWithWindowManager::Rectangle quadro = tela->Frame(*caixa);
        return std::abs(2 * quadro.x + quadro.width - (2 * forma.x + forma.width)) <= 10 &&
               std::abs(2 * quadro.y + quadro.height - (2 * forma.y + forma.height)) <= 10;
    };
    programa->WaitFor([&] { return caixaPorCima() && centrada() && caixaNoMeio(); }, Guarda);
    EXPECT_TRUE(caixaPorCima()) << "the box is below the main form";
    const DisplayWithWindowManager::Rectangle forma = tela->Frame(*principal);
    EXPECT_TRUE(centrada()) << "the main form is at " << forma.x << "," << forma.y << ", " << forma.width << " x "
                            << forma.height << ", on a screen of " << area.width << " x " << area.height;
    const DisplayWithWindowManager::Rectangle quadro = tela->Frame(*caixa);
    EXPECT_TRUE(caixaNoMeio()) << "the box is at " << quadro.x << "," << quadro.y << ", " << quadro.width << " x "
                               << quadro.height;
}

// A logout sends SIGTERM: the program closes its form as the close box would (an unchanged
// sheet asks nothing), deletes the hand-off file it was given and ends normally.
TEST_F(AreaDeTrabalhoTest, SigtermClosesTheFormAndTheHandOffFileGoes)
{
    const fs::path temporario = pasta / "~VELORIN4C.TMP";
    std::ofstream(temporario, std::ios::binary) << "Am   G\r\nla la\r\n";
    iniciar({temporario.string()});
    ASSERT_TRUE(programa->WaitFor(
        [&] {
            const auto principal = tela->WindowTitled("~VELORIN4C.TMP - Lyrabook");
            return principal && tela->Visible(*principal);
        },
        Guarda))
        << programa->Output();
    programa->Signal(SIGTERM);
    EXPECT_EQ(programa->WaitForExit(Guarda), 0) << programa->Output();
    EXPECT_FALSE(fs::exists(temporario));
}

// The program started without a sheet shows its instructions from their first line, whose
// words reach far to the right, where no later line does: at start-up the toolkit's own setter
// used to scroll them to their end once laid out.
TEST_F(AreaDeTrabalhoTest, TheStartUpInstructionsAreShownFromTheirFirstLine)
{
    iniciar({});
    std::optional<unsigned long> principal;
    ASSERT_TRUE(programa->WaitFor(
        [&] {
            principal = tela->WindowTitled("Untitled - Lyrabook");
            return principal && tela->Visible(*principal) && tela->Frame(*principal).height == 550;
        },
        Guarda))
        << programa->Output();
    // Below the menu bar, the band of the first line of text, right of the short lines.
    EXPECT_TRUE(programa->WaitFor([&] { return tela->HasInk(*principal, 300, 600, 28, 48); }, Guarda))
        << "the first line of the instructions is not in view";
}

// The character at the top-left corner of the text area's view once the main form has come
// on the screen, started with these arguments (the start-up instructions set before the form
// shows, or a sheet opened while the window manager is still sizing the form).
long caractereNoCantoAposIniciar(const std::vector<std::string>& argumentos)
{
    lyrabook::Inicializacao inicializacao(VELORIN_BIN_DIR "/");
    lyrabook::FormPrincipal* principal = inicializacao.iniciar(argumentos);
    if (principal == nullptr)
        return -1;
    lyrabook::AreaTexto& area = principal->getAreaTexto();
    guitest::RunUntil([&] { return principal->GetSize() == wxSize(750, 550) && area.GetClientSize().y > 100; });
    guitest::Flush();
    long canto = -1;
    area.HitTest(wxPoint(1, 1), &canto);
    principal->Destroy();
    guitest::Flush();
    return canto;
}

TEST_F(AreaDeTrabalhoTest, TheStartUpInstructionsAreShownFromTheirTopLeft)
{
    EXPECT_EQ(caractereNoCantoAposIniciar({}), 0);
}

TEST_F(AreaDeTrabalhoTest, TheCommandLinesSheetIsShownFromItsTopLeft)
{
    std::string longa;
    for (int linha = 0; linha < 300; ++linha)
        longa += "Am   G/B   C" + std::string(300, ' ') + "F" + std::to_string(linha) + "\r\n";
    const std::string sheet = (pasta / "long.txt").string();
    std::ofstream(sheet, std::ios::binary) << longa;
    EXPECT_EQ(caractereNoCantoAposIniciar({sheet}), 0);
}

// The preview and the about box, shown for real, stand in the middle of the screen once the
// window manager has framed them (the toolkit measured them without their title bar, and
// they stood half of it too low). The print options, on the way to the preview, are answered
// without being shown.
struct FormaNoMeio {
    const char* nome;
    int comando;
    const char* titulo;
};

void PrintTo(const FormaNoMeio& caso, std::ostream* saida) { *saida << caso.nome; }

const FormaNoMeio FormasNoMeio[] = {
    {"Preview", lyrabook::ID_MENU_VISUALIZAR, "Print preview"},
    {"About", lyrabook::ID_MENU_SOBRE, "Lyrabook"},
};

class FormaNoMeioDaTela : public AreaDeTrabalhoTest, public ::testing::WithParamInterface<FormaNoMeio> {};

TEST_P(FormaNoMeioDaTela, StandsInTheMiddleOfTheScreen)
{
    const FormaNoMeio& caso = GetParam();
    lyrabook::Inicializacao inicializacao(VELORIN_BIN_DIR "/");
    lyrabook::FormPrincipal* principal = inicializacao.iniciar({});
    ASSERT_NE(principal, nullptr);
    const DisplayWithWindowManager::Rectangle area = tela->ScreenArea();
    std::optional<DisplayWithWindowManager::Rectangle> quadro;
    const auto noMeio = [&] {
        return quadro && std::abs(2 * quadro->x + quadro->width - area.width) <= 6 &&
               std::abs(2 * quadro->y + quadro->height - area.height) <= 6;
    };
    lyrabook::instalarGanchoModal([&](wxDialog& formulario) {
        if (dynamic_cast<lyrabook::FormImpressao*>(&formulario) != nullptr) {
            // The print options on the way to the preview: their OK, without showing them.
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            formulario.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
            return static_cast<int>(wxID_OK);
        }
        // Up until it stands in the middle; the guard only stops a hung test.
        wxStopWatch relogio;
        formulario.Bind(wxEVT_IDLE, [&](wxIdleEvent& evento) {
            evento.RequestMore();
            if (const auto janela = tela->WindowTitled(caso.titulo); janela && tela->Visible(*janela))
                quadro = tela->Frame(*janela);
            if ((noMeio() || relogio.Time() > 60000) && formulario.IsModal())
                formulario.EndModal(wxID_CANCEL);
        });
        return formulario.ShowModal();
    });
    guitest::SendMenuFromTheLoop(*principal, caso.comando);
    lyrabook::instalarGanchoModal(nullptr);
    ASSERT_TRUE(quadro) << "never on the screen";
    EXPECT_TRUE(noMeio()) << caso.titulo << " at " << quadro->x << "," << quadro->y << ", " << quadro->width << " x "
                          << quadro->height << " on a screen of " << area.width << " x " << area.height;
    principal->Destroy();
    guitest::Flush();
}

INSTANTIATE_TEST_SUITE_P(Forms, FormaNoMeioDaTela, ::testing::ValuesIn(FormasNoMeio),
                         [](const ::testing::TestParamInfo<FormaNoMeio>& info) { return info.param.nome; });

}
