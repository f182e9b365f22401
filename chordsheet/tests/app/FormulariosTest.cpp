// The program's forms under a display: start-up (language, command line, "Install Path"), the
// main form's commands with every dialog answered by a hook, the text area, the language
// chooser, help and the about box. Each test runs in a process of its own, so the language
// manager starts afresh.

#include <csignal>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <gtk/gtk.h>
#include <signal.h>
#include <unistd.h>
#include <wx/app.h>
#include <wx/button.h>
#include <wx/dcclient.h>
#include <wx/display.h>
#include <wx/listbox.h>
#include <wx/modalhook.h>
#include <wx/statbmp.h>
#include <wx/timer.h>
#include <wx/weakref.h>

#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/FormListaIdiomas.h"
#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/FormSplash.h"
#include "chordsheet/app/IdsControles.h"
#include "chordsheet/app/Inicializacao.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/print/wx/FormVisualizarImpressao.h"
#include "platform/vcl/forms/AreaTexto.h"
#include "platform/vcl/forms/DialogoArquivo.h"
#include "platform/vcl/forms/Modal.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Process.h"
#include "platform/win/Registry.h"
#include "chordsheet/tests/ArquivoTeste.h"
#include "platform/wxhooks/MessageBoxDialog.h"
#include "platform/wxhooks/testkit/GuiTestKit.h"

namespace {

using namespace lyrabook;
namespace fs = std::filesystem;

// A GUI application for the test process; a toolkit assertion fails the test.
const ::testing::Environment* const ambiente =
    ::testing::AddGlobalTestEnvironment(new guitest::GuiEnvironment());

const std::string PastaProgramaPadrao = VELORIN_BIN_DIR "/";

void escrever(const std::string& caminho, const std::string& conteudo)
{
    std::ofstream(caminho, std::ios::binary) << conteudo;
}

std::string texto(const char* secao, const char* chave)
{
    return Fachada::getInstancia()->getTexto(secao, chave);
}

// Every box, start and dialog of one test, answered by hooks.
class FormulariosTest : public ::testing::Test {
protected:
    FormulariosTest()
        : pasta(fs::temp_directory_path() / ("lyrabook-forms-" + std::to_string(std::random_device()())))
    {
        fs::create_directories(pasta);
        instalarGanchoDialogoArquivo([this](const PedidoDialogoArquivo& pedido) {
            dialogos.push_back(pedido);
            std::optional<std::string> resposta;
            if (!respostasDialogo.empty()) {
                resposta = respostasDialogo.front();
                respostasDialogo.erase(respostasDialogo.begin());
            }
            return resposta;
        });
    }

    ~FormulariosTest() override
    {
        instalarGanchoDialogoArquivo(nullptr);
        instalarGanchoModal(nullptr);
        if (principal != nullptr)
            principal->Destroy();
        wxTheApp->ProcessIdle();
        fs::remove_all(pasta);
    }

    FormPrincipal* iniciar(const std::vector<std::string>& argumentos,
                           const std::string& pastaPrograma = PastaProgramaPadrao)
    {
        inicializacao = std::make_unique<Inicializacao>(pastaPrograma);
        principal = inicializacao->iniciar(argumentos);
        return principal;
    }

    void comando(int id)
    {
        wxCommandEvent evento(wxEVT_MENU, id);
        principal->GetEventHandler()->ProcessEvent(evento);
    }

    // Closes the main form as its close box would; true when it went.
    bool fechar()
    {
        const bool fechou = principal->Close();
        if (fechou)
            principal = nullptr;
        wxTheApp->ProcessIdle();
        return fechou;
    }

    std::string caminho(const std::string& nome) const { return (pasta / nome).string(); }

    fs::path pasta;
    win::MessageBoxRecorder caixas;
    win::ProcessStartRecorder inicios;
    std::vector<PedidoDialogoArquivo> dialogos;
    std::vector<std::optional<std::string>> respostasDialogo;
    std::unique_ptr<Inicializacao> inicializacao;
    FormPrincipal* principal = nullptr;
};

TEST_F(FormulariosTest, StartsUntitledWithTheInstructionsAndWritesItsFolder)
{
    ASSERT_NE(iniciar({}), nullptr);
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "Untitled - Lyrabook");
    EXPECT_EQ(principal->getTexto(), texto("fmPrincipal", "textoMemoCifra"));
    EXPECT_NE(principal->getTexto().find("\r\n"), std::string::npos);
    EXPECT_EQ(win::Registry::GetString(win::RegistryRoot::CurrentUser, "SOFTWARE\\Norvane\\Lyrabook",
                                       "Install Path"),
              PastaProgramaPadrao);
    EXPECT_TRUE(fechar());
    EXPECT_TRUE(caixas.Calls().empty()) << "an unchanged sheet closes without a question";
}

TEST_F(FormulariosTest, OpensTheSheetOfTheCommandLineAndTransposesIt)
{
    const std::string sheet = caminho("my song.txt");
    escrever(sheet, "Am   G/B   C\r\nEu [Am]canto [G7]assim\r\n");
    // A path with a blank may come as two arguments: they are one path again.
    ASSERT_NE(iniciar({caminho("my"), "song.txt"}), nullptr);
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "my song.txt - Lyrabook");
    EXPECT_EQ(principal->getTexto(), "Am   G/B   C\r\nEu [Am]canto [G7]assim\r\n");
    EXPECT_EQ(std::string(principal->getAreaTexto().GetValue().utf8_str()),
              "Am   G/B   C\nEu [Am]canto [G7]assim\n")
        << "the GTK control holds LF only";

    comando(ID_MENU_TRANSPOR_ABAIXO);
    EXPECT_EQ(principal->getTexto(), "Abm   Gb/Bb   B\r\nEu [Abm]canto [Gb7]assim\r\n");
    EXPECT_TRUE(principal->getArquivo().isModificado());

    caixas.AnswerNext(win::IDCANCEL);
    EXPECT_FALSE(fechar());
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "msgSalvarAlter"));
    EXPECT_EQ(caixas.Calls()[0].style & win::MB_BUTTONMASK, win::MB_YESNOCANCEL);

    // Yes, then Yes to "save the sheet?": written over the same file, with CR LF line ends.
    caixas.AnswerNext(win::IDYES);
    caixas.AnswerNext(win::IDYES);
    EXPECT_TRUE(fechar());
    EXPECT_EQ(lyrabook_teste::lerArquivo(sheet), "Abm   Gb/Bb   B\r\nEu [Abm]canto [Gb7]assim\r\n");
    EXPECT_TRUE(dialogos.empty());
}

TEST_F(FormulariosTest, HandOffFileIsSavedElsewhereAndDeletedOnClose)
{
    const std::string temporario = caminho("~VELORIN1A2B.TMP");
    escrever(temporario, "C  G\r\nla la\r\n");
    ASSERT_NE(iniciar({temporario}), nullptr);
    EXPECT_EQ(principal->getTexto(), "C  G\r\nla la\r\n");

    comando(ID_MENU_SALVAR); // turns into Save As; the dialog is cancelled
    ASSERT_EQ(dialogos.size(), 1u);
    EXPECT_EQ(dialogos[0].tipo, PedidoDialogoArquivo::Salvar);
    EXPECT_EQ(dialogos[0].filtro, "Text files (*.txt)|*.TXT|");
    EXPECT_TRUE(caixas.Calls().empty());
    EXPECT_TRUE(fechar());
    EXPECT_FALSE(fs::exists(temporario));
}

TEST_F(FormulariosTest, HandOffFileStaysAfterSaveAs)
{
    const std::string temporario = caminho("~VELORIN77.TMP");
    escrever(temporario, "D\r\n");
    ASSERT_NE(iniciar({temporario}), nullptr);
    respostasDialogo.push_back(caminho("notes"));
    comando(ID_MENU_SALVAR_COMO);
    EXPECT_EQ(lyrabook_teste::lerArquivo(caminho("notes.txt")), "D\r\n");
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "notes.txt - Lyrabook");
    EXPECT_TRUE(fechar());
    EXPECT_TRUE(fs::exists(temporario));
}

TEST_F(FormulariosTest, QuotedPathIsRefused)
{
    const std::string sheet = caminho("song.txt");
    escrever(sheet, "Am\r\n");
    ASSERT_NE(iniciar({"\"" + sheet + "\""}), nullptr);
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "arquivoInvalido"));
    EXPECT_EQ(caixas.Calls()[0].caption, texto("geral", "tituloAplicacao"));
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "Untitled - Lyrabook");
    EXPECT_EQ(principal->getTexto(), texto("fmPrincipal", "textoMemoCifra"));
}

TEST_F(FormulariosTest, OpenAndNewAskAndAFailedSaveKeepsTheSheet)
{
    fs::create_directories(pasta / "gone");
    const std::string sheet = caminho("gone/song.txt");
    escrever(sheet, "E\r\n");
    const std::string outra = caminho("other.txt");
    escrever(outra, "F\r\n");
    ASSERT_NE(iniciar({}), nullptr);

    respostasDialogo.push_back(sheet);
    comando(ID_MENU_ABRIR);
    ASSERT_EQ(dialogos.size(), 1u);
    EXPECT_EQ(dialogos[0].tipo, PedidoDialogoArquivo::Abrir);
    EXPECT_EQ(dialogos[0].filtro, "Text files (*.txt)|*.TXT|All files\xC2\xA0(*.*)|*.*|");
    EXPECT_EQ(principal->getTexto(), "E\r\n");

    // The folder goes: "Yes, save" then fails, and New keeps the text.
    comando(ID_MENU_TRANSPOR_ACIMA);
    fs::remove_all(pasta / "gone");
    caixas.AnswerNext(win::IDYES);
    caixas.AnswerNext(win::IDYES);
    comando(ID_MENU_NOVO);
    ASSERT_EQ(caixas.Calls().size(), 3u);
    EXPECT_EQ(caixas.Calls()[1].text, texto("geral", "msgSalvarMusica"));
    EXPECT_EQ(caixas.Calls()[2].text, texto("geral", "erroPermissaoNegada"));
    EXPECT_EQ(principal->getTexto(), "F\r\n");
    EXPECT_TRUE(principal->getArquivo().isModificado());

    // No: Open goes on to the next file without saving.
    caixas.AnswerNext(win::IDNO);
    respostasDialogo.push_back(outra);
    comando(ID_MENU_ABRIR);
    EXPECT_EQ(principal->getTexto(), "F\r\n");
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "other.txt - Lyrabook");
    EXPECT_FALSE(principal->getArquivo().isModificado());
}

// The character at the top-left corner of the text area's view, once the loop has let the
// control lay out what it holds.
long caractereNoCanto(AreaTexto& area)
{
    guitest::Flush();
    long posicao = -1;
    area.HitTest(wxPoint(1, 1), &posicao);
    return posicao;
}

// A sheet is shown from its first line and column, the caret there: at start-up and after an
// open, wherever the view and the caret were before. (Under a window manager, while it sizes
// the new window: lyrabook-desktop-tests.)
TEST_F(FormulariosTest, TextIsShownFromItsTopLeftWithTheCaretThere)
{
    std::string longa;
    for (int linha = 0; linha < 300; ++linha)
        longa += "Am   G/B   C" + std::string(300, ' ') + "F" + std::to_string(linha) + "\r\n";
    const std::string primeira = caminho("first.txt");
    const std::string segunda = caminho("second.txt");
    escrever(primeira, longa);
    escrever(segunda, longa);
    ASSERT_NE(iniciar({}), nullptr);
    AreaTexto& area = principal->getAreaTexto();
    EXPECT_EQ(caractereNoCanto(area), 0);
    // The short instructions fill no page: the view stands at their end as the sheet comes.
    respostasDialogo.push_back(primeira);
    comando(ID_MENU_ABRIR);
    EXPECT_EQ(caractereNoCanto(area), 0);
    EXPECT_EQ(area.GetInsertionPoint(), 0);

    // The user scrolls down and puts the caret at the far end of the first line.
    area.ScrollLines(150);
    area.SetInsertionPoint(300);
    area.ShowPosition(300);
    ASSERT_GT(caractereNoCanto(area), 300);
    respostasDialogo.push_back(segunda);
    comando(ID_MENU_ABRIR);
    EXPECT_EQ(caractereNoCanto(area), 0);
    EXPECT_EQ(area.GetInsertionPoint(), 0);
}

// A sheet the text area cannot hold whole (a zero byte) opens untitled with a message, so that
// Save asks for a name instead of writing what the text area kept over the file.
TEST_F(FormulariosTest, ASheetTheTextAreaCannotHoldIsNeverSavedOver)
{
    const std::string sheet = caminho("nul.txt");
    const std::string bytes("Am\r\nla\0la\r\n", 11);
    escrever(sheet, bytes);
    ASSERT_NE(iniciar({}), nullptr);
    respostasDialogo.push_back(sheet);
    comando(ID_MENU_ABRIR);
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "textoNaoExibido"));
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "Untitled - Lyrabook");

    caixas.AnswerNext(win::IDYES);
    comando(ID_MENU_SALVAR);
    ASSERT_EQ(dialogos.size(), 2u);
    EXPECT_EQ(dialogos[1].tipo, PedidoDialogoArquivo::Salvar) << "Save turns into Save As";
    EXPECT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(lyrabook_teste::lerArquivo(sheet), bytes);
}

// A sheet of LF lines near the 2 MB limit, as other editors write it, changed by a letter in the
// text area and saved, opens again from the menu and from the command line, whole.
TEST_F(FormulariosTest, ASheetNearTheLimitSavedOpensAgain)
{
    std::string lf;
    while (lf.size() < 2050000)
        lf += "C           G           Am          F\nHere comes the sun, and I say it's all right\n";
    lf.resize(2050000, '\n');
    const std::string sheet = caminho("near-limit.txt");
    escrever(sheet, lf);
    ASSERT_NE(iniciar({sheet}), nullptr);
    ASSERT_TRUE(caixas.Calls().empty());
    AreaTexto& area = principal->getAreaTexto();
    area.Replace(0, 1, "D");
    ASSERT_TRUE(principal->getArquivo().isModificado());
    const std::string mudado = principal->getTexto();

    caixas.AnswerNext(win::IDYES);
    comando(ID_MENU_SALVAR);
    ASSERT_EQ(caixas.Calls().size(), 1u) << "only the question whether to save";
    EXPECT_FALSE(principal->getArquivo().isModificado());
    const std::string salvo = lyrabook_teste::lerArquivo(sheet);
    EXPECT_TRUE(salvo == mudado) << "CR LF between lines, nothing else changed";

    respostasDialogo.push_back(sheet);
    comando(ID_MENU_ABRIR);
    principal->abrirArquivo(sheet);
    EXPECT_EQ(caixas.Calls().size(), 1u) << "no message: both opened it";
    EXPECT_TRUE(principal->getTexto() == mudado);
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "near-limit.txt - Lyrabook");
}

// A sheet with lines too long to lay out in good time (a letter under thousands of accents, a
// chord line of megabytes) opens with those lines shown by their start and a word saying so;
// the whole of each is transposed and saved as ever. So is a long line pasted in.
TEST_F(FormulariosTest, LongLinesAreShownByTheirStartAndSavedWhole)
{
    std::string acentos = "la";
    for (int i = 0; i < 20000; ++i)
        acentos += "\xCC\x81";
    std::string acordes, acordesTranspostos;
    while (acordes.size() < 10000) {
        acordes += "C   G/B   Am7   ";
        acordesTranspostos += "C#   G#/C   A#m7   ";
    }
    const std::string folha = "C G\r\n" + acentos + "\r\n" + acordes + "\r\nla la\r\n";
    const std::string sheet = caminho("long-lines.txt");
    escrever(sheet, folha);
    ASSERT_NE(iniciar({sheet}), nullptr);
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "linhasEncurtadas"));
    EXPECT_EQ(principal->getAreaTexto().getLinhasEncurtadas(), 2u);
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "long-lines.txt - Lyrabook");
    EXPECT_TRUE(principal->getTexto() == folha);

    comando(ID_MENU_TRANSPOR_ACIMA);
    EXPECT_EQ(caixas.Calls().size(), 1u) << "said once, at the open";
    const std::string transposta = principal->getTexto();
    EXPECT_EQ(transposta.substr(0, 5), "C# G#");
    EXPECT_NE(transposta.find("\r\n" + acentos + "\r\n"), std::string::npos);
    EXPECT_NE(transposta.find("\r\n" + acordesTranspostos + "\r\nla la\r\n"), std::string::npos)
        << "every chord of the long line moves";
    caixas.AnswerNext(win::IDYES);
    comando(ID_MENU_SALVAR);
    EXPECT_TRUE(lyrabook_teste::lerArquivo(sheet) == transposta);

    // A long line pasted in is shown by its start too, and that is said once the paste is over.
    principal->getAreaTexto().SetInsertionPointEnd();
    principal->getAreaTexto().WriteText(wxString::FromUTF8(acordes));
    ASSERT_TRUE(guitest::RunUntil([&] { return caixas.Calls().size() == 3; }));
    EXPECT_EQ(caixas.Calls()[2].text, texto("geral", "linhasEncurtadas"));
    EXPECT_TRUE(principal->getTexto() == transposta + acordes);
}

// What some editors save as "Unicode" opens whole, and is saved back as UTF-8.
TEST_F(FormulariosTest, Utf16SheetOpensWholeAndIsSavedAsUtf8)
{
    const std::string sheet = caminho("unicode.txt");
    escrever(sheet, std::string("\xFF\xFE" "A\0m\0\r\0\n\0C\0o\0r\0a\0\xE7\0\xE3\0o\0", 24));
    ASSERT_NE(iniciar({sheet}), nullptr);
    EXPECT_TRUE(caixas.Calls().empty());
    EXPECT_EQ(principal->getTexto(), "Am\r\nCora\xC3\xA7\xC3\xA3o");
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()), "unicode.txt - Lyrabook");

    caixas.AnswerNext(win::IDYES);
    comando(ID_MENU_SALVAR);
    EXPECT_EQ(lyrabook_teste::lerArquivo(sheet), "Am\r\nCora\xC3\xA7\xC3\xA3o");
}

// SIGTERM (a logout, a shutdown) and SIGINT close the main form as its close box does: the
// save-changes question first, and the hand-off file goes. After Cancel the program goes on and
// the next signal asks again.
TEST_F(FormulariosTest, EndingSignalsCloseTheFormThroughTheSaveQuestion)
{
    const std::string temporario = caminho("~VELORIN5.TMP");
    escrever(temporario, "C  G\r\n");
    ASSERT_NE(iniciar({temporario}), nullptr);
    comando(ID_MENU_TRANSPOR_ACIMA);
    wxWeakRef<wxFrame> form(principal);

    caixas.AnswerNext(win::IDCANCEL);
    std::raise(SIGTERM);
    ASSERT_TRUE(guitest::RunUntil([&] { return caixas.Calls().size() == 1; }));
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "msgSalvarAlter"));
    guitest::Flush();
    ASSERT_TRUE(form);
    EXPECT_TRUE(fs::exists(temporario));

    caixas.AnswerNext(win::IDNO);
    std::raise(SIGINT);
    ASSERT_TRUE(guitest::RunUntil([&] { return !form; }));
    principal = nullptr;
    ASSERT_EQ(caixas.Calls().size(), 2u);
    EXPECT_EQ(caixas.Calls()[1].text, texto("geral", "msgSalvarAlter"));
    EXPECT_FALSE(fs::exists(temporario));
}

// A signal that comes while a command waits on a box does not pull the form away from under
// it: the form closes once the command is over.
TEST_F(FormulariosTest, AnEndingSignalWaitsForTheCommandUnderWay)
{
    ASSERT_NE(iniciar({}), nullptr);
    comando(ID_MENU_TRANSPOR_ACIMA);
    wxWeakRef<wxFrame> form(principal);
    std::vector<std::string> perguntas;
    win::MessageBoxHook anterior = win::SetMessageBoxHook([&](const std::string& pergunta, const std::string&, unsigned) {
        perguntas.push_back(pergunta);
        if (perguntas.size() > 1)
            return win::IDNO;
        // New's question, a modal box with its own loop, is up when the signal comes; the
        // signal closes it (else it is answered once that loop has had a few idle times).
        wxDialog caixa(principal, wxID_ANY, "question");
        int ociosos = 0;
        caixa.Bind(wxEVT_IDLE, [&](wxIdleEvent& evento) {
            evento.RequestMore();
            if (++ociosos == 1)
                std::raise(SIGTERM);
            else if (ociosos == 20 && caixa.IsModal())
                caixa.EndModal(wxID_CANCEL);
        });
        caixa.ShowModal();
        EXPECT_TRUE(form);
        EXPECT_EQ(perguntas.size(), 1u) << "no second question while the first is up";
        return win::IDCANCEL;
    });
    guitest::SendMenuFromTheLoop(*principal, ID_MENU_NOVO);
    ASSERT_TRUE(guitest::RunUntil([&] { return !form; }));
    principal = nullptr;
    win::SetMessageBoxHook(anterior);
    EXPECT_EQ(perguntas, std::vector<std::string>(2, texto("geral", "msgSalvarAlter")));
}

// What a signal finds up when it comes: a form of the program shown modally, or a box.
struct FormaAberta {
    const char* nome;
    int comando;
    // The form the signal comes to, shown for real with its own loop; none: the box.
    bool (*eAlvo)(const wxDialog& formulario);
    unsigned formasMostradas;
};

void PrintTo(const FormaAberta& caso, std::ostream* saida) { *saida << caso.nome; }

bool eVisualizacao(const wxDialog& formulario) { return dynamic_cast<const FormVisualizarImpressao*>(&formulario); }
bool eOpcoes(const wxDialog& formulario) { return dynamic_cast<const FormImpressao*>(&formulario); }
bool eSplash(const wxDialog& formulario) { return dynamic_cast<const FormSplash*>(&formulario); }

const FormaAberta FormasAbertas[] = {
    {"Preview", ID_MENU_VISUALIZAR, &eVisualizacao, 2},  // the print options' OK first
    {"PrintOptions", ID_MENU_IMPRIMIR, &eOpcoes, 1},
    {"About", ID_MENU_SOBRE, &eSplash, 1},
    {"ReplaceQuestion", ID_MENU_SALVAR_COMO, nullptr, 0},  // a Yes/No box: Save As onto a file
};

// SIGTERM once the dialog's own loop runs. A dialog still up many idle times later was left
// waiting on a click: it fails the test and is ended.
void sinalQuandoNoAr(wxDialog& dialogo)
{
    auto ociosos = std::make_shared<int>(0);
    dialogo.Bind(wxEVT_IDLE, [&dialogo, ociosos](wxIdleEvent& evento) {
        evento.Skip();
        evento.RequestMore();
        if (++*ociosos == 1)
            std::raise(SIGTERM);
        else if (*ociosos == 1000 && dialogo.IsModal()) {
            ADD_FAILURE() << "still up after the signal";
            dialogo.EndModal(wxID_CANCEL);
        }
    });
}

class SinalComFormaAberta : public FormulariosTest, public ::testing::WithParamInterface<FormaAberta> {};

// A logout while a form of a command is up: the form closes as on Cancel, then the main form
// closes through its save question and the hand-off file goes, nothing else written.
TEST_P(SinalComFormaAberta, TheFormClosesThenTheSaveQuestionComes)
{
    const FormaAberta& caso = GetParam();
    const std::string temporario = caminho("~VELORIN8.TMP");
    const std::string existente = caminho("old.txt");
    escrever(temporario, "Am  G\r\nla la\r\n");
    escrever(existente, "kept\r\n");
    ASSERT_NE(iniciar({temporario}), nullptr);
    comando(ID_MENU_TRANSPOR_ACIMA);
    wxWeakRef<wxFrame> form(principal);

    unsigned mostradas = 0;
    instalarGanchoModal([&](wxDialog& formulario) {
        ++mostradas;
        if (caso.eAlvo != nullptr && caso.eAlvo(formulario)) {
            sinalQuandoNoAr(formulario);
            return formulario.ShowModal();
        }
        // The print options on the way to the preview: their OK, without showing them.
        wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
        formulario.FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
        return static_cast<int>(wxID_OK);
    });
    respostasDialogo.push_back(existente);
    const win::MessageBoxHook gravador = win::SetMessageBoxHook(nullptr);
    bool caixaMostrada = false;
    win::SetMessageBoxHook([&](const std::string& pergunta, const std::string& titulo, unsigned estilo) {
        if (caso.eAlvo != nullptr || std::exchange(caixaMostrada, true))
            return gravador(pergunta, titulo, estilo);
        win::MessageBoxDialog caixa(nullptr, wxString::FromUTF8(pergunta), wxString::FromUTF8(titulo), estilo);
        sinalQuandoNoAr(caixa);
        return caixa.Ask();
    });

    caixas.AnswerNext(win::IDNO);
    guitest::SendMenuFromTheLoop(*principal, caso.comando);
    ASSERT_TRUE(guitest::RunUntil([&] { return !form; }));
    principal = nullptr;
    win::SetMessageBoxHook(gravador);
    EXPECT_EQ(mostradas, caso.formasMostradas);
    EXPECT_EQ(caixaMostrada, caso.eAlvo == nullptr);
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "msgSalvarAlter"));
    EXPECT_FALSE(fs::exists(temporario));
    EXPECT_EQ(lyrabook_teste::lerArquivo(existente), "kept\r\n");
}

INSTANTIATE_TEST_SUITE_P(EveryForm, SinalComFormaAberta, ::testing::ValuesIn(FormasAbertas),
                         [](const ::testing::TestParamInfo<FormaAberta>& info) { return info.param.nome; });

// The toolkit's own print dialog (GTK's, which no window of the toolkit wraps) while it is on
// the screen.
GtkWidget* dialogoImpressaoNativo()
{
    GList* janelas = gtk_window_list_toplevels();
    GtkWidget* achado = nullptr;
    for (GList* janela = janelas; janela != nullptr; janela = janela->next)
        if (std::string(G_OBJECT_TYPE_NAME(janela->data)) == "GtkPrintUnixDialog" &&
            gtk_widget_get_mapped(GTK_WIDGET(janela->data)))
            achado = GTK_WIDGET(janela->data);
    g_list_free(janelas);
    return achado;
}

// Sends the process SIGTERM from the print dialog's own loop once the dialog is on the screen.
// A dialog still up many idle times later was left waiting on a click: it fails the test and
// is cancelled. Below the toolkit's idle time, so that this never starves it.
class SinalNoDialogoImpressao {
public:
    SinalNoDialogoImpressao() : fonte(g_idle_add_full(G_PRIORITY_LOW + 10, &ocioso, this, nullptr)) {}
    ~SinalNoDialogoImpressao()
    {
        if (fonte != 0)
            g_source_remove(fonte);
    }
    SinalNoDialogoImpressao(const SinalNoDialogoImpressao&) = delete;
    SinalNoDialogoImpressao& operator=(const SinalNoDialogoImpressao&) = delete;

    bool isEnviado() const { return enviado; }

private:
    static gboolean ocioso(gpointer dados)
    {
        auto& eu = *static_cast<SinalNoDialogoImpressao*>(dados);
        GtkWidget* dialogo = dialogoImpressaoNativo();
        if (!eu.enviado) {
            if (dialogo != nullptr) {
                eu.enviado = true;
                kill(getpid(), SIGTERM);
            }
            return G_SOURCE_CONTINUE;
        }
        if (dialogo == nullptr) {
            eu.fonte = 0;
            return G_SOURCE_REMOVE;
        }
        if (++eu.ociosos == 1000) {
            ADD_FAILURE() << "the print dialog still up after the signal";
            gtk_dialog_response(GTK_DIALOG(dialogo), GTK_RESPONSE_CANCEL);
        }
        return G_SOURCE_CONTINUE;
    }

    guint fonte;
    bool enviado = false;
    int ociosos = 0;
};

// The program's forms up to the toolkit's print dialog, which is shown for real (no form hook
// of the program: the printer shows it as printing starts): the print options are confirmed
// unseen; the preview is shown, and its Print button clicked from its loop.
class AteODialogoImpressao : public wxModalDialogHook {
public:
    AteODialogoImpressao() { Register(); }
    ~AteODialogoImpressao() override { Unregister(); }

protected:
    int Enter(wxDialog* formulario) override
    {
        if (dynamic_cast<FormImpressao*>(formulario) != nullptr) {
            wxCommandEvent ok(wxEVT_BUTTON, wxID_OK);
            formulario->FindWindow(wxID_OK)->GetEventHandler()->ProcessEvent(ok);
            return wxID_OK;
        }
        if (auto* visualizacao = dynamic_cast<FormVisualizarImpressao*>(formulario)) {
            clique.Bind(wxEVT_TIMER,
                        [visualizacao](wxTimerEvent&) { guitest::Click(visualizacao->getBotaoImprimir()); });
            clique.StartOnce(1);
        }
        return wxID_NONE;
    }
    void Exit(wxDialog*) override {}

private:
    wxTimer clique;
};

struct ImpressaoAberta {
    const char* nome;
    int comando;
};

void PrintTo(const ImpressaoAberta& caso, std::ostream* saida) { *saida << caso.nome; }

const ImpressaoAberta ImpressoesAbertas[] = {
    {"FromThePrintOptions", ID_MENU_IMPRIMIR},
    {"FromThePreview", ID_MENU_VISUALIZAR},  // the print dialog above the preview, itself modal
};

class SinalComDialogoImpressao : public FormulariosTest, public ::testing::WithParamInterface<ImpressaoAberta> {};

// A logout while the toolkit's print dialog is up: the dialog closes as on Cancel, the preview
// below it too, then the main form closes through its save question.
TEST_P(SinalComDialogoImpressao, TheDialogIsCancelledThenTheSaveQuestionComes)
{
    const std::string temporario = caminho("~VELORIN9.TMP");
    escrever(temporario, "Am  G\r\nla la\r\n");
    ASSERT_NE(iniciar({temporario}), nullptr);
    comando(ID_MENU_TRANSPOR_ACIMA);
    wxWeakRef<wxFrame> form(principal);
    AteODialogoImpressao formas;
    SinalNoDialogoImpressao sinal;

    caixas.AnswerNext(win::IDNO);
    guitest::SendMenuFromTheLoop(*principal, GetParam().comando);
    ASSERT_TRUE(guitest::RunUntil([&] { return !form; }));
    principal = nullptr;
    EXPECT_TRUE(sinal.isEnviado());
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "msgSalvarAlter"));
    EXPECT_FALSE(fs::exists(temporario));
}

INSTANTIATE_TEST_SUITE_P(EveryWayIn, SinalComDialogoImpressao, ::testing::ValuesIn(ImpressoesAbertas),
                         [](const ::testing::TestParamInfo<ImpressaoAberta>& info) { return info.param.nome; });

// The same for the box of start-up, shown before the program's loop runs: it closes, start-up
// ends, and the unchanged sheet closes without a question.
TEST_F(FormulariosTest, AnEndingSignalClosesTheBoxOfStartUp)
{
    const win::MessageBoxHook gravador = win::SetMessageBoxHook(nullptr);
    std::vector<std::string> caixasMostradas;
    win::SetMessageBoxHook([&](const std::string& mensagem, const std::string& titulo, unsigned estilo) {
        caixasMostradas.push_back(mensagem);
        win::MessageBoxDialog caixa(nullptr, wxString::FromUTF8(mensagem), wxString::FromUTF8(titulo), estilo);
        sinalQuandoNoAr(caixa);
        return caixa.Ask();
    });
    ASSERT_NE(iniciar({caminho("missing.txt")}), nullptr);
    wxWeakRef<wxFrame> form(principal);
    ASSERT_TRUE(guitest::RunUntil([&] { return !form; }));
    principal = nullptr;
    win::SetMessageBoxHook(gravador);
    EXPECT_EQ(caixasMostradas, std::vector<std::string>{texto("geral", "arquivoInvalido")});
}

TEST_F(FormulariosTest, TextAreaHasAFixedPitchFont)
{
    ASSERT_NE(iniciar({}), nullptr);
    AreaTexto& area = principal->getAreaTexto();
    EXPECT_EQ(std::string(area.GetFont().GetFaceName().utf8_str()), "Liberation Mono");
    wxClientDC dc(&area);
    dc.SetFont(area.GetFont());
    const int larguraI = dc.GetTextExtent("i").GetWidth();
    EXPECT_GT(larguraI, 0);
    EXPECT_EQ(dc.GetTextExtent("W").GetWidth(), larguraI);
    EXPECT_EQ(dc.GetTextExtent("Am   G/B").GetWidth(), dc.GetTextExtent("Eu canto").GetWidth());
}

// A program folder with two languages, neither of them "English".
std::string pastaSemIngles(const fs::path& pasta)
{
    const fs::path bin = VELORIN_BIN_DIR;
    fs::copy_file(bin / "Lyrabook Português.idm", pasta / "Lyrabook Português.idm");
    fs::copy_file(bin / "Lyrabook Português.dat", pasta / "Lyrabook Português.dat");
    std::string ingles = lyrabook_teste::lerArquivo((bin / "Lyrabook English.idm").string());
    const std::string nome = "nomeIdioma=English";
    ingles.replace(ingles.find(nome), nome.size(), "nomeIdioma=English (UK)");
    escrever((pasta / "Lyrabook British.idm").string(), ingles);
    fs::copy_file(bin / "Lyrabook English.dat", pasta / "Lyrabook British.dat");
    return pasta.string() + "/";
}

TEST_F(FormulariosTest, ChooserWithoutTheEnglishFileOk)
{
    std::vector<std::string> oferecidos;
    int preselecionado = -2;
    instalarGanchoModal([&](wxDialog& formulario) {
        auto& chooser = dynamic_cast<FormListaIdiomas&>(formulario);
        for (unsigned i = 0; i < chooser.getLista()->GetCount(); ++i)
            oferecidos.emplace_back(chooser.getLista()->GetString(i).utf8_str());
        preselecionado = chooser.getLista()->GetSelection();
        chooser.getLista()->SetSelection(1);
        return static_cast<int>(wxID_OK);
    });
    ASSERT_NE(iniciar({}, pastaSemIngles(pasta)), nullptr);
    EXPECT_EQ(oferecidos, (std::vector<std::string>{"English (UK)", "Portugu\xC3\xAAs (Brasil)"}));
    EXPECT_EQ(preselecionado, wxNOT_FOUND);
    EXPECT_EQ(texto("EspecificacaoIdioma", "nomeIdioma"), "Portugu\xC3\xAAs (Brasil)");
    EXPECT_EQ(std::string(principal->GetTitle().utf8_str()),
              texto("geral", "semTitulo") + " - " + texto("fmPrincipal", "titulo"));
    EXPECT_TRUE(caixas.Calls().empty());
}

TEST_F(FormulariosTest, ChooserDoubleClickConfirms)
{
    instalarGanchoModal([](wxDialog& formulario) {
        auto& chooser = dynamic_cast<FormListaIdiomas&>(formulario);
        chooser.CallAfter([&chooser] {
            chooser.getLista()->SetSelection(0);
            wxCommandEvent duploClique(wxEVT_LISTBOX_DCLICK, chooser.getLista()->GetId());
            duploClique.SetEventObject(chooser.getLista());
            duploClique.SetInt(0);
            chooser.getLista()->GetEventHandler()->ProcessEvent(duploClique);
            if (chooser.IsModal())
                chooser.EndModal(wxID_ABORT);
        });
        return chooser.ShowModal();
    });
    ASSERT_NE(iniciar({}, pastaSemIngles(pasta)), nullptr);
    EXPECT_EQ(texto("EspecificacaoIdioma", "nomeIdioma"), "English (UK)");
}

TEST_F(FormulariosTest, ChooserCancelledEndsTheProgram)
{
    instalarGanchoModal([](wxDialog&) { return static_cast<int>(wxID_CANCEL); });
    EXPECT_EQ(iniciar({}, pastaSemIngles(pasta)), nullptr);
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text,
              "The application could not be initialized because no language was selected.");
    EXPECT_EQ(caixas.Calls()[0].caption, "Internationalization");
}

TEST_F(FormulariosTest, HelpOpensThePageOfTheLanguage)
{
    ASSERT_NE(iniciar({}), nullptr);
    comando(ID_MENU_INDICE);
    ASSERT_EQ(inicios.Calls().size(), 1u);
    EXPECT_EQ(inicios.Calls()[0].executable, "xdg-open");
    EXPECT_EQ(inicios.Calls()[0].args, std::vector<std::string>{PastaProgramaPadrao + "Lyrabook Help.html"})
        << "the path goes as it is, without quotes";
    EXPECT_TRUE(caixas.Calls().empty());
}

TEST_F(FormulariosTest, HelpMissingSaysSo)
{
    const fs::path bin = VELORIN_BIN_DIR;
    fs::copy_file(bin / "Lyrabook English.idm", pasta / "Lyrabook English.idm");
    fs::copy_file(bin / "Lyrabook English.dat", pasta / "Lyrabook English.dat");
    ASSERT_NE(iniciar({}, pasta.string() + "/"), nullptr);
    comando(ID_MENU_INDICE);
    EXPECT_TRUE(inicios.Calls().empty());
    ASSERT_EQ(caixas.Calls().size(), 1u);
    EXPECT_EQ(caixas.Calls()[0].text, texto("geral", "erroEncontrarAjuda"));
}

// The about box, centred on the screen wherever the main form stands.
TEST_F(FormulariosTest, AboutShowsTheSplashPicture)
{
    ASSERT_NE(iniciar({}), nullptr);
    principal->Move(0, 0);
    int mostrados = 0;
    instalarGanchoModal([&](wxDialog& formulario) {
        auto& splash = dynamic_cast<FormSplash&>(formulario);
        ++mostrados;
        EXPECT_EQ(std::string(splash.GetTitle().utf8_str()), "Lyrabook");
        EXPECT_EQ(splash.GetClientSize(), wxSize(250, 250));
        const wxRect tela = wxDisplay(&splash).GetClientArea();
        EXPECT_EQ(splash.GetRect().GetPosition(), tela.GetPosition() + (tela.GetSize() - splash.GetSize()) / 2);
        wxStaticBitmap* imagem = splash.getImagem();
        EXPECT_NE(imagem, nullptr);
        if (imagem != nullptr) {
            wxImage pixels = imagem->GetBitmap().ConvertToImage();
            EXPECT_EQ(pixels.GetSize(), wxSize(250, 250));
            // A drawn picture, not one colour.
            bool variado = false;
            for (int y = 0; y < 250 && !variado; y += 5)
                for (int x = 0; x < 250 && !variado; x += 5)
                    variado = pixels.GetRed(x, y) != pixels.GetRed(0, 0) ||
                              pixels.GetBlue(x, y) != pixels.GetBlue(0, 0);
            EXPECT_TRUE(variado);
        }
        return static_cast<int>(wxID_OK);
    });
    comando(ID_MENU_SOBRE);
    EXPECT_EQ(mostrados, 1);
}

// A picture and a close box, no button: Escape closes it as the close box does.
TEST_F(FormulariosTest, EscapeClosesTheAboutBox)
{
    ASSERT_NE(iniciar({}), nullptr);
    int resposta = 0;
    instalarGanchoModal([&](wxDialog& formulario) {
        formulario.CallAfter([&formulario] {
            wxKeyEvent escape(wxEVT_CHAR_HOOK);
            escape.m_keyCode = WXK_ESCAPE;
            escape.SetEventObject(&formulario);
            formulario.GetEventHandler()->ProcessEvent(escape);
            if (formulario.IsModal())
                formulario.EndModal(wxID_ABORT); // left waiting for a click
        });
        resposta = formulario.ShowModal();
        return resposta;
    });
    comando(ID_MENU_SOBRE);
    EXPECT_EQ(resposta, wxID_CANCEL);
}

}
