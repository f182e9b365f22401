// The main form's file commands: New, Open, Save, Save As, Close and the command-line open,
// with their questions, hand-off files and the failures of reading and writing.

#include <algorithm>
#include <deque>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include "chordsheet/app/ArquivoCifra.h"
#include "chordsheet/app/TelaCifra.h"
#include "chordsheet/core/GerenciadorPersistencia.h"
#include "chordsheet/tests/ArquivoTeste.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace {

using namespace lyrabook;
namespace fs = std::filesystem;

// Records what the commands show and answers from queues (Yes when the queue is empty). Its
// text area stops at a zero byte, as the real one does.
class TelaFalsa : public TelaCifra {
public:
    std::string texto;
    std::string titulo;
    std::vector<std::string> perguntas;
    std::vector<std::string> mensagens;
    std::deque<Resposta> respostas;
    std::deque<std::optional<std::string>> arquivosAbrir;
    std::deque<std::optional<std::string>> arquivosSalvar;
    int dialogosSalvar = 0;
    std::size_t linhasEncurtadas = 0;

    std::string getTexto() const override { return texto; }
    bool setTexto(const std::string& novo) override
    {
        texto = novo.substr(0, novo.find('\0'));
        return texto == novo;
    }
    std::size_t getLinhasEncurtadas() const override { return linhasEncurtadas; }
    void setTitulo(const std::string& novo) override { titulo = novo; }
    Resposta perguntar(const std::string& pergunta, bool) override
    {
        perguntas.push_back(pergunta);
        if (respostas.empty())
            return Resposta::Sim;
        Resposta resposta = respostas.front();
        respostas.pop_front();
        return resposta;
    }
    void mostrarMensagem(const std::string& mensagem) override { mensagens.push_back(mensagem); }
    std::optional<std::string> escolherArquivoParaAbrir() override { return proximo(arquivosAbrir); }
    std::optional<std::string> escolherArquivoParaSalvar() override
    {
        ++dialogosSalvar;
        return proximo(arquivosSalvar);
    }

private:
    static std::optional<std::string> proximo(std::deque<std::optional<std::string>>& fila)
    {
        if (fila.empty())
            return std::nullopt;
        auto valor = fila.front();
        fila.pop_front();
        return valor;
    }
};

class ArquivoCifraTest : public ::testing::Test {
protected:
    ArquivoCifraTest()
    {
        textos.definir("geral", "semTitulo", "Untitled");
        textos.definir("fmPrincipal", "titulo", "Lyrabook");
        textos.definir("geral", "msgSalvarAlter", "Save the changes?");
        textos.definir("geral", "msgSalvarMusica", "Save the sheet?");
        textos.definir("geral", "arquivoExiste", "Replace it?");
        textos.definir("geral", "arquivoInvalido", "Invalid file");
        textos.definir("geral", "arquivoMuitoGrande", "Too large");
        textos.definir("geral", "textoNaoExibido", "Not all shown");
        textos.definir("geral", "textoMaiorQueLimite", "Saved, too long to open");
        arquivo.iniciar();
    }

    // A sheet file in the test folder.
    std::string criar(const std::string& nome, const std::string& conteudo)
    {
        std::string caminho = pasta.caminho(nome);
        std::ofstream(caminho, std::ios::binary) << conteudo;
        return caminho;
    }

    lyrabook::TabelaTextos textos = lyrabook_teste::linguaInglesa();
    lyrabook::FonteTextosInstalada lingua{textos};
    lyrabook_teste::ArquivoTeste pasta{"", "vazio"};
    TelaFalsa tela;
    ArquivoCifra arquivo{tela};
};

TEST(ArquivoTemporarioTest, HandOffNames)
{
    const struct {
        const char* caminho;
        bool temporario;
    } casos[] = {
        {"/tmp/~VELORIN1A2B.TMP", true},
        {"/tmp/~velorinx.tmp", true},
        {"~VELORIN.TMP", true},
        {"/tmp/~VELORI.TMP", false},
        {"/tmp/~VELORIN1.TXT", false},
        {"/tmp/~VELORIN1.TMP.txt", false},
        {"/~VELORIN/sheet.TMP", false},
        {"", false},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(isArquivoTemporario(caso.caminho), caso.temporario) << caso.caminho;
}

TEST_F(ArquivoCifraTest, UntitledTitleAndOpeningASheet)
{
    EXPECT_EQ(tela.titulo, "Untitled - Lyrabook");
    const std::string caminho = criar("song.txt", "Am   G\r\nEu canto\r\n");
    tela.arquivosAbrir.push_back(caminho);
    EXPECT_TRUE(arquivo.abrir());
    EXPECT_EQ(tela.texto, "Am   G\r\nEu canto\r\n");
    EXPECT_EQ(tela.titulo, "song.txt - Lyrabook");
    EXPECT_FALSE(arquivo.isModificado());
    EXPECT_TRUE(tela.perguntas.empty()) << "an unchanged sheet asks nothing";
}

TEST_F(ArquivoCifraTest, SaveAsNamesTheFileAndAsksBeforeReplacing)
{
    const struct {
        const char* escolhido;
        const char* gravado;
    } casos[] = {{"song", "song.txt"}, {"song.TXT", "song.TXT"}, {"song.tab", "song.tab.txt"}};
    for (const auto& caso : casos) {
        tela.texto = caso.escolhido;
        tela.arquivosSalvar.push_back(pasta.caminho(caso.escolhido));
        EXPECT_TRUE(arquivo.salvarComo());
        EXPECT_EQ(arquivo.getNomeArquivo(), pasta.caminho(caso.gravado));
        EXPECT_EQ(lyrabook_teste::lerArquivo(pasta.caminho(caso.gravado)), caso.escolhido);
    }
    EXPECT_TRUE(tela.perguntas.empty());

    // Declining to replace keeps the file and the name the sheet had.
    tela.texto = "other";
    tela.arquivosSalvar.push_back(pasta.caminho("song"));
    tela.respostas.push_back(Resposta::Nao);
    EXPECT_FALSE(arquivo.salvarComo());
    EXPECT_EQ(tela.perguntas, std::vector<std::string>{"Replace it?"});
    EXPECT_EQ(lyrabook_teste::lerArquivo(pasta.caminho("song.txt")), "song");
    EXPECT_EQ(arquivo.getNomeArquivo(), pasta.caminho("song.tab.txt"));
}

TEST_F(ArquivoCifraTest, SaveAsksAndWritesOverTheSameFile)
{
    tela.arquivosAbrir.push_back(criar("song.txt", "old"));
    ASSERT_TRUE(arquivo.abrir());
    tela.texto = "new";
    arquivo.marcarModificado();
    tela.respostas = {Resposta::Nao};
    EXPECT_FALSE(arquivo.salvar());
    EXPECT_EQ(lyrabook_teste::lerArquivo(pasta.caminho("song.txt")), "old");
    EXPECT_TRUE(arquivo.isModificado());
    EXPECT_TRUE(arquivo.salvar());
    EXPECT_EQ(lyrabook_teste::lerArquivo(pasta.caminho("song.txt")), "new");
    EXPECT_FALSE(arquivo.isModificado());
    EXPECT_EQ(tela.dialogosSalvar, 0);
}

TEST_F(ArquivoCifraTest, AFailedWriteKeepsTheSheet)
{
    // "Yes, save" whose write fails: the message is shown, and New does not throw the text away.
    tela.texto = "precious";
    arquivo.marcarModificado();
    tela.respostas = {Resposta::Sim};
    tela.arquivosSalvar.push_back(pasta.caminho("missing-folder/song.txt"));
    EXPECT_FALSE(arquivo.novo());
    EXPECT_EQ(tela.texto, "precious");
    EXPECT_TRUE(arquivo.isModificado());
    EXPECT_EQ(tela.titulo, "Untitled - Lyrabook");
    ASSERT_EQ(tela.mensagens.size(), 1u);
    EXPECT_EQ(tela.mensagens[0], "Permission denied");
    EXPECT_EQ(arquivo.getNomeArquivo(), "");

    // Closing after the same failure keeps the program open.
    tela.respostas = {Resposta::Sim};
    tela.arquivosSalvar.push_back(pasta.caminho("missing-folder/song.txt"));
    EXPECT_FALSE(arquivo.fechar());
}

// "Yes, save" keeps the sheet until it is on disk: whatever keeps the save from writing it
// stops New, Open and Close as Cancel would. (It used to go on after a cancelled save dialog,
// as No does, and the text was lost.)
TEST_F(ArquivoCifraTest, YesToSavingStopsTheCommandWhenTheSheetWasNotWritten)
{
    const std::string existente = criar("existing.txt", "on disk");
    const std::string titulada = criar("titled.txt", "titled");
    const std::string outra = criar("other.txt", "other");
    const struct {
        const char* nome;
        bool titulada;
        std::deque<Resposta> respostas;
        std::optional<std::string> salvarEm;
    } casos[] = {
        {"save dialog cancelled", false, {Resposta::Sim}, std::nullopt},
        {"No to replacing", false, {Resposta::Sim, Resposta::Nao}, existente},
        {"No to saving the sheet", true, {Resposta::Sim, Resposta::Nao}, std::nullopt},
        {"the write failed", false, {Resposta::Sim}, pasta.caminho("missing-folder/song.txt")},
    };
    const struct {
        const char* nome;
        bool (ArquivoCifra::*executar)();
    } comandos[] = {{"New", &ArquivoCifra::novo}, {"Open", &ArquivoCifra::abrir}, {"Close", &ArquivoCifra::fechar}};
    for (const auto& caso : casos) {
        for (const auto& comando : comandos) {
            SCOPED_TRACE(std::string(comando.nome) + ", " + caso.nome);
            TelaFalsa tela;
            ArquivoCifra arquivo(tela);
            if (caso.titulada) {
                tela.arquivosAbrir.push_back(titulada);
                ASSERT_TRUE(arquivo.abrir());
            }
            tela.texto = "unsaved";
            arquivo.marcarModificado();
            tela.respostas = caso.respostas;
            tela.arquivosSalvar = {caso.salvarEm};
            tela.arquivosAbrir = {outra};
            EXPECT_FALSE((arquivo.*comando.executar)());
            EXPECT_EQ(tela.texto, "unsaved");
            EXPECT_TRUE(arquivo.isModificado());
            EXPECT_EQ(tela.arquivosAbrir.size(), 1u) << "Open stops before its dialog";
            EXPECT_TRUE(tela.respostas.empty());
            EXPECT_EQ(lyrabook_teste::lerArquivo(existente), "on disk");
            EXPECT_EQ(lyrabook_teste::lerArquivo(titulada), "titled");
        }
    }
}

TEST_F(ArquivoCifraTest, SaveChangesQuestionAnswers)
{
    const struct {
        Resposta resposta;
        bool segue;
        bool gravado;
    } casos[] = {{Resposta::Cancelar, false, false}, {Resposta::Nao, true, false},
                 {Resposta::Sim, true, true}};
    for (const auto& caso : casos) {
        const std::string caminho = pasta.caminho("changed.txt");
        fs::remove(caminho);
        tela.texto = "changed";
        arquivo.marcarModificado();
        tela.perguntas.clear();
        tela.respostas = {caso.resposta};
        tela.arquivosSalvar = {caminho};
        EXPECT_EQ(arquivo.fechar(), caso.segue);
        EXPECT_EQ(tela.perguntas, std::vector<std::string>{"Save the changes?"});
        EXPECT_EQ(fs::exists(caminho), caso.gravado);
        if (arquivo.isModificado())
            continue;
        ASSERT_TRUE(arquivo.novo());
    }
}

TEST_F(ArquivoCifraTest, AFailedOpenChangesNothing)
{
    tela.arquivosAbrir.push_back(criar("first.txt", "first"));
    ASSERT_TRUE(arquivo.abrir());
    tela.arquivosAbrir.push_back(pasta.caminho("missing.txt"));
    EXPECT_FALSE(arquivo.abrir());
    EXPECT_EQ(tela.mensagens, std::vector<std::string>{"Permission denied"})
        << "a DException shows its own message";
    EXPECT_EQ(tela.texto, "first");
    EXPECT_EQ(tela.titulo, "first.txt - Lyrabook");
    EXPECT_EQ(arquivo.getNomeArquivo(), pasta.caminho("first.txt"));

    // The command-line open shows only the general message, and a quoted path is no path.
    ArquivoCifra outro(tela);
    tela.mensagens.clear();
    outro.abrirArquivoInicial("\"" + pasta.caminho("first.txt") + "\"");
    EXPECT_EQ(tela.mensagens, std::vector<std::string>{"Invalid file"});
    EXPECT_EQ(outro.getNomeArquivo(), "");
}

// A pipe or a folder chosen in the Open dialog or named on the command line is refused with
// what it is, at once: the dialog's open said "permission denied", the command line "not a valid
// chord sheet". The sheet that was open stays.
TEST_F(ArquivoCifraTest, APipeOrAFolderIsSaidToBeNoSheetFromTheMenuAndTheCommandLine)
{
    textos.definir("geral", "arquivoEhPipe", "A pipe");
    textos.definir("geral", "arquivoEhPasta", "A folder");
    const std::string cano = pasta.caminho("sheet.txt");
    ASSERT_EQ(mkfifo(cano.c_str(), 0600), 0);
    const std::string primeiro = criar("first.txt", "first");
    const struct {
        std::string caminho;
        const char* mensagem;
    } casos[] = {{cano, "A pipe"}, {pasta.caminho(""), "A folder"}};
    alarm(30); // ends the test's process only when an open waits
    for (const auto& caso : casos) {
        TelaFalsa tela;
        ArquivoCifra menu(tela);
        tela.arquivosAbrir = {primeiro, caso.caminho};
        ASSERT_TRUE(menu.abrir());
        EXPECT_FALSE(menu.abrir());
        EXPECT_EQ(tela.mensagens, std::vector<std::string>{caso.mensagem}) << caso.caminho;
        EXPECT_EQ(tela.texto, "first");
        EXPECT_EQ(tela.titulo, "first.txt - Lyrabook");

        tela.mensagens.clear();
        ArquivoCifra linhaDeComando(tela);
        linhaDeComando.iniciar();
        linhaDeComando.abrirArquivoInicial(caso.caminho);
        EXPECT_EQ(tela.mensagens, std::vector<std::string>{caso.mensagem}) << caso.caminho;
        EXPECT_EQ(tela.titulo, "Untitled - Lyrabook");
        EXPECT_EQ(linhaDeComando.getNomeArquivo(), "");
    }
    alarm(0);
}

TEST_F(ArquivoCifraTest, HandOffFileIsNeverWrittenAndGoesWithTheSheet)
{
    const std::string temporario = criar("~VELORIN1A2B.TMP", "Am\r\nla\r\n");
    arquivo.abrirArquivoInicial(temporario);
    EXPECT_EQ(tela.texto, "Am\r\nla\r\n");
    EXPECT_EQ(tela.titulo, "~VELORIN1A2B.TMP - Lyrabook");

    // Save turns into Save As; cancelling it leaves the hand-off file as it was.
    tela.texto = "edited";
    arquivo.marcarModificado();
    EXPECT_FALSE(arquivo.salvar());
    EXPECT_EQ(tela.dialogosSalvar, 1);
    EXPECT_TRUE(tela.perguntas.empty());
    EXPECT_EQ(lyrabook_teste::lerArquivo(temporario), "Am\r\nla\r\n");

    // Reopening the same file, even by another name of it, keeps it; closing deletes it.
    tela.respostas = {Resposta::Nao};
    tela.arquivosAbrir.push_back(pasta.caminho("./~VELORIN1A2B.TMP"));
    EXPECT_TRUE(arquivo.abrir());
    EXPECT_TRUE(fs::exists(temporario));
    EXPECT_TRUE(arquivo.fechar());
    EXPECT_FALSE(fs::exists(temporario));
}

TEST_F(ArquivoCifraTest, HandOffFileStaysUntilTheNextSheetHasLoaded)
{
    const std::string temporario = criar("~velorin9.tmp", "G");
    arquivo.abrirArquivoInicial(temporario);
    tela.arquivosAbrir.push_back(pasta.caminho("missing.txt"));
    EXPECT_FALSE(arquivo.abrir());
    EXPECT_TRUE(fs::exists(temporario)) << "a failed open must not cost the hand-off file";
    tela.arquivosAbrir.push_back(criar("next.txt", "C"));
    EXPECT_TRUE(arquivo.abrir());
    EXPECT_FALSE(fs::exists(temporario));

    // New deletes a hand-off file too; after Save As it is no longer the sheet's file.
    const std::string segundo = criar("~VELORIN2.TMP", "D");
    arquivo.abrirArquivoInicial(segundo);
    tela.arquivosSalvar.push_back(pasta.caminho("notes"));
    EXPECT_TRUE(arquivo.salvarComo());
    EXPECT_EQ(tela.titulo, "notes.txt - Lyrabook");
    EXPECT_TRUE(arquivo.fechar());
    EXPECT_TRUE(fs::exists(segundo));
    const std::string terceiro = criar("~VELORIN3.TMP", "E");
    arquivo.abrirArquivoInicial(terceiro);
    EXPECT_TRUE(arquivo.novo());
    EXPECT_FALSE(fs::exists(terceiro));
    EXPECT_EQ(tela.titulo, "Untitled - Lyrabook");
}

// A file the text area cannot hold whole opens as an untitled sheet with a message, so that
// Save asks for a name instead of writing over the file what little the text area kept.
TEST_F(ArquivoCifraTest, AFileTheTextAreaCannotHoldOpensUntitled)
{
    const std::string bytes("Am\r\nla\0la\r\n", 11);
    const std::string caminho = criar("nul.txt", bytes);
    tela.arquivosAbrir.push_back(caminho);
    EXPECT_TRUE(arquivo.abrir());
    EXPECT_EQ(tela.texto, "Am\r\nla");
    EXPECT_EQ(tela.mensagens, std::vector<std::string>{"Not all shown"});
    EXPECT_EQ(tela.titulo, "Untitled - Lyrabook");
    EXPECT_EQ(arquivo.getNomeArquivo(), "");
    EXPECT_FALSE(arquivo.isModificado());

    arquivo.marcarModificado();
    EXPECT_FALSE(arquivo.salvar()); // Save As, its dialog cancelled
    EXPECT_EQ(tela.dialogosSalvar, 1);
    EXPECT_TRUE(tela.perguntas.empty());
    EXPECT_EQ(lyrabook_teste::lerArquivo(caminho), bytes);
}

// A hand-off file that the command line does not make the sheet's file goes at once: nothing
// else would ever delete it. Any other file stays.
TEST_F(ArquivoCifraTest, HandOffFileThatFailsToOpenIsDeleted)
{
    const std::string grande(TamanhoMaximoCifra + 1, 'x');
    const struct {
        const char* nome;
        std::string bytes;
        bool fica;
        std::vector<std::string> mensagens;
    } casos[] = {
        {"~VELORIN1.TMP", grande, false, {"Too large"}},
        {"~VELORIN2.TMP", std::string("G\0", 2), false, {"Not all shown"}},
        {"big.txt", grande, true, {"Too large"}},
        {"~VELORIN3.TMP", "G", true, {}},
    };
    for (const auto& caso : casos) {
        TelaFalsa tela;
        ArquivoCifra arquivo(tela);
        const std::string caminho = criar(caso.nome, caso.bytes);
        arquivo.abrirArquivoInicial(caminho);
        EXPECT_EQ(fs::exists(caminho), caso.fica) << caso.nome;
        EXPECT_EQ(tela.mensagens, caso.mensagens) << caso.nome;
    }
}

// A sheet near the limit of LF lines (as other editors write it), opened, changed by a letter and
// saved, opens again, from the menu and from the command line: its line breaks take one CR LF
// each on disk (they took CR CR LF, and the file grew past 2 MB), and the limit counts the text,
// not the file's bytes.
TEST_F(ArquivoCifraTest, ASheetOpenedAndSavedOpensAgain)
{
    std::string lf;
    while (lf.size() < 2050000 - 46)
        lf += "C           G           Am          F\nHere comes the sun, and I say it's all right\n";
    lf.resize(2050000, 'x');
    const std::string caminho = criar("near-limit.txt", lf);
    tela.arquivosAbrir.push_back(caminho);
    ASSERT_TRUE(arquivo.abrir());
    ASSERT_TRUE(tela.mensagens.empty());
    const std::size_t linhas = static_cast<std::size_t>(std::count(lf.begin(), lf.end(), '\n'));
    ASSERT_EQ(tela.texto.size(), lf.size() + linhas) << "CR LF in memory";

    tela.texto[0] = 'D';
    arquivo.marcarModificado();
    ASSERT_TRUE(arquivo.salvar());
    EXPECT_TRUE(tela.mensagens.empty()) << "nothing to say about its length";
    EXPECT_EQ(fs::file_size(caminho), lf.size() + linhas);
    const std::string salvo = tela.texto;

    tela.texto.clear();
    tela.arquivosAbrir.push_back(caminho);
    ASSERT_TRUE(arquivo.abrir());
    EXPECT_TRUE(tela.mensagens.empty());
    EXPECT_TRUE(tela.texto == salvo);

    TelaFalsa outraTela;
    ArquivoCifra linhaDeComando(outraTela);
    linhaDeComando.abrirArquivoInicial(caminho);
    EXPECT_TRUE(outraTela.mensagens.empty());
    EXPECT_TRUE(outraTela.texto == salvo);
    EXPECT_EQ(linhaDeComando.getNomeArquivo(), caminho);
}

// A sheet typed or pasted past the limit is written whole all the same, and the user is told
// that the program will not open it again as it stands.
TEST_F(ArquivoCifraTest, ASheetGrownPastTheLimitIsSavedWholeWithAWord)
{
    const std::string caminho = pasta.caminho("long.txt");
    const struct {
        std::string texto;
        std::vector<std::string> mensagens;
    } casos[] = {
        {std::string(TamanhoMaximoCifra, 'x'), {}},
        {std::string(TamanhoMaximoCifra - 1, 'x') + "\r\n", {}},
        {std::string(TamanhoMaximoCifra, 'x') + "\r\n", {"Saved, too long to open"}},
        {std::string(TamanhoMaximoCifra + 1, 'x'), {"Saved, too long to open"}},
    };
    for (const auto& caso : casos) {
        TelaFalsa tela;
        ArquivoCifra arquivo(tela);
        tela.texto = caso.texto;
        arquivo.marcarModificado();
        tela.arquivosSalvar.push_back(caminho);
        EXPECT_TRUE(arquivo.salvarComo());
        EXPECT_EQ(tela.mensagens, caso.mensagens) << caso.texto.size();
        EXPECT_EQ(fs::file_size(caminho), caso.texto.size());
        EXPECT_FALSE(arquivo.isModificado());
        EXPECT_EQ(arquivo.getNomeArquivo(), caminho);
    }
}

}
