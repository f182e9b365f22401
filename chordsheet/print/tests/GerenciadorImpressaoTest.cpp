// The print engine: page measures, print modes, the cut of long lines, page breaks, the
// preview's page choice and the chord lists. The engine and the chord managers are singletons:
// every test runs in a process of its own.

#include <algorithm>
#include <functional>
#include <utility>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"

namespace {

using namespace lyrabook;
using namespace lyrabook_teste;

// Texts of all pages after the two title lines of the first.
std::vector<std::string> textosDoCorpo()
{
    std::vector<std::string> textos;
    for (int pagina = 0; pagina < impressao().getQuantidadePaginas(); ++pagina) {
        std::vector<std::string> daPagina = impressao().getPaginas().getTextos(pagina);
        textos.insert(textos.end(), daPagina.begin() + (pagina == 0 ? 2 : 0), daPagina.end());
    }
    return textos;
}

// The names of a chord list, in order.
std::vector<std::string> nomesDa(const ColecaoPtr<Acorde>& lista)
{
    std::vector<std::string> nomes;
    for (int i = 0; i < lista.size(); ++i)
        nomes.push_back(lista.getElement(i)->getName());
    return nomes;
}

class GerenciadorImpressaoTest : public ::testing::Test {
protected:
    TabelaTextos textos = linguaImpressao();
    FonteTextosInstalada instalada{textos};
    RegistroAvisos avisos;
};

// The preview lays out on the printer's page, as printing does, and shows it about 733 pixels
// wide at 100 % whatever the printer; without a printer the page is 2400 x 3141.
TEST_F(GerenciadorImpressaoTest, PreviewPagesAreThePrintersShownAtTheirZoom)
{
    struct Caso {
        int larguraImpressora, alturaImpressora, zoom;
        int larguraPagina, largura, altura;
    } casos[] = {
        {0, 0, 100, 2400, 733, 960},        {2480, 3508, 100, 2480, 733, 1037}, {4960, 7016, 100, 4960, 733, 1037},
        {5100, 6600, 100, 5100, 733, 949},  {0, 0, 200, 2400, 1467, 1920},      {2480, 3508, 150, 2480, 1100, 1556},
    };
    VisualizacaoGravada visualizacao;
    impressao().setDestinoVisualizacao(&visualizacao);
    for (const Caso& caso : casos) {
        impressao().setPaginaImpressora(caso.larguraImpressora, caso.alturaImpressora);
        impressao().visualizar(-1, 0, 1, caso.zoom, ColecaoPtr<Acorde>(), "", violao(), false);
        EXPECT_EQ(impressao().getLarguraPagina(), caso.larguraPagina) << caso.larguraImpressora << " " << caso.zoom;
        EXPECT_EQ(visualizacao.larguraPagina, caso.largura) << caso.larguraImpressora << " " << caso.zoom;
        EXPECT_EQ(visualizacao.alturaPagina, caso.altura) << caso.larguraImpressora << " " << caso.zoom;
        EXPECT_EQ(visualizacao.imagem.largura, caso.largura);
    }
    impressao().setDestinoVisualizacao(nullptr);
    impressao().setPaginaImpressora(0, 0);
    impressao().visualizar(-1, 0, 1, 100, ColecaoPtr<Acorde>(), "", violao(), false);
    EXPECT_EQ(impressao().getAlturaPagina(), 3141);
    EXPECT_EQ(impressao().getMargem(), 160);
    EXPECT_EQ(impressao().getUnidadeDiagrama(), 264);
    EXPECT_EQ(impressao().getAlturaLinhaDiagramas(), 336);
    EXPECT_EQ(impressao().distribuirDiagramas(4), std::vector<int>{4});
    EXPECT_EQ(impressao().distribuirDiagramas(5), (std::vector<int>{3, 2}));
    EXPECT_EQ(impressao().distribuirDiagramas(9), (std::vector<int>{3, 3, 3}));
    EXPECT_TRUE(impressao().distribuirDiagramas(0).empty());

    impressao().visualizar(-1, 0, 1, 100, ColecaoPtr<Acorde>(), "", violao(), true);
    EXPECT_EQ(impressao().getUnidadeDiagrama(), 792);
    EXPECT_EQ(impressao().getAlturaLinhaDiagramas(), 240);
    // Fifteen white keys make a diagram as wide as its unit: two a row.
    EXPECT_EQ(impressao().distribuirDiagramas(2), std::vector<int>{2});
    EXPECT_EQ(impressao().distribuirDiagramas(5), (std::vector<int>{2, 2, 1}));
}

TEST_F(GerenciadorImpressaoTest, EveryPrintModeLaysOutItsParts)
{
    const std::string la150 = [] {
        std::string linha;
        for (int i = 0; i < 50; ++i)
            linha += "la ";
        return linha;
    }();
    const std::string folha = "C  G\nHello world\n\n\nAm\tF\n" + la150 + "\n";
    const std::vector<std::string> inteira = {"C  G",  "Hello world", " ", " ", "Am  F", la150.substr(0, 70),
                                              la150.substr(70, 70), la150.substr(140)};
    const std::vector<std::string> letra = {"Hello world", " ", " ", la150.substr(0, 70), la150.substr(70, 70),
                                            la150.substr(140)};
    const std::vector<std::string> cifras = {"C  G", " ", " ", "Am  F"};
    const struct {
        int modo;
        std::vector<std::string> linhas;
        bool diagramas;
    } casos[] = {
        {-1, {}, false},     {0, inteira, true}, {1, letra, false}, {2, cifras, false},
        {3, {}, true},       {4, letra, true},   {5, inteira, false}, {6, cifras, true},
    };
    ColecaoPtr<Acorde> lista = acordes({"Am"}, false);
    for (const auto& caso : casos) {
        impressao().visualizar(caso.modo, 0, 1, 100, lista, folha, violao(), false);
        std::vector<std::string> corpo = textosDoCorpo();
        ASSERT_GE(corpo.size(), caso.linhas.size()) << caso.modo;
        EXPECT_EQ(std::vector<std::string>(corpo.begin(), corpo.begin() + caso.linhas.size()), caso.linhas)
            << caso.modo;
        ASSERT_EQ(corpo.size() > caso.linhas.size(), caso.diagramas) << caso.modo;
        if (caso.diagramas) {
            EXPECT_EQ(corpo[caso.linhas.size()], "Am") << caso.modo << ": the diagram's name comes after the text";
        }
        std::vector<std::string> titulos = impressao().getPaginas().getTextos(0);
        EXPECT_EQ(std::vector<std::string>(titulos.begin(), titulos.begin() + 2),
                  (std::vector<std::string>{"Lyrabook", "www.norvane.com"}));
    }
}

TEST_F(GerenciadorImpressaoTest, LinesAreCutInPiecesOfSeventyCharacters)
{
    const std::string a = "\xC3\xA3";  // two bytes, one character
    std::string setentaECinco;
    for (int i = 0; i < 75; ++i)
        setentaECinco += a;
    const struct {
        std::string linha;
        std::vector<std::size_t> pedacos;  // characters of each piece
    } casos[] = {
        {std::string(150, 'x'), {70, 70, 10}},
        {std::string(70, 'x'), {70}},
        {std::string(140, 'x'), {70, 70}},
        {std::string(71, 'x'), {70, 1}},
        {setentaECinco, {70, 5}},
    };
    for (const auto& caso : casos) {
        impressao().visualizar(5, 0, 1, 100, ColecaoPtr<Acorde>(), caso.linha + "\n", violao(), false);
        std::vector<std::string> corpo = textosDoCorpo();
        std::vector<std::size_t> caracteres;
        std::string juntos;
        for (const std::string& pedaco : corpo) {
            caracteres.push_back(static_cast<std::size_t>(
                std::count_if(pedaco.begin(), pedaco.end(), [](char c) { return (c & 0xC0) != 0x80; })));
            juntos += pedaco;
        }
        EXPECT_EQ(caracteres, caso.pedacos) << caso.linha.size();
        EXPECT_EQ(juntos, caso.linha);
    }
}

TEST_F(GerenciadorImpressaoTest, ALongSheetRunsOverPagesAndThePreviewClampsThePageAsked)
{
    std::string folha;
    std::vector<std::string> linhas;
    for (int i = 0; i < 120; ++i) {
        linhas.push_back("line " + std::to_string(i));
        folha += linhas.back() + "\n";
    }
    VisualizacaoGravada visualizacao;
    impressao().setDestinoVisualizacao(&visualizacao);
    impressao().setTexto(folha);
    impressao().visualizar(5, 0, 2, 100, ColecaoPtr<Acorde>(), folha, violao(), false);
    const int paginas = impressao().getQuantidadePaginas();
    ASSERT_GE(paginas, 3);
    EXPECT_EQ(textosDoCorpo(), linhas) << "every line once, in order, over the pages";
    EXPECT_EQ(visualizacao.quantidadePaginas, paginas);
    EXPECT_EQ(visualizacao.larguraPagina, 733);
    EXPECT_EQ(visualizacao.alturaPagina, 960);
    EXPECT_DOUBLE_EQ(visualizacao.fatorZoom, 1.0);
    EXPECT_EQ(visualizacao.imagem.rgb, impressao().desenharPagina(1).rgb);

    // Past the count the last page shows, before the first the first.
    impressao().atualizarVisualizacao(paginas + 5, 100, false);
    EXPECT_EQ(visualizacao.quantidadePaginas, paginas);
    EXPECT_EQ(visualizacao.imagem.rgb, impressao().desenharPagina(paginas - 1).rgb);
    impressao().atualizarVisualizacao(0, 150, false);
    EXPECT_EQ(visualizacao.imagem.rgb, impressao().desenharPagina(0).rgb);
    EXPECT_EQ(visualizacao.larguraPagina, 1100);
    EXPECT_NE(visualizacao.imagem.rgb, impressao().desenharPagina(paginas - 1).rgb);
    impressao().setDestinoVisualizacao(nullptr);
}

// A printer that records the pages it was given, laid out on its page.
struct ImpressoraGravada : Impressora {
    ImpressoraGravada(int largura, int altura) : largura(largura), altura(altura) {}
    int getLarguraPagina() const override { return largura; }
    int getAlturaPagina() const override { return altura; }
    void imprimir(const std::string&, Diagramacao& diagramacao) override
    {
        const SuperficieGravada& paginas = diagramacao.diagramar(largura, altura);
        textos.clear();
        for (int pagina = 0; pagina < paginas.getQuantidadePaginas(); ++pagina)
            textos.push_back(paginas.getTextos(pagina));
    }
    int largura, altura;
    std::vector<std::vector<std::string>> textos;  // of each page
};

// Measures cut to whole pixels do not scale: a sheet laid out on a 733-pixel page broke
// elsewhere than on the printer's. The preview shows the printer's pages.
TEST_F(GerenciadorImpressaoTest, ThePreviewBreaksPagesWherePrintingDoes)
{
    std::string folha;
    for (int i = 0; i < 400; ++i)
        folha += "C        G       Am\nLine " + std::to_string(i) + " of the song\n";
    const struct {
        int largura, altura;
    } paginas[] = {{2480, 3508}, {4960, 7015}, {5100, 6600}, {3508, 2480}};
    for (const auto& pagina : paginas) {
        impressao().setPaginaImpressora(pagina.largura, pagina.altura);
        impressao().visualizar(0, 0, 1, 100, acordes({"C", "G", "Am"}, false), folha, violao(), false);
        std::vector<std::vector<std::string>> visualizadas;
        for (int i = 0; i < impressao().getQuantidadePaginas(); ++i)
            visualizadas.push_back(impressao().getPaginas().getTextos(i));
        ImpressoraGravada impressora(pagina.largura, pagina.altura);
        DialogoGravado dialogo(&impressora);
        impressao().verificarImpressora(dialogo, 0, 0, acordes({"C", "G", "Am"}, false), folha, violao(), false);
        EXPECT_GT(impressora.textos.size(), 3u);
        EXPECT_EQ(impressora.textos, visualizadas) << pagina.largura << " x " << pagina.altura;
    }
}

// A page turn or a zoom shows another page of the layout made: nothing is laid out again until
// the options, the printer's page, the text or the chords change. Printing on the page the
// preview laid out on takes its layout.
TEST_F(GerenciadorImpressaoTest, APageTurnLaysNothingOutAgain)
{
    std::string folha;
    for (int i = 0; i < 300; ++i)
        folha += "line " + std::to_string(i) + "\n";
    VisualizacaoGravada visualizacao;
    impressao().setDestinoVisualizacao(&visualizacao);
    impressao().setPaginaImpressora(2480, 3508);
    impressao().setTexto(folha);
    ColecaoPtr<Acorde> lista = acordes({"C", "Am"}, false);
    impressao().visualizar(0, 0, 1, 100, lista, folha, violao(), false);
    const int feitas = impressao().getQuantidadeDiagramacoes();
    const std::vector<unsigned char> primeira = visualizacao.imagem.rgb;
    for (int pagina : {2, 3, 1, 5})
        impressao().atualizarVisualizacao(pagina, 100, false);
    impressao().atualizarVisualizacao(2, 150, false);
    EXPECT_EQ(impressao().getQuantidadeDiagramacoes(), feitas) << "pages and zoom only";
    EXPECT_EQ(visualizacao.vezes, 6);
    EXPECT_EQ(visualizacao.larguraPagina, 1100);
    EXPECT_NE(visualizacao.imagem.rgb, primeira);
    ImpressoraGravada mesmaPagina(2480, 3508);
    DialogoGravado dialogo(&mesmaPagina);
    impressao().verificarImpressora(dialogo, 0, 0, impressao().getAcordes(), folha, violao(), false);
    EXPECT_EQ(impressao().getQuantidadeDiagramacoes(), feitas) << "printing on the page laid out on";

    // Each change lays out once, and the same again nothing.
    const std::function<void()> mudancas[] = {
        [&] { impressao().visualizar(5, 0, 1, 100, lista, folha, violao(), false); },
        [&] { impressao().visualizar(5, 1, 1, 100, lista, folha, violao(), false); },
        [&] { impressao().visualizar(5, 1, 1, 100, lista, folha + "one more\n", violao(), false); },
        [&] { impressao().visualizar(5, 1, 1, 100, acordes({"C"}, false), folha + "one more\n", violao(), false); },
        [&] { impressao().visualizar(5, 1, 1, 100, acordes({"C"}, true), folha + "one more\n", violao(), true); },
        [&] {
            impressao().setPaginaImpressora(3508, 2480);
            impressao().visualizar(5, 1, 1, 100, acordes({"C"}, true), folha + "one more\n", violao(), true);
        },
    };
    int esperadas = feitas;
    for (const auto& mudar : mudancas) {
        mudar();
        EXPECT_EQ(impressao().getQuantidadeDiagramacoes(), ++esperadas);
        mudar();
        EXPECT_EQ(impressao().getQuantidadeDiagramacoes(), esperadas);
    }
    impressao().setDestinoVisualizacao(nullptr);
}

// A long layout tells how it goes; when told to stop it shows nothing and keeps nothing.
TEST_F(GerenciadorImpressaoTest, ALongLayoutReportsItsProgressAndCanBeStopped)
{
    struct Acompanhamento : AcompanhamentoDiagramacao {
        bool continuar(int paginas, double fracao) override
        {
            informes.push_back({paginas, fracao});
            return static_cast<int>(informes.size()) != pararNo;
        }
        std::vector<std::pair<int, double>> informes;
        int pararNo = 0;
    } acompanhamento;
    std::string folha;
    for (int i = 0; i < 4000; ++i)
        folha += "line " + std::to_string(i) + "\n";
    VisualizacaoGravada visualizacao;
    impressao().setDestinoVisualizacao(&visualizacao);
    impressao().setAcompanhamento(&acompanhamento);
    impressao().setPaginaImpressora(2480, 3508);

    acompanhamento.pararNo = 3;
    EXPECT_FALSE(impressao().visualizar(5, 0, 1, 100, ColecaoPtr<Acorde>(), folha, violao(), false));
    EXPECT_EQ(acompanhamento.informes.size(), 3u);
    EXPECT_EQ(visualizacao.vezes, 0) << "nothing shown";

    acompanhamento.pararNo = 0;
    acompanhamento.informes.clear();
    const int feitas = impressao().getQuantidadeDiagramacoes();
    EXPECT_TRUE(impressao().visualizar(5, 0, 1, 100, ColecaoPtr<Acorde>(), folha, violao(), false));
    EXPECT_EQ(impressao().getQuantidadeDiagramacoes(), feitas + 1) << "the stopped layout was not kept";
    EXPECT_EQ(visualizacao.vezes, 1);
    ASSERT_GE(acompanhamento.informes.size(), 10u);
    for (std::size_t i = 1; i < acompanhamento.informes.size(); ++i) {
        EXPECT_GE(acompanhamento.informes[i].first, acompanhamento.informes[i - 1].first);
        EXPECT_GT(acompanhamento.informes[i].second, acompanhamento.informes[i - 1].second);
    }
    EXPECT_LE(acompanhamento.informes.back().first, impressao().getQuantidadePaginas());
    EXPECT_LT(acompanhamento.informes.back().second, 1.0);
    impressao().setAcompanhamento(nullptr);
    impressao().setDestinoVisualizacao(nullptr);
}

// Chords are told apart by code: spellings of one chord give one diagram, names that only look
// alike give two, and every diagram reads as the sheet wrote it.
TEST_F(GerenciadorImpressaoTest, TheChordListsHoldOneEntryPerChordCodeUnderTheSheetsName)
{
    const std::vector<std::string> pedidos = {"Am", "Am", "Amin", "CM7", "Cm7", "xyz", "C5", "C"};
    const std::vector<std::string> esperados = {"Am", "CM7", "Cm7", "C5", "C"};
    for (bool teclado : {false, true}) {
        EXPECT_EQ(nomesDa(acordes(pedidos, teclado)), esperados) << (teclado ? "keyboard" : "fretted");
    }
    impressao().limparAcordes();
    EXPECT_EQ(impressao().getAcordes().size(), 0);
}

// Every chord of a sheet gets its diagram on both instruments, in the order the sheet has them:
// roots of every pitch class, sharps and flats, sevenths, extensions and slash chords.
TEST_F(GerenciadorImpressaoTest, EveryChordOfASheetGetsItsDiagramOnBothInstruments)
{
    const std::vector<std::string> nomes = {"C",   "G/B", "Am7", "F7M", "G7(4)", "G7", "Em7", "A7(b9)", "Dm7",
                                            "C#m7(b5)", "F#7", "Bb7", "Eb",  "Ab",    "Db", "Gb",  "B",      "E",
                                            "A",   "D",   "G",   "Cm",  "Fm",    "Bbm", "Ebm", "G#m"};
    std::string folha;
    for (int i = 0; i < 17; ++i)
        folha += "verse " + std::to_string(i) + " of the song\n";
    for (bool teclado : {false, true}) {
        ColecaoPtr<Acorde> lista = acordes(nomes, teclado);
        EXPECT_EQ(nomesDa(lista), nomes) << (teclado ? "keyboard" : "fretted");
        for (int modo : {0, 3}) {
            impressao().visualizar(modo, 0, 1, 100, lista, folha, violao(), teclado);  // finger labels: no names
            const std::vector<std::string> impressos = textosDoCorpo();
            for (const std::string& nome : nomes)
                EXPECT_EQ(std::count(impressos.begin(), impressos.end(), nome), 1)
                    << nome << (teclado ? " keyboard" : " fretted") << ", mode " << modo;
        }
    }
}

// A sheet as musicians copy it: section labels of one or several words, "N.C." and repeat
// marks among the chords, non-breaking spaces, the signs of flat and sharp, the tuning. Every
// chord of its chord lines gets a diagram, named with letters for the signs; labels, markers,
// words and the tuning's notes get none. The chord-lines mode prints the labelled lines and
// the tuning line (it is for the player), the lyric-lines mode neither.
void confereFolhaCopiada()
{
    const std::string nbsp = "\xC2\xA0", bemol = "\xE2\x99\xAD", sustenido = "\xE2\x99\xAF";
    const std::vector<std::string> linhasAcordes = {
        "Afina\xC3\xA7\xC3\xA3o: D A D G B E",
        "Intro: Am7  D7(9)  (x2)",
        "Solo:  E" + bemol + "  F" + sustenido + "m  B" + bemol + "7  x2",
        "Ponte:" + nbsp + "N.C." + nbsp + nbsp + "C/G" + sustenido,
        "Verso 1: Dm  A7",
        "Intro (viol\xC3\xA3o): Bm7  E7  (x2)",
        "Final: C  Am  (x2)",
    };
    const std::vector<std::string> linhasLetra = {"Final da hist\xC3\xB3ria: ningu\xC3\xA9m sabe", "Eu [G7M]canto"};
    std::string folha;
    for (std::size_t i = 0; i < linhasAcordes.size(); ++i)
        folha += linhasAcordes[i] + "\n" + (i == 3 ? linhasLetra[0] + "\n" + linhasLetra[1] + "\n" : "");
    const std::vector<std::string> nomes = {"Am7", "D7(9)", "Eb", "F#m", "Bb7", "C/G#", "G7M", "Dm", "A7", "Bm7", "E7",
                                            "C", "Am"};
    const std::vector<std::string> semDiagrama = {"Intro:", "(x2)", "Solo:", "x2", "Ponte:", "N.C.", "Final:"};
    for (bool teclado : {false, true}) {
        const std::string instrumento = teclado ? "keyboard" : "fretted";
        ColecaoPtr<Acorde> lista = acordes(colecionarTrechosAcordes(folha), teclado);
        EXPECT_EQ(nomesDa(lista), nomes) << instrumento;

        impressao().visualizar(6, 0, 1, 100, lista, folha, violao(), teclado);
        std::vector<std::string> corpo = textosDoCorpo();
        ASSERT_GT(corpo.size(), linhasAcordes.size()) << instrumento;
        EXPECT_EQ(std::vector<std::string>(corpo.begin(), corpo.begin() + linhasAcordes.size()), linhasAcordes)
            << instrumento;
        const std::vector<std::string> diagramas(corpo.begin() + linhasAcordes.size(), corpo.end());
        for (const std::string& nome : nomes)
            EXPECT_EQ(std::count(diagramas.begin(), diagramas.end(), nome), 1) << nome << ", " << instrumento;
        for (const std::string& texto : semDiagrama)
            EXPECT_EQ(std::count(diagramas.begin(), diagramas.end(), texto), 0) << texto << ", " << instrumento;

        impressao().visualizar(1, 0, 1, 100, lista, folha, violao(), teclado);
        EXPECT_EQ(textosDoCorpo(), linhasLetra) << instrumento;
    }
}

TEST_F(GerenciadorImpressaoTest, ACopiedSheetGetsTheDiagramsOfItsChordsInInternationalNames)
{
    confereFolhaCopiada();
}

TEST_F(GerenciadorImpressaoTest, ACopiedSheetGetsTheDiagramsOfItsChordsInBrazilianNames)
{
    textos.definir("EspecificacaoIdioma", "nomeIdioma", "Portugu\xC3\xAAs (Brasil)");
    confereFolhaCopiada();
}

}

