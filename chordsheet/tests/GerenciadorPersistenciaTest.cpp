// Sheet files: bytes on disk, line ends, encodings and failures.

#include <sys/resource.h>
#include <unistd.h>

#include <csignal>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>

#include <gtest/gtest.h>

#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/GerenciadorPersistencia.h"
#include "chordsheet/tests/LinguaTeste.h"

namespace {

using namespace lyrabook;
namespace fs = std::filesystem;

class GerenciadorPersistenciaTest : public ::testing::Test {
protected:
    GerenciadorPersistenciaTest()
        : pasta(fs::temp_directory_path() / ("lyrabook-" + std::to_string(std::random_device()()))),
          textos(lyrabook_teste::linguaInglesa()), lingua(textos)
    {
        fs::create_directories(pasta);
    }
    ~GerenciadorPersistenciaTest() override { fs::remove_all(pasta); }

    std::string arquivo(const std::string& nome) const { return (pasta / nome).string(); }

    void escreverBytes(const std::string& caminho, const std::string& bytes) const
    {
        std::ofstream(caminho, std::ios::binary) << bytes;
    }

    std::string lerBytes(const std::string& caminho) const
    {
        std::ifstream entrada(caminho, std::ios::binary);
        return std::string((std::istreambuf_iterator<char>(entrada)), std::istreambuf_iterator<char>());
    }

    int arquivosNaPasta() const
    {
        int quantidade = 0;
        for ([[maybe_unused]] const auto& entrada : fs::directory_iterator(pasta))
            ++quantidade;
        return quantidade;
    }

    // The message of the DException that f raises, or "(none)".
    template <class F>
    std::string mensagemDe(F f)
    {
        try {
            f();
        } catch (const DException& erro) {
            EXPECT_TRUE(erro.getRastro().empty());
            return erro.getMensagem();
        }
        return "(none)";
    }

    GerenciadorPersistencia& persistencia = *GerenciadorPersistencia::getInstancia();
    fs::path pasta;
    TabelaTextos textos;
    FonteTextosInstalada lingua;
};

TEST_F(GerenciadorPersistenciaTest, SavedLineBreaksReadBackAsCarriageReturnLineFeed)
{
    std::string caminho = arquivo("folha.txt");
    persistencia.salvar(caminho, "A\r\nB");
    EXPECT_EQ(lerBytes(caminho), "A\r\r\nB");
    EXPECT_EQ(persistencia.carregar(caminho), "A\r\nB");
}

TEST_F(GerenciadorPersistenciaTest, LineEndsOfFilesMadeElsewhere)
{
    struct Caso {
        std::string bytes;
        std::string texto;
    } casos[] = {
        {"A\nB\n", "A\r\nB\r\n"},
        {"\nA\n", "\r\nA\r\n"},
        {"A\r\nB", "A\r\nB"},
        {"A\r\r\nB", "A\r\nB"},
        {"A\rB", "A\rB"},
        {"", ""},
        {std::string("AB\x1A" "CD\n", 6), "AB"},
        {std::string("\x1A" "CD", 3), ""},
    };
    std::string caminho = arquivo("outro.txt");
    for (const Caso& caso : casos) {
        escreverBytes(caminho, caso.bytes);
        EXPECT_EQ(persistencia.carregar(caminho), caso.texto) << caso.bytes;
    }
}

TEST_F(GerenciadorPersistenciaTest, Utf8TextRoundTrips)
{
    std::string texto = "Am          C\r\nCora\xC3\xA7\xC3\xA3o partido\r\nD\xC2\xBA  G7(9)\r\n";
    std::string caminho = arquivo("utf8.txt");
    persistencia.salvar(caminho, texto);
    EXPECT_EQ(persistencia.carregar(caminho), texto);
    // Saving over it replaces it whole and leaves no temporary file beside it.
    persistencia.salvar(caminho, "C");
    EXPECT_EQ(lerBytes(caminho), "C");
    EXPECT_EQ(arquivosNaPasta(), 1);
}

TEST_F(GerenciadorPersistenciaTest, ReplacingKeepsTheLinkAndTheAccessRights)
{
    std::string caminho = arquivo("privada.txt");
    escreverBytes(caminho, "old");
    fs::permissions(caminho, fs::perms::owner_read | fs::perms::owner_write);
    std::string ligacao = arquivo("ligacao.txt");
    fs::create_symlink(caminho, ligacao);

    persistencia.salvar(ligacao, "new");
    EXPECT_TRUE(fs::is_symlink(ligacao));
    EXPECT_EQ(lerBytes(caminho), "new");
    EXPECT_EQ(fs::status(caminho).permissions(), fs::perms::owner_read | fs::perms::owner_write);
    EXPECT_EQ(arquivosNaPasta(), 2);
}

TEST_F(GerenciadorPersistenciaTest, Windows1252FilesAreConverted)
{
    std::string caminho = arquivo("antigo.txt");
    escreverBytes(caminho, "Cora\xE7\xE3o \x80 \x93x\x94\nA\x81");
    EXPECT_EQ(persistencia.carregar(caminho),
              "Cora\xC3\xA7\xC3\xA3o \xE2\x82\xAC \xE2\x80\x9Cx\xE2\x80\x9D\r\nA\xC2\x81");
}

TEST_F(GerenciadorPersistenciaTest, EmptyTextLeavesAnEmptyFile)
{
    std::string caminho = arquivo("vazio.txt");
    persistencia.salvar(caminho, "");
    ASSERT_TRUE(fs::exists(caminho));
    EXPECT_EQ(fs::file_size(caminho), 0u);
    escreverBytes(caminho, "old text");
    persistencia.salvar(caminho, "");
    EXPECT_EQ(fs::file_size(caminho), 0u);
}

TEST_F(GerenciadorPersistenciaTest, FilesThatCannotBeReadOrWritten)
{
    std::string negada = "Permission denied";
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(arquivo("missing.txt")); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(pasta.string()); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(""); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar(pasta.string(), "x"); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar(arquivo("missing/a.txt"), "x"); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar("", "x"); }), negada);
    EXPECT_EQ(arquivosNaPasta(), 0);
}

TEST_F(GerenciadorPersistenciaTest, FileWithoutAccessRights)
{
    if (geteuid() == 0)
        GTEST_SKIP() << "access rights do not bind the superuser";
    std::string caminho = arquivo("fechada.txt");
    escreverBytes(caminho, "secret");
    fs::permissions(caminho, fs::perms::none);
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(caminho); }), "Permission denied");
    // Not writable either: it is not replaced behind its owner's back.
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar(caminho, "x"); }), "Permission denied");
    fs::permissions(caminho, fs::perms::owner_read);
    EXPECT_EQ(lerBytes(caminho), "secret");
}

TEST_F(GerenciadorPersistenciaTest, AWriteThatFailsPartWayKeepsTheEarlierFile)
{
    std::string caminho = arquivo("folha.txt");
    escreverBytes(caminho, "old sheet");
    // A file-size limit makes the write fail as a full disk would (one test per process).
    std::signal(SIGXFSZ, SIG_IGN);
    rlimit anterior{};
    getrlimit(RLIMIT_FSIZE, &anterior);
    rlimit limite = anterior;
    limite.rlim_cur = 1024;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &limite), 0);
    std::string mensagem =
        mensagemDe([&] { persistencia.salvar(caminho, std::string(100000, 'x')); });
    setrlimit(RLIMIT_FSIZE, &anterior);
    EXPECT_EQ(mensagem, "Not enough space");
    EXPECT_EQ(lerBytes(caminho), "old sheet");
    EXPECT_EQ(arquivosNaPasta(), 1);
}

TEST(CodificacaoTest, Utf8Validity)
{
    struct Caso {
        std::string bytes;
        bool valido;
    } casos[] = {
        {"", true},
        {"abc", true},
        {"\xC3\xA7", true},
        {"\xE2\x82\xAC", true},
        {"\xF0\x9F\x8E\xB8", true},
        {"\xC3", false},
        {"\xE7\xE3o", false},
        {"\xC0\xAF", false},
        {"\xED\xA0\x80", false},
        {"\xF4\x90\x80\x80", false},
        {"\x80", false},
    };
    for (const Caso& caso : casos)
        EXPECT_EQ(isUtf8Valido(caso.bytes), caso.valido) << caso.bytes;
}

TEST(CodificacaoTest, CharactersAreNeverCut)
{
    EXPECT_EQ(primeirosCaracteres("a\xC3\xA7\xE2\x82\xAC" "b", 3), "a\xC3\xA7\xE2\x82\xAC");
    EXPECT_EQ(primeirosCaracteres("ab", 16), "ab");
    EXPECT_EQ(primeirosCaracteres("\xC3\xA7", 0), "");
}

}
