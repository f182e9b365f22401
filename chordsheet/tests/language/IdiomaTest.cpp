// Reading a language file: the line and section rules, the text encoding, and the pictures of
// the companion file with the damaged-file message.

#include "chordsheet/core/Idioma.h"

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"
#include "chordsheet/tests/language/ApoioIdiomas.h"

namespace {

using lyrabook::Idioma;
using lyrabook_teste::InteracaoGravada;
using lyrabook_teste::PastaIdiomas;

struct CasoTexto {
    const char* descricao;
    std::string conteudo;
    std::string secao;
    std::string chave;
    std::string esperado;
};

// Each call writes the content to a fresh folder and reads one text. The .dat file is never
// written, which matters only when a picture is asked for.
std::string lerTexto(const std::string& conteudo, const std::string& secao, const std::string& chave)
{
    PastaIdiomas pasta;
    pasta.gravar("t.idm", conteudo);
    InteracaoGravada interacao;
    Idioma idioma(pasta.getCaminho(), "t.idm", "t.dat", interacao);
    return idioma.getTexto(secao, chave);
}

TEST(IdiomaTest, TextsFollowTheLineAndSectionRules)
{
    // The notable rules traced here: '#' becomes CRLF. A line splits at its first '=', so "x=a=b"
    // gives "a=b". "k =v" stores the key "k ", so "k" misses. Keys before the first section sit in
    // an unnamed section that "" cannot reach. Of two sections named "a" only the first is
    // searched, so its sibling's j=3 is lost. "[geral]]" names the section "geral]" because the
    // name runs to the line's last character.
    const CasoTexto casos[] = {
        {"lines are trimmed", "  [geral] \r\n\t semTitulo=Untitled \t\r\n", "geral", "semTitulo",
         "Untitled"},
        {"LF line ends", "[a]\nk=1\nj=2\n", "a", "j", "2"},
        {"CR line ends", "[a]\rk=1\rj=2\r", "a", "j", "2"},
        {"mixed line ends, empty lines", "\r\n\r\n[a]\r\n\n\rk=1\r\r\nj=2", "a", "j", "2"},
        {"'#' is a line break", "[a]\nk=Linha um#Linha dois", "a", "k", "Linha um\r\nLinha dois"},
        {"split at the first '='", "[a]\nx=a=b", "a", "x", "a=b"},
        {"blanks after '=' stay", "[a]\nk= a  b ", "a", "k", " a  b"},
        {"no blanks around the key are dropped", "[a]\nk =v", "a", "k", ""},
        {"keys before the first section are out of reach", "k=antes\n[a]\nj=1", "a", "k", ""},
        {"section 0 has no name", "k=antes\n[a]\nj=1", "", "k", ""},
        {"keys of the same name in two sections", "[a]\nk=1\n[b]\nk=2", "b", "k", "2"},
        {"first of two sections of a name", "[a]\nk=1\n[a]\nk=2\nj=3", "a", "k", "1"},
        {"keys of the second section are lost", "[a]\nk=1\n[a]\nk=2\nj=3", "a", "j", ""},
        {"first of two equal keys", "[a]\nk=1\nk=2", "a", "k", "1"},
        {"section names are case-sensitive", "[Geral]\nChave=v", "geral", "Chave", ""},
        {"keys are case-sensitive", "[Geral]\nChave=v", "Geral", "chave", ""},
        {"exact names match", "[Geral]\nChave=v", "Geral", "Chave", "v"},
        {"missing section", "[a]\nk=1", "b", "k", ""},
        {"section name ends before the last character", "[geral]]\nk=1", "geral]", "k", "1"},
        {"UTF-8 is kept", "[a]\nk=Portugu\xC3\xAAs", "a", "k", "Portugu\xC3\xAAs"},
        {"Windows-1252 is converted", "[a]\nk=Portugu\xEAs \x80", "a", "k",
         "Portugu\xC3\xAAs \xE2\x82\xAC"},
    };
    for (const CasoTexto& caso : casos)
        EXPECT_EQ(lerTexto(caso.conteudo, caso.secao, caso.chave), caso.esperado) << caso.descricao;
}

TEST(IdiomaTest, NameOfTheLanguageComesFromItsLanguageSection)
{
    // The language name is an ordinary value: a single-byte text in it is converted to UTF-8 like
    // any other.
    EXPECT_EQ(lerTexto("[EspecificacaoIdioma]\nnomeIdioma=Portugu\xEAs (Brasil)",
                       "EspecificacaoIdioma", "nomeIdioma"),
              "Portugu\xC3\xAAs (Brasil)");
    PastaIdiomas pasta;
    pasta.gravar("t.idm", "[EspecificacaoIdioma]\nnomeIdioma=English\n");
    InteracaoGravada interacao;
    EXPECT_EQ(Idioma(pasta.getCaminho(), "t.idm", "t.dat", interacao).getNomeIdioma(), "English");
}

TEST(IdiomaTest, MissingFileRaisesFileNotFound)
{
    PastaIdiomas pasta;
    InteracaoGravada interacao;
    try {
        // The temporary is built only to raise the exception, since the folder holds no none.idm.
        Idioma(pasta.getCaminho(), "none.idm", "none.dat", interacao);
        FAIL() << "no exception";
    } catch (const lyrabook::FileNotFoundException& e) {
        // The item is the full path, folder plus file name.
        EXPECT_EQ(e.getItem(), pasta.getCaminho() + "none.idm");
        EXPECT_FALSE(e.getMensagem().empty());
    }
    // The missing file is raised to the caller and never shown through the interaction.
    EXPECT_TRUE(interacao.mensagens.empty());
}

class IdiomaImagemTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // An 8 by 4 pure red JPEG made in code.
        boa = lyrabook_teste::jpegDeCor(8, 4, 255, 0, 0);
        // Keeps the first 20 bytes of the good picture and fills the rest with one repeated byte.
        // The result has the same length and starts like a JPEG but cannot decode.
        danificada = boa.substr(0, 20) + std::string(boa.size() - 20, '\x55');
        // The picture file holds 120 filler bytes, then the good picture, then the damaged one. If
        // boa were 600 bytes, it would span 120..719 and danificada 720..1319.
        imagens = std::string(120, 'x') + boa + danificada;
        pasta.gravar("t.dat", imagens);
        inicioBoa = 120;
        inicioDanificada = 120 + boa.size();
    }

    // A fresh language whose key "imagem" holds the value.
    std::unique_ptr<Idioma> idiomaCom(const std::string& valor, const std::string& outra = "")
    {
        // Rewrites the language file each time and builds a new Idioma from it, so each language
        // starts with its own once-only message state.
        pasta.gravar("t.idm", "[fmEntrada]\nimagem=" + valor + "\noutra=" + outra + "\n");
        return std::make_unique<Idioma>(pasta.getCaminho(), "t.idm", "t.dat", interacao);
    }
    std::string faixa(std::size_t inicio, std::size_t tamanho) const
    {
        // A picture value is "offset,length" in bytes into the .dat file: faixa(120, 600) gives
        // "120,600".
        return std::to_string(inicio) + "," + std::to_string(tamanho);
    }

    PastaIdiomas pasta;
    InteracaoGravada interacao;
    std::string boa;
    std::string danificada;
    std::string imagens;
    std::size_t inicioBoa = 0;
    std::size_t inicioDanificada = 0;
};

TEST_F(IdiomaImagemTest, GoodRangeDecodesToRgb)
{
    auto imagem = idiomaCom(faixa(inicioBoa, boa.size()))->getImagem("fmEntrada", "imagem");
    ASSERT_NE(imagem, nullptr);
    EXPECT_EQ(imagem->getLargura(), 8);
    EXPECT_EQ(imagem->getAltura(), 4);
    // The last pixel is at column 7, row 3. The bounds are loose because JPEG coding is lossy.
    const std::uint8_t* pixel = imagem->getPixel(7, 3);
    EXPECT_GT(pixel[0], 230);
    EXPECT_LT(pixel[1], 25);
    EXPECT_LT(pixel[2], 25);
    EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(IdiomaImagemTest, MissingOrEmptyKeyGivesNoPictureSilently)
{
    // An empty value or an absent key is not an error. It gives no picture and no message, unlike
    // the malformed values below.
    auto idioma = idiomaCom("");
    EXPECT_EQ(idioma->getImagem("fmEntrada", "imagem"), nullptr);
    EXPECT_EQ(idioma->getImagem("fmEntrada", "nenhuma"), nullptr);
    EXPECT_TRUE(interacao.mensagens.empty());
}

TEST_F(IdiomaImagemTest, BadValuesAndRangesGiveNoPictureAndTheDamagedFileMessage)
{
    struct Caso {
        const char* descricao;
        std::string valor;
    };
    // Each value is rejected: a missing comma, text or a sign where a number belongs, a range or
    // offset past the file's end, numbers at the 64-bit maximum, zero length, and bytes that are
    // not a whole JPEG.
    const Caso casos[] = {
        {"no comma", "120"},
        {"length is no number", "120,abc"},
        {"offset is no number", "x,10"},
        {"negative length", "120,-5"},
        {"range beyond the end", faixa(inicioBoa, imagens.size())},
        {"offset beyond the end", faixa(imagens.size() + 1, 1)},
        {"huge numbers", "18446744073709551615,18446744073709551615"},
        {"empty range", faixa(inicioBoa, 0)},
        {"truncated picture", faixa(inicioBoa, boa.size() / 2)},
        {"damaged picture", faixa(inicioDanificada, danificada.size())},
        {"not a picture", faixa(0, 120)},
    };
    for (const Caso& caso : casos) {
        // The record is cleared before each case, and each case uses a new Idioma from idiomaCom,
        // so the once-per-language rule cannot hide a message.
        interacao.mensagens.clear();
        EXPECT_EQ(idiomaCom(caso.valor)->getImagem("fmEntrada", "imagem"), nullptr)
            << caso.descricao;
        ASSERT_EQ(interacao.mensagens.size(), 1u) << caso.descricao;
        // Every rejected value gives the same damaged-file text with the title
        // "Internationalization".
        EXPECT_EQ(interacao.mensagens[0].first, lyrabook::mensagemArquivoIdiomaCorrompido());
        EXPECT_EQ(interacao.mensagens[0].second, "Internationalization");
    }
}

TEST_F(IdiomaImagemTest, MissingPictureFileGivesTheMessage)
{
    // A well-formed range still fails when the .dat file is absent, and the message is shown in
    // that case too.
    pasta.gravar("t.idm", "[fmEntrada]\nimagem=0,10\n");
    Idioma idioma(pasta.getCaminho(), "t.idm", "none.dat", interacao);
    EXPECT_EQ(idioma.getImagem("fmEntrada", "imagem"), nullptr);
    EXPECT_EQ(interacao.mensagens.size(), 1u);
}

TEST_F(IdiomaImagemTest, DamagedFileMessageIsShownOncePerLanguage)
{
    // Both keys are bad: "120,abc" holds no number, and the second range runs past the end of the
    // file.
    auto idioma = idiomaCom("120,abc", faixa(inicioBoa, imagens.size()));
    EXPECT_EQ(idioma->getImagem("fmEntrada", "imagem"), nullptr);
    EXPECT_EQ(idioma->getImagem("fmEntrada", "outra"), nullptr);
    // The second failure on the same language shows no second message.
    EXPECT_EQ(interacao.mensagens.size(), 1u);
    // A good picture still comes after a failure.
    pasta.gravar("t.idm", "[fmEntrada]\nimagem=" + faixa(inicioBoa, boa.size()) + "\n");
    // A new language object decodes a good range and shows nothing new.
    Idioma outro(pasta.getCaminho(), "t.idm", "t.dat", interacao);
    EXPECT_NE(outro.getImagem("fmEntrada", "imagem"), nullptr);
    EXPECT_EQ(interacao.mensagens.size(), 1u);
}

TEST(IdiomaMensagemTest, DamagedFileMessageNamesTheSupportContact)
{
    const std::string mensagem = lyrabook::mensagemArquivoIdiomaCorrompido();
    const std::string primeira = "The file of the language you have selected is corrupted. Try to "
                                 "reinstall your software.\r\n";
    const std::string segunda = "If the problem persist, please contact us: ";
    // The message must begin with this sentence, ending in CRLF, followed by the second sentence.
    ASSERT_EQ(mensagem.compare(0, primeira.size(), primeira), 0);
    EXPECT_EQ(mensagem.compare(primeira.size(), segunda.size(), segunda), 0);
    // The contact after the second sentence is not fixed here. At least two more characters must
    // follow, the last being '.'.
    EXPECT_GT(mensagem.size(), primeira.size() + segunda.size() + 1);
    EXPECT_EQ(mensagem.back(), '.');
}

}
