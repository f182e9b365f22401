// The chord diagrams: fretted and keyboard labels in the three styles, the first fret shown and
// its Roman label, and preview pictures of every kind and style written for a person to judge
// (print-preview-*.png beside the test executable).

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/GerenciadorAcordesViolao.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "chordsheet/print/tests/ImpressaoTeste.h"
#include "platform/gdi/Gdi.h"

namespace {

using namespace lyrabook;
using namespace lyrabook_teste;

enum Rotulo { Dedos = 0, Notas = 1, Intervalos = 2 };

// The texts of the diagrams page after the title lines: the diagrams' names and labels.
std::vector<std::string> textosDosDiagramas(const ColecaoPtr<Acorde>& lista, int rotulo, bool teclado)
{
    impressao().visualizar(3, rotulo, 1, 100, lista, "", violao(), teclado);
    std::vector<std::string> textos = impressao().getPaginas().getTextos(0);
    return std::vector<std::string>(textos.begin() + 2, textos.end());
}

class DiagramasAcordesTest : public ::testing::Test {
protected:
    TabelaTextos textos = linguaImpressao();
    FonteTextosInstalada instalada{textos};
    RegistroAvisos avisos;
};

// C as x32010: strings labelled from the highest down, the unplayed lowest string unlabelled.
TEST_F(DiagramasAcordesTest, FrettedLabelsInEachStyle)
{
    ColecaoPtr<Acorde> lista;
    lista.addElement(PosicaoHarmonicaInstrumentoCordas("C", {-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0}));
    const struct {
        int rotulo;
        std::vector<std::string> esperados;  // name, Roman label, then the markers high to low
    } casos[] = {
        {Dedos, {"C", "", "", "1", "", "2", "3"}},
        {Notas, {"C", "", "E", "C", "G", "E", "C"}},
        {Intervalos, {"C", "", "3M", "T", "5", "3M", "T"}},
    };
    for (const auto& caso : casos)
        EXPECT_EQ(textosDosDiagramas(lista, caso.rotulo, false), caso.esperados) << caso.rotulo;
}

// A shape that plays no root still gets interval labels, counted from the root's pitch class.
TEST_F(DiagramasAcordesTest, ARootlessShapeCountsIntervalsFromTheRootsPitchClass)
{
    ColecaoPtr<Acorde> lista;
    lista.addElement(PosicaoHarmonicaInstrumentoCordas("C", {-1, -1, 2, 0, 0, 0}, {6, 6, 2, 0, 0, 0}));
    EXPECT_EQ(textosDosDiagramas(lista, Intervalos, false),
              (std::vector<std::string>{"C", "", "3M", "7M", "5", "3M"}));
}

TEST_F(DiagramasAcordesTest, KeyboardNoteNamesFollowTheRootsSpelling)
{
    const struct {
        const char* acorde;
        int rotulo;
        std::set<std::string> esperados;
    } casos[] = {
        {"Bb7", Notas, {"Bb", "D", "F", "Ab"}},
        {"A#7", Notas, {"A#", "D", "F", "G#"}},
        {"Bb7", Intervalos, {"T", "3M", "5", "7"}},
        {"Ebm", Intervalos, {"T", "3m", "5"}},
        {"Bb7", Dedos, {}},  // the slot of each key played, filled in below
    };
    for (const auto& caso : casos) {
        ColecaoPtr<Acorde> lista = acordes({caso.acorde}, true);
        ASSERT_EQ(lista.size(), 1) << caso.acorde;
        std::set<std::string> esperados = caso.esperados;
        if (caso.rotulo == Dedos) {
            const auto& posicao = dynamic_cast<const PosicaoHarmonicaTeclado&>(*lista.getElement(0));
            for (int slot = 0; slot < 5; ++slot) {
                if (posicao.getTecla(slot) >= 0)
                    esperados.insert(std::to_string(slot + 1));
            }
        }
        std::vector<std::string> textos = textosDosDiagramas(lista, caso.rotulo, true);
        ASSERT_FALSE(textos.empty()) << caso.acorde;
        EXPECT_EQ(textos[0], caso.acorde);
        EXPECT_EQ(std::set<std::string>(textos.begin() + 1, textos.end()), esperados)
            << caso.acorde << " " << caso.rotulo;
    }
}

// A sheet's extended, altered, diminished and suspended chords get keyboard diagrams that
// press exactly their notes, as their fretted diagrams do: a bare 9 is the dominant ninth on an
// English sheet and the added ninth on a Brazilian one, as the fretted diagrams read it.
TEST_F(DiagramasAcordesTest, KeyboardDiagramsOfASheetPressTheNotesOfItsChords)
{
    const std::string folha = "G13  E7#9  C6/9\nla la la\nB\xC2\xBA" "7  Asus4  E13sus4\nG9  Am9  D9/F#\n";
    const std::vector<std::multiset<std::string>> esperados = {
        {"G", "B", "D", "E", "F"},
        {"E", "G#", "B", "D", "G"},
        {"C", "E", "G", "A", "D"},
        {"B", "D", "F", "G#"},
        {"A", "D", "E"},
        {"E", "A", "B", "D", "C#"},
    };
    TabelaTextos brasileira = textos;
    brasileira.definir("EspecificacaoIdioma", "nomeIdioma", "Portugu\xC3\xAAs (Brasil)");
    const struct {
        const TabelaTextos& lingua;
        const char* nomeLingua;
        std::vector<std::multiset<std::string>> nonas;  // G9, Am9, D9/F#
    } casos[] = {
        {textos, "English", {{"G", "B", "D", "F", "A"}, {"A", "C", "E", "G", "B"}, {"F#", "A", "C", "D", "E"}}},
        {brasileira, "Brazilian", {{"G", "B", "D", "A"}, {"A", "C", "E", "B"}, {"F#", "A", "D", "E"}}},
    };
    for (const auto& caso : casos) {
        FonteTextosInstalada instalada(caso.lingua);
        std::vector<std::multiset<std::string>> todos = esperados;
        todos.insert(todos.end(), caso.nonas.begin(), caso.nonas.end());
        ColecaoPtr<Acorde> lista = acordes(colecionarTrechosAcordes(folha), true);
        ASSERT_EQ(lista.size(), static_cast<int>(todos.size())) << caso.nomeLingua;
        for (int i = 0; i < lista.size(); ++i) {
            ColecaoPtr<Acorde> diagrama;
            diagrama.addElement(*lista.getElement(i));
            std::vector<std::string> rotulos = textosDosDiagramas(diagrama, Notas, true);
            ASSERT_FALSE(rotulos.empty()) << i;
            EXPECT_EQ(std::multiset<std::string>(rotulos.begin() + 1, rotulos.end()), todos[i])
                << rotulos[0] << " (" << caso.nomeLingua << ")";
        }
    }
}

TEST_F(DiagramasAcordesTest, TheFirstFretShownAndItsRomanLabel)
{
    const struct {
        std::vector<int> casas;
        int inicial;
    } casos[] = {
        {{3, 2, 0, 0, 0, 3}, 0},       {{-1, 2, 4, 4, 4, 2}, 0}, {{-1, 5, 7, 7, 7, 5}, 5},
        {{5, 7, 7, 5, 5, 5}, 5},       {{-1, -1, -1, -1, -1, -1}, 0}, {{-1, 0, 7, 6, 5, 0}, 5},
    };
    for (const auto& caso : casos) {
        PosicaoHarmonicaInstrumentoCordas posicao("X", caso.casas, std::vector<int>(6, 1));
        EXPECT_EQ(GerenciadorImpressao::getCasaInicial(posicao, violao()), caso.inicial) << caso.casas[1];
    }
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(0), "");
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(5), "V");
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(15), "XV");
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(16), "16") << "beyond the table, not past its end";
    EXPECT_EQ(GerenciadorImpressao::getNumeroRomano(-1), "-1");

    ColecaoPtr<Acorde> lista;
    lista.addElement(PosicaoHarmonicaInstrumentoCordas("A", {5, 7, 7, 6, 5, 5}, {1, 3, 4, 2, 1, 1}));
    EXPECT_EQ(textosDosDiagramas(lista, Dedos, false)[1], "V");
}

// Pictures for a person to look at; the test checks that each has its diagrams drawn.
TEST_F(DiagramasAcordesTest, PreviewPicturesOfEveryKindAndStyle)
{
    const std::string folha = "[Intro] C  Am  F  G\n\n"
                              "C              Am\n"
                              "Hello darkness, my old friend\n"
                              "F                 C\n"
                              "I've come to talk with you again\n\n"
                              "Bb7        D7         Em\n"
                              "Because a vision softly creeping\n";
    const std::vector<std::string> nomes = {"C", "Am", "F", "G", "Bb7", "D7", "Em"};
    const char* const estilos[] = {"fingers", "notes", "intervals"};
    for (bool teclado : {false, true}) {
        for (int rotulo = 0; rotulo < 3; ++rotulo) {
            impressao().visualizar(0, rotulo, 1, 100, acordes(nomes, teclado), folha, violao(), teclado);
            ASSERT_EQ(impressao().getQuantidadePaginas(), 1);
            ImagemPagina pagina = impressao().desenharPagina(0);
            ASSERT_EQ(pagina.rgb.size(), static_cast<std::size_t>(733 * 960 * 3));
            // Ink in the lower half, where the diagrams stand.
            std::size_t escuros = 0;
            for (std::size_t i = pagina.rgb.size() / 2; i < pagina.rgb.size(); i += 3)
                escuros += pagina.rgb[i] < 128 ? 1 : 0;
            EXPECT_GT(escuros, 2000u) << teclado << rotulo;
            gdi::UniqueBitmap bitmap(gdi::CreateBitmapFromRgb(pagina.largura, pagina.altura, pagina.rgb.data()));
            gdi::SavePng(bitmap.get(), std::string("print-preview-") + (teclado ? "keyboard-" : "fretted-") +
                                           estilos[rotulo] + ".png");
        }
    }
}

// Where the texts and markers of a page land, replayed from the recording: boxes a test can
// check for overlaps.
class SuperficieCaixas : public Superficie {
public:
    struct Caixa {
        std::string texto;  // empty for a marker
        int esquerda, topo, direita, base;
    };

    void setLarguraCaneta(int) override {}
    void setPincel(Cor, bool) override {}
    void setFonte(const std::string& nome, int altura) override { medidora.setFonte(nome, altura); }
    TamanhoTexto medirTexto(const std::string& texto) override { return medidora.medirTexto(texto); }
    void escreverTexto(int x, int y, const std::string& texto) override
    {
        const TamanhoTexto tamanho = medidora.medirTexto(texto);
        caixas.push_back({texto, x, y, x + tamanho.largura, y + tamanho.altura});
    }
    void retangulo(int, int, int, int) override {}
    void preencherRetangulo(int, int, int, int) override {}
    void elipse(int esquerda, int topo, int direita, int base) override
    {
        caixas.push_back({"", esquerda, topo, direita, base});
    }
    void linha(int, int, int, int) override {}

    std::vector<Caixa> caixas;

private:
    SuperficieGravada medidora;
};

// A row of four chords played high on the neck: every fret label stands clear of the markers of
// the diagram before it, at every zoom.
TEST_F(DiagramasAcordesTest, FretLabelsStandClearOfTheDiagramBefore)
{
    const std::set<std::string> romanos = {"V", "VI", "VII", "VIII", "IX", "X", "XI", "XII"};
    // Two rows of four, as a transposed sheet gave them.
    ColecaoPtr<Acorde> lista = acordes({"C#", "G#/C", "A#m7", "F#7M", "G#7(4)", "G#7", "Fm7", "A#7(b9)"}, false);
    for (int zoom : {100, 150, 200}) {
        impressao().visualizar(3, Notas, 1, zoom, lista, "", violao(), false);
        SuperficieCaixas caixas;
        impressao().getPaginas().reproduzir(0, caixas);
        int rotulosCasa = 0;
        for (const SuperficieCaixas::Caixa& rotulo : caixas.caixas) {
            if (romanos.count(rotulo.texto) == 0)
                continue;
            ++rotulosCasa;
            for (const SuperficieCaixas::Caixa& marcador : caixas.caixas) {
                const bool sobrepoe = marcador.texto.empty() && marcador.esquerda < rotulo.direita &&
                                      rotulo.esquerda < marcador.direita && marcador.topo < rotulo.base &&
                                      rotulo.topo < marcador.base;
                EXPECT_FALSE(sobrepoe) << rotulo.texto << " at " << rotulo.esquerda << ".." << rotulo.direita
                                       << " over a marker at " << marcador.esquerda << ".." << marcador.direita
                                       << ", zoom " << zoom;
            }
        }
        EXPECT_GE(rotulosCasa, 2) << "chords played high on the neck, zoom " << zoom;
    }
}

// The notes a fretted position sounds, named with sharps, from its frets and the guitar's tuning.
std::set<std::string> notasSoadas(const Acorde& acorde)
{
    static const char* const Nomes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const std::vector<int> casas = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas&>(acorde).getCasas();
    const std::vector<int> afinacao = violao().getAfinacao();
    std::set<std::string> notas;
    for (std::size_t corda = 0; corda < casas.size(); ++corda) {
        if (casas[corda] >= 0)
            notas.insert(Nomes[(afinacao[corda] + casas[corda]) % 12]);
    }
    return notas;
}

bool soaTodas(const Acorde& posicao, const std::set<std::string>& notas)
{
    const std::set<std::string> soadas = notasSoadas(posicao);
    return std::includes(soadas.begin(), soadas.end(), notas.begin(), notas.end());
}

// The guitar chord manager's list of positions for the chord, in its own order.
ColecaoPtr<PosicaoHarmonica> posicoesDoGerenciador(const std::string& nome)
{
    GerenciadorAcordesViolao& gerenciador = *GerenciadorAcordesViolao::getInstancia();
    EXPECT_TRUE(gerenciador.setAcordePorNome(nome)) << nome;
    ColecaoPtr<PosicaoHarmonica> posicoes = *gerenciador.getBase().getAcorde(gerenciador.getIndiceAcorde())->getPosicoes();
    gerenciador.limparAcordeAtual();
    return posicoes;
}

struct DiagramaQueSoa {
    const char* acorde;
    std::set<std::string> notas;  // its third and altered fifth: what the diagram may not leave out
    bool naLista;                 // whether a position of the manager's list sounds them all
};

// The fretted diagram of each chord sounds its third and altered fifth: the first position of
// the manager's list that does, so none before it does; where none does, and for a chord that
// has neither, the list's first position.
void confereDiagramasQueSoam(const std::vector<DiagramaQueSoa>& casos)
{
    for (const DiagramaQueSoa& caso : casos) {
        ColecaoPtr<Acorde> lista = acordes({caso.acorde}, false);
        ASSERT_EQ(lista.size(), 1) << caso.acorde;
        const Acorde& desenhada = *lista.getElement(0);
        const ColecaoPtr<PosicaoHarmonica> posicoes = posicoesDoGerenciador(caso.acorde);
        int indice = -1;
        for (int i = 0; i < posicoes.size() && indice < 0; ++i) {
            if (posicoes.getElement(i)->equals(desenhada))
                indice = i;
        }
        ASSERT_GE(indice, 0) << caso.acorde << ": the drawn position is one of the list's";
        if (caso.naLista) {
            EXPECT_TRUE(soaTodas(desenhada, caso.notas)) << caso.acorde << " drawn without one of its notes";
        } else {
            EXPECT_EQ(indice, 0) << caso.acorde;
        }
        for (int i = 0; i < posicoes.size(); ++i) {
            if (i < indice || !caso.naLista) {
                EXPECT_FALSE(soaTodas(*posicoes.getElement(i), caso.notas)) << caso.acorde << ", position " << i;
            }
        }
    }
}

TEST_F(DiagramasAcordesTest, FrettedDiagramsSoundTheThirdAndAlteredFifthInInternationalNames)
{
    confereDiagramasQueSoam({
        {"E7#9", {"G#"}, true},        {"Am7(9)", {"C"}, true},      {"G13", {"B"}, true},
        {"Cmaj7(9)", {"E"}, true},     {"C#7(#5)", {"F", "A"}, true}, {"Cadd9", {"E"}, true},
        {"C6/9", {"E"}, true},         {"C7(#5)", {"E", "G#"}, true}, {"Cm6", {"D#"}, true},
        {"C7(b5)", {"E", "F#"}, true}, {"Bm7(b5)", {"D", "F"}, true}, {"Caug", {"E", "G#"}, true},
        {"Csus2", {}, true},           {"E5", {}, true},             {"Dsus4", {}, true},
        {"F7(#9/#5)", {"A", "C#"}, false},
    });
}

TEST_F(DiagramasAcordesTest, FrettedDiagramsSoundTheThirdAndAlteredFifthInBrazilianNames)
{
    textos.definir("EspecificacaoIdioma", "nomeIdioma", "Portugu\xC3\xAAs (Brasil)");
    usarBaseBrasileira(textos);
    confereDiagramasQueSoam({
        {"E7(#9)", {"G#"}, true},       {"Am7(9)", {"C"}, true},        {"G7(13)", {"B"}, true},
        {"C7M(9)", {"E"}, true},        {"C#7(#5)", {"F", "A"}, true},  {"C9", {"E"}, true},
        {"C6(9)", {"E"}, true},         {"C7(#5)", {"E", "G#"}, true},  {"Cm6", {"D#"}, true},
        {"C7(b5)", {"E", "F#"}, true},  {"Bm7(b5)", {"D", "F"}, true},  {"C\xC2\xBA", {"D#", "F#"}, true},
        {"Csus2", {}, true},            {"C5", {}, true},               {"D4", {}, true},
        {"Gm7(b5/9)", {"A#", "C#"}, false},
    });
}

// Twelve roots by the chord kinds of a songbook: each kind with the semitones above the root of
// its third and altered fifth. Every list holds a position that sounds them.
void confereCancioneiro()
{
    const char* const raizes[] = {"C", "C#", "D", "Eb", "E", "F", "F#", "G", "Ab", "A", "Bb", "B"};
    const struct {
        const char* tipo;
        std::vector<int> semitons;
    } tipos[] = {
        {"", {4}},          {"m", {3}},        {"7", {4}},         {"m7", {3}},         {"maj7", {4}},
        {"6", {4}},         {"m6", {3}},       {"9", {4}},         {"m9", {3}},         {"add9", {4}},
        {"sus2", {}},       {"sus4", {}},      {"7sus4", {}},      {"dim", {3, 6}},     {"dim7", {3, 6}},
        {"m7(b5)", {3, 6}}, {"aug", {4, 8}},   {"7(#5)", {4, 8}},  {"7(b9)", {4}},      {"7(#9)", {4}},
        {"m7(9)", {3}},     {"maj7(9)", {4}},  {"6/9", {4}},       {"11", {4}},         {"13", {4}},
        {"7(13)", {4}},     {"m(maj7)", {3}},
    };
    static const char* const Nomes[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    for (int raiz = 0; raiz < 12; ++raiz) {
        for (const auto& tipo : tipos) {
            const std::string nome = std::string(raizes[raiz]) + tipo.tipo;
            std::set<std::string> notas;
            for (int semitons : tipo.semitons)
                notas.insert(Nomes[(raiz + semitons) % 12]);
            ColecaoPtr<Acorde> lista = acordes({nome}, false);
            ASSERT_EQ(lista.size(), 1) << nome;
            EXPECT_TRUE(soaTodas(*lista.getElement(0), notas)) << nome;
        }
    }
}

TEST_F(DiagramasAcordesTest, EveryChordOfASongbookSoundsItsThirdInInternationalNames)
{
    confereCancioneiro();
}

TEST_F(DiagramasAcordesTest, EveryChordOfASongbookSoundsItsThirdInBrazilianNames)
{
    textos.definir("EspecificacaoIdioma", "nomeIdioma", "Portugu\xC3\xAAs (Brasil)");
    usarBaseBrasileira(textos);
    confereCancioneiro();
}

}
