// Sheet files: bytes on disk, line ends, encodings and failures.

#include <sys/resource.h>
#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/un.h>
#include <sys/wait.h>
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
        textos.definir("geral", "arquivoMuitoGrande", "Too large");
        textos.definir("geral", "arquivoEhPasta", "A folder");
        textos.definir("geral", "arquivoEhPipe", "A pipe");
        textos.definir("geral", "arquivoEhDispositivo", "A device");
        textos.definir("geral", "arquivoEspecial", "A special file");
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

    // How the load of the path fails for a user whom access rights bind (the superuser reads
    // from a child process that has become "nobody"): "refused: " and the message of an
    // ArquivoRecusadoException, the message of another DException, or "(none)".
    std::string recusaSemPrivilegios(const std::string& caminho)
    {
        int canal[2];
        if (pipe(canal) != 0)
            return "(no pipe)";
        const pid_t filho = fork();
        if (filho == 0) {
            close(canal[0]);
            std::string resultado = "(none)";
            if (geteuid() != 0 || (setgid(65534) == 0 && setuid(65534) == 0)) {
                try {
                    persistencia.carregar(caminho);
                } catch (const ArquivoRecusadoException& erro) {
                    resultado = "refused: " + erro.getMensagem();
                } catch (const DException& erro) {
                    resultado = erro.getMensagem();
                }
            } else {
                resultado = "(could not become nobody)";
            }
            [[maybe_unused]] ssize_t escritos = write(canal[1], resultado.data(), resultado.size());
            _exit(0);
        }
        close(canal[1]);
        std::string resultado;
        char bloco[256];
        for (ssize_t lidos; (lidos = read(canal[0], bloco, sizeof bloco)) > 0;)
            resultado.append(bloco, static_cast<std::size_t>(lidos));
        close(canal[0]);
        waitpid(filho, nullptr, 0);
        return resultado;
    }

    GerenciadorPersistencia& persistencia = *GerenciadorPersistencia::getInstancia();
    fs::path pasta;
    TabelaTextos textos;
    FonteTextosInstalada lingua;
};

// Every line break is stored as CR LF, as other text editors read it (CR CR LF showed them an
// empty line after every line), and reads back as it was.
TEST_F(GerenciadorPersistenciaTest, EveryLineBreakIsWrittenAsCarriageReturnLineFeed)
{
    struct Caso {
        std::string texto;
        std::string bytes;
        std::string lido;
    } casos[] = {
        {"A\r\nB", "A\r\nB", "A\r\nB"},
        {"Am   G\r\nEu canto\r\n", "Am   G\r\nEu canto\r\n", "Am   G\r\nEu canto\r\n"},
        {"\r\n\r\nA\r\n\r\n", "\r\n\r\nA\r\n\r\n", "\r\n\r\nA\r\n\r\n"},
        {"A\nB\n", "A\r\nB\r\n", "A\r\nB\r\n"},
        {"Cora\xC3\xA7\xC3\xA3o\r\nG", "Cora\xC3\xA7\xC3\xA3o\r\nG", "Cora\xC3\xA7\xC3\xA3o\r\nG"},
        {"A\rB", "A\rB", "A\rB"},
        {"", "", ""},
    };
    const std::string caminho = arquivo("folha.txt");
    for (const Caso& caso : casos) {
        persistencia.salvar(caminho, caso.texto);
        EXPECT_EQ(lerBytes(caminho), caso.bytes) << caso.texto;
        EXPECT_EQ(persistencia.carregar(caminho), caso.lido) << caso.texto;
    }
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

// What some editors save as "Unicode": UTF-16 with a byte-order mark, in either byte order.
TEST_F(GerenciadorPersistenciaTest, Utf16FilesAreReadAndSavedAsUtf8)
{
    // "Cora\u00e7\u00e3o" LF "G \U0001D11E" (a clef, two UTF-16 units), in both byte orders.
    const std::string little("\xFF\xFE" "C\0o\0r\0a\0\xE7\0\xE3\0o\0\n\0G\0 \0\x34\xD8\x1E\xDD", 26);
    const std::string big("\xFE\xFF" "\0C\0o\0r\0a\0\xE7\0\xE3\0o\0\n\0G\0 \xD8\x34\xDD\x1E", 26);
    const std::string texto = "Cora\xC3\xA7\xC3\xA3o\r\nG \xF0\x9D\x84\x9E";
    const std::string caminho = arquivo("unicode.txt");
    for (const std::string& bytes : {little, big}) {
        escreverBytes(caminho, bytes);
        EXPECT_EQ(persistencia.carregar(caminho), texto);
    }
    persistencia.salvar(caminho, texto);
    EXPECT_EQ(lerBytes(caminho), "Cora\xC3\xA7\xC3\xA3o\r\nG \xF0\x9D\x84\x9E");
    EXPECT_EQ(persistencia.carregar(caminho), texto);
}

// What Windows editors save as UTF-8 begins with a byte-order mark. It is no character of the
// sheet: kept, it stuck to the first line's first chord ("\uFEFFG  D  Em" read as lyrics and
// never moved with the key).
TEST_F(GerenciadorPersistenciaTest, Utf8ByteOrderMarkIsNoPartOfTheText)
{
    struct Caso {
        std::string bytes;
        std::string texto;
    } casos[] = {
        {"\xEF\xBB\xBFG  D  Em\r\nCora\xC3\xA7\xC3\xA3o", "G  D  Em\r\nCora\xC3\xA7\xC3\xA3o"},
        {"\xEF\xBB\xBF", ""},
        {"\xEF\xBB\xBF\xEF\xBB\xBF" "A", "\xEF\xBB\xBF" "A"}, // only the first is the mark
        {"\xEF\xBB\xBF" "Cora\xE7\xE3o", "Cora\xC3\xA7\xC3\xA3o"},  // Windows-1252 after it
        {"A\xEF\xBB\xBF", "A\xEF\xBB\xBF"},
    };
    const std::string caminho = arquivo("notepad.txt");
    for (const Caso& caso : casos) {
        escreverBytes(caminho, caso.bytes);
        EXPECT_EQ(persistencia.carregar(caminho), caso.texto) << caso.bytes;
    }
}

TEST_F(GerenciadorPersistenciaTest, DamagedUtf16LosesOnlyTheDamagedCharacters)
{
    struct Caso {
        std::string bytes;
        std::string texto;
    } casos[] = {
        {std::string("\xFF\xFE" "A\0\x00\xD8" "B\0", 8), "A\xEF\xBF\xBD" "B"},   // a high surrogate alone
        {std::string("\xFF\xFE" "\x00\xDC" "A\0", 6), "\xEF\xBF\xBD" "A"},       // a low one alone
        {std::string("\xFF\xFE" "A\0B", 5), "A\xEF\xBF\xBD"},                      // an odd last byte
        {std::string("\xFF\xFE" "A\0\x1A\0B\0", 8), "A"},                           // Ctrl-Z ends it
        {std::string("\xFF\xFE" "\x1A\x04", 4), "\xD0\x9A"},                        // not where a byte is 26
        {std::string("\xFF\xFE", 2), ""},
    };
    const std::string caminho = arquivo("danificado.txt");
    for (const Caso& caso : casos) {
        escreverBytes(caminho, caso.bytes);
        EXPECT_EQ(persistencia.carregar(caminho), caso.texto);
    }
}

// A chord sheet is a few kilobytes: a text longer than 2 MB is refused, counted in characters
// of the text as the program holds it (a line break one), not in bytes of the file, so that a
// sheet it opened and saved again opens again. A file larger than any such text can take is
// refused before it is read, whatever its size says (a device) and however large it is (a
// sparse file of 4 GB would take 4 GB to read). A pipe, which would never end, is no sheet.
TEST_F(GerenciadorPersistenciaTest, TextsLongerThanASheetAreRefused)
{
    struct Caso {
        const char* nome;
        std::string bytes;
        bool aberto;
    } casos[] = {
        {"limit", std::string(TamanhoMaximoCifra, 'x'), true},
        {"over", std::string(TamanhoMaximoCifra + 1, 'x'), false},
        // Bare LF lines read as CR LF: more bytes in memory, the same characters.
        {"lf-lines", std::string(TamanhoMaximoCifra / 2, 'x') + std::string(TamanhoMaximoCifra / 2, '\n'), true},
        {"lf-lines-over", std::string(TamanhoMaximoCifra / 2 + 1, 'x') + std::string(TamanhoMaximoCifra / 2, '\n'),
         false},
        // Windows-1252: every byte two in UTF-8, one character still.
        {"windows-1252", std::string(TamanhoMaximoCifra, '\xE7'), true},
        {"windows-1252-over", std::string(TamanhoMaximoCifra + 1, '\xE7'), false},
        // Saved by earlier versions, CR CR LF: three bytes, one character.
        {"cr-cr-lf", std::string(TamanhoMaximoCifra / 2, 'x') + [] {
             std::string quebras;
             for (std::uintmax_t i = 0; i < TamanhoMaximoCifra / 2; ++i)
                 quebras += "\r\r\n";
             return quebras;
         }(), true},
    };
    for (const Caso& caso : casos) {
        const std::string caminho = arquivo(std::string(caso.nome) + ".txt");
        escreverBytes(caminho, caso.bytes);
        std::string texto;
        EXPECT_EQ(mensagemDe([&] { texto = persistencia.carregar(caminho); }), caso.aberto ? "(none)" : "Too large")
            << caso.nome;
        if (!caso.aberto)
            continue;
        EXPECT_EQ(tamanhoCifra(texto), TamanhoMaximoCifra) << caso.nome;
        // Saved again, it opens again.
        persistencia.salvar(caminho, texto);
        EXPECT_EQ(persistencia.carregar(caminho), texto) << caso.nome;
        fs::remove(caminho);
    }
    try {
        persistencia.carregar(arquivo("over.txt"));
        ADD_FAILURE() << "a text over the limit opened";
    } catch (const ArquivoRecusadoException&) {
    }

    const std::string esparso = arquivo("sparse.txt");
    escreverBytes(esparso, "");
    fs::resize_file(esparso, std::uintmax_t(4) << 30);
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(esparso); }), "Too large");
}

TEST(TamanhoCifraTest, CharactersWithEveryLineBreakOne)
{
    const struct {
        std::string texto;
        std::uintmax_t tamanho;
    } casos[] = {
        {"", 0},
        {"A\r\nB", 3},
        {"A\nB\rC", 5},
        {"\r\n\r\n", 2},
        {"\r\r\n", 2},
        {"Cora\xC3\xA7\xC3\xA3o \xF0\x9D\x84\x9E", 9},
        {"la\xCC\x81\xCC\x81", 4},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(tamanhoCifra(caso.texto), caso.tamanho) << caso.texto;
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

// A name that stands for no plain file is refused with what it is, said in words, before
// anything opens it: a pipe named as a sheet kept the open waiting for a writer for ever, and
// the user was told that permission was denied. A watchdog alarm ends the test's process only
// when the open waits.
TEST_F(GerenciadorPersistenciaTest, WhatIsNoPlainFileIsSaidWithoutWaiting)
{
    const std::string cano = arquivo("sheet.txt");
    ASSERT_EQ(mkfifo(cano.c_str(), 0600), 0);
    const std::string ligacao = arquivo("link.txt");
    fs::create_symlink(cano, ligacao);
    const std::string tomada = arquivo("socket.txt");
    const int servidor = socket(AF_UNIX, SOCK_STREAM, 0);
    sockaddr_un endereco{};
    endereco.sun_family = AF_UNIX;
    ASSERT_LT(tomada.size(), sizeof endereco.sun_path);
    tomada.copy(endereco.sun_path, tomada.size());
    ASSERT_EQ(bind(servidor, reinterpret_cast<sockaddr*>(&endereco), sizeof endereco), 0);
    const struct {
        std::string caminho;
        std::string mensagem;
    } casos[] = {
        {cano, "A pipe"},
        {ligacao, "A pipe"},
        {pasta.string(), "A folder"},
        {pasta.string() + "/", "A folder"},
        {"/dev/null", "A device"},
        {"/dev/zero", "A device"},
        {tomada, "A special file"},
    };
    alarm(30);
    for (const auto& caso : casos) {
        try {
            persistencia.carregar(caso.caminho);
            ADD_FAILURE() << caso.caminho << " opened";
        } catch (const ArquivoRecusadoException& erro) {
            EXPECT_EQ(erro.getMensagem(), caso.mensagem) << caso.caminho;
        }
    }
    alarm(0);
    close(servidor);
}

TEST_F(GerenciadorPersistenciaTest, FilesThatCannotBeReadOrWritten)
{
    std::string negada = "Permission denied";
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(arquivo("missing.txt")); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.carregar(""); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar(pasta.string(), "x"); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar(arquivo("missing/a.txt"), "x"); }), negada);
    EXPECT_EQ(mensagemDe([&] { persistencia.salvar("", "x"); }), negada);
    EXPECT_EQ(arquivosNaPasta(), 0);
}

// A file there that may not be read says so, as a reason of its own (shown wherever the name
// came from), not as a missing file. Access rights do not bind the superuser: as such, the test
// reads from a child process that has become the user "nobody".
TEST_F(GerenciadorPersistenciaTest, FileWithoutAccessRights)
{
    std::string caminho = arquivo("fechada.txt");
    escreverBytes(caminho, "secret");
    fs::permissions(caminho, fs::perms::none);
    EXPECT_EQ(recusaSemPrivilegios(caminho), "refused: Permission denied");
    if (geteuid() != 0) {
        // Not writable either: it is not replaced behind its owner's back.
        EXPECT_EQ(mensagemDe([&] { persistencia.salvar(caminho, "x"); }), "Permission denied");
    }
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

TEST(CodificacaoTest, Utf16InBothByteOrders)
{
    EXPECT_EQ(utf16ParaUtf8(std::string("A\0\xE9\0\xAC\x20", 6), false), "A\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(utf16ParaUtf8(std::string("\0A\0\xE9\x20\xAC", 6), true), "A\xC3\xA9\xE2\x82\xAC");
    EXPECT_EQ(utf16ParaUtf8(std::string("\xFF\xDB\xFF\xDF", 4), false), "\xF4\x8F\xBF\xBF");
    EXPECT_EQ(utf16ParaUtf8(std::string("\0\0", 2), false), std::string("\0", 1));
}

TEST(CodificacaoTest, CharactersAreNeverCut)
{
    EXPECT_EQ(primeirosCaracteres("a\xC3\xA7\xE2\x82\xAC" "b", 3), "a\xC3\xA7\xE2\x82\xAC");
    EXPECT_EQ(primeirosCaracteres("ab", 16), "ab");
    EXPECT_EQ(primeirosCaracteres("\xC3\xA7", 0), "");
}

}
