// The shipped language files of the chord-sheet program: both are listed by the manager, and
// each holds every text the program's sources ask for, the texts its forms read, and a splash
// picture that decodes.

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "chordsheet/core/GerenciadorIdiomas.h"
#include "chordsheet/core/Idioma.h"
#include "chordsheet/tests/language/ApoioIdiomas.h"

namespace fs = std::filesystem;

namespace {

using Par = std::pair<std::string, std::string>;

// The shipped language files are read from the build's binary folder, which a macro names. The
// trailing '/' lets Idioma and GerenciadorIdiomas take the folder and the file names as separate
// arguments.
const std::string Pasta = std::string(VELORIN_BIN_DIR) + "/";

// Every literal (section, key) pair that the program's sources ask for a text or a picture.
std::set<Par> paresPedidosPelasFontes()
{
    // Group 1 captures the section and group 2 the key. A call matches only when both arguments
    // are plain string literals, so a call such as getTexto(secao, chave) with variables is not
    // collected and has to be covered by ChavesDoPrograma.
    const std::regex chamada(R"re((?:get(?:Texto|Imagem)|textoIdioma)\s*\(\s*"([^"]*)"\s*,\s*"([^"]*)"\s*\))re");
    std::set<Par> pares;
    // Walks the whole chordsheet tree below the source-root macro, so new source files are checked
    // without changing this test.
    for (const auto& entrada : fs::recursive_directory_iterator(fs::path(VELORIN_SOURCE_DIR) / "chordsheet")) {
        const std::string caminho = entrada.path().generic_string();
        const std::string extensao = entrada.path().extension().string();
        // generic_string uses '/' on every platform, so the "/tests/" check also works on Windows.
        // Test sources are skipped because they ask for keys of scratch files, such as [geral]
        // texto, that the shipped files need not hold.
        if (!entrada.is_regular_file() || (extensao != ".cpp" && extensao != ".h") ||
            caminho.find("/tests/") != std::string::npos)
            continue;
        std::ifstream arquivo(entrada.path());
        std::stringstream texto;
        texto << arquivo.rdbuf();
        const std::string fonte = texto.str();
        // A default-constructed sregex_iterator is the end marker. The set keeps one copy of a
        // pair that is asked for in several places.
        for (std::sregex_iterator it(fonte.begin(), fonte.end(), chamada), fim; it != fim; ++it)
            pares.insert({(*it)[1].str(), (*it)[2].str()});
    }
    return pares;
}

// What the program's forms and managers read, including what no source asks for by literal yet.
const std::map<std::string, std::vector<std::string>> ChavesDoPrograma = {
    {"EspecificacaoIdioma", {"nomeIdioma", "codAplicacao"}},
    {"geral",
     {"tituloAplicacao", "semTitulo", "msgSalvarAlter", "msgSalvarMusica", "arquivoExiste",
      "arquivoInvalido", "arquivoTexto", "todosArquivos", "erroCriarChave", "erroEncontrarAjuda",
      "erroAbrirNavegador", "erroEspacoInsuficiente", "erroPermissaoNegada", "rotuloBtnCancelar",
      "nomeAplicacao", "violaoPadrao", "descricaoViolaoPadrao", "cavaquinhoPadrao",
      "descricaoCavaquinhoPadrao"}},
    {"menu",
     {"lblArquivo", "lblEditar", "lblAjuda", "lblNovo", "lblAbrir", "lblSalvar", "lblSalvarComo",
      "lblImprimir", "lblVisualizarImpressao", "lblClose", "lblCopiar", "lblColar", "lblRecortar",
      "lblSelecionarTudo", "lblTrasposicao", "lblTransporAcima", "lblTransporAbaixo", "lblIndex",
      "lblSobre"}},
    {"fmPrincipal", {"titulo", "textoMemoCifra", "hintMemoCifra"}},
    {"fmImpressao",
     {"tituloImpressao", "tituloPrint", "tituloPreview", "lblInstrument", "comboKeyboard",
      "comboGuitar", "lblLetra", "lblAcordes", "lblDiagramas", "lblExplicacaoRotulo",
      "comboRotuloItem1", "comboRotuloItem2", "comboRotuloItem3", "erroImpressora"}},
    {"fmVisualizarImpressao", {"titulo", "lblPagina", "lblDe", "btnImprimir"}},
    {"fmEntrada", {"imgEntrada"}},
    {"parametros", {"caminhoAjuda", "nomeArquivoBaseAcordes", "baseInstrumentos", "urlNorvane"}},
    {"exception",
     {"raizAcorde", "indiceInvalido", "parseError", "baseAcordesNaoEncontrada",
      "baseInstrumentosNaoEncontrada"}},
    {"baseAcordes", {"erroAbrirBaseAcordes"}},
};

// Loads "<arquivo>.idm" with its picture file "<arquivo>.dat" and expects every key the program
// can ask for. getTexto gives "" for a missing section or key, so a non-empty text is taken as
// present.
void esperarCompleto(const std::string& arquivo, const std::string& nomeIdioma)
{
    lyrabook_teste::InteracaoGravada interacao;
    lyrabook::Idioma idioma(Pasta, arquivo + ".idm", arquivo + ".dat", interacao);
    EXPECT_EQ(idioma.getNomeIdioma(), nomeIdioma);
    EXPECT_EQ(idioma.getTexto("EspecificacaoIdioma", "codAplicacao"), "Lyrabook");
    const std::set<Par> pares = paresPedidosPelasFontes();
    // Guards against a test that passes while checking nothing. If the regex or the source path
    // stopped matching, the set would be empty and the loop below would check nothing.
    EXPECT_TRUE(pares.count({"exception", "raizAcorde"}));
    for (const Par& par : pares)
        EXPECT_NE(idioma.getTexto(par.first, par.second), "")
            << arquivo << " lacks [" << par.first << "] " << par.second;
    for (const auto& [secao, chaves] : ChavesDoPrograma)
        for (const std::string& chave : chaves)
            EXPECT_NE(idioma.getTexto(secao, chave), "")
                << arquivo << " lacks [" << secao << "] " << chave;

    // The splash picture must decode from the .dat file to 250 by 250 pixels.
    auto entrada = idioma.getImagem("fmEntrada", "imgEntrada");
    ASSERT_NE(entrada, nullptr) << arquivo;
    EXPECT_EQ(entrada->getLargura(), 250);
    EXPECT_EQ(entrada->getAltura(), 250);
    // An empty record means that neither the constructor nor getImagem showed the damaged-file
    // message.
    EXPECT_TRUE(interacao.mensagens.empty());
}

TEST(ArquivosIdiomaTest, EnglishHoldsEveryTextAndItsPicture)
{
    esperarCompleto("Lyrabook English", "English");
}

TEST(ArquivosIdiomaTest, BrazilianHoldsEveryTextAndItsPicture)
{
    // The file name and the display name differ here: the file name has no "(Brasil)" suffix,
    // while nomeIdioma carries it.
    esperarCompleto("Lyrabook Portugu\xC3\xAAs", "Portugu\xC3\xAAs (Brasil)");
}

TEST(ArquivosIdiomaTest, TheManagerListsBothAndNotTheSystemsOwnFile)
{
    lyrabook_teste::InteracaoGravada interacao;
    // The manager scans the folder when it is built and lists file names without the ".idm"
    // extension. A file named Language, if it is in the shipped folder, must not be listed.
    lyrabook::GerenciadorIdiomas gerenciador(Pasta, interacao);
    const auto& arquivos = gerenciador.getNomesArquivos();
    EXPECT_NE(std::find(arquivos.begin(), arquivos.end(), "Lyrabook English"), arquivos.end());
    EXPECT_NE(std::find(arquivos.begin(), arquivos.end(), "Lyrabook Portugu\xC3\xAAs"),
              arquivos.end());
    EXPECT_EQ(std::find(arquivos.begin(), arquivos.end(), "Language"), arquivos.end());
    // A display name that matches a file loads that file directly, so the chooser is never shown
    // and exibicoes stays empty.
    ASSERT_NE(gerenciador.selecionarIdioma("English"), nullptr);
    EXPECT_EQ(gerenciador.getTexto("EspecificacaoIdioma", "nomeIdioma"), "English");
    EXPECT_TRUE(interacao.exibicoes.empty());
    EXPECT_TRUE(interacao.mensagens.empty());
}

// The label style list offers the styles in the order the diagrams number them: fingers (0),
// notes (1), intervals (2).
TEST(ArquivosIdiomaTest, LabelStyleChoicesNameTheStylesTheyPrint)
{
    const struct {
        const char* arquivo;
        const char* itens[3];
    } casos[] = {
        {"Lyrabook English", {"Fingers", "Note names", "Intervals"}},
        {"Lyrabook Portugu\xC3\xAAs", {"Dedos", "Notas", "Intervalos"}},
    };
    for (const auto& caso : casos) {
        lyrabook_teste::InteracaoGravada interacao;
        lyrabook::Idioma idioma(Pasta, std::string(caso.arquivo) + ".idm",
                                std::string(caso.arquivo) + ".dat", interacao);
        // Combo item i+1 holds style i, so item 1 names the finger style, which the diagrams
        // number 0.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(idioma.getTexto("fmImpressao", "comboRotuloItem" + std::to_string(i + 1)),
                      caso.itens[i])
                << caso.arquivo;
    }
}

}
