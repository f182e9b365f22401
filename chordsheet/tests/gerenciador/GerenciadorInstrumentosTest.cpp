// The instrument manager is a process-wide singleton made with the language current at its
// first use, so every test here needs a process of its own (ctest runs one test per process).

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GeradorInstrumentoCordas.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"
#include "chordsheet/tests/ArquivoTeste.h"

namespace {

using namespace lyrabook;
using lyrabook_teste::ArquivoTeste;

// Six-string tuning used by the built-in guitar checks and repeated value for value in the file
// instruments below; the values rise in steps of 5, 5, 5, 4 and 5.
const std::vector<int> AfinacaoViolao = {40, 45, 50, 55, 59, 64};

// Builds the only text table a test installs. It holds the instrument texts, the language name the
// manager keeps from its first use, and the path read as the instruments file; tests without a
// file leave the path at its default.
TabelaTextos lingua(const std::string& nome, const std::string& arquivoInstrumentos = "")
{
    TabelaTextos textos;
    lyrabook_teste::definirTextosInstrumentos(textos);
    textos.definir("EspecificacaoIdioma", "nomeIdioma", nome);
    textos.definir("parametros", "baseInstrumentos", arquivoInstrumentos);
    return textos;
}

TEST(GerenciadorInstrumentosTest, GuitarIsCurrentAfterStartUp)
{
    TabelaTextos textos = lingua("English");
    // The texts must be installed before the first getInstancia call, because that call builds the
    // manager and fixes its language; installing them afterwards would leave the manager built
    // without them.
    FonteTextosInstalada instalada(textos);
    // The pointer is dereferenced at once, so this relies on a current instrument existing
    // straight after start-up.
    const InstrumentoCordas& atual = *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
    EXPECT_EQ(atual.getName(), "Guitar");
    EXPECT_EQ(atual.getNumeroCordas(), 6);
    EXPECT_EQ(atual.getNumeroCasas(), 12);
    EXPECT_EQ(atual.getDistancia(), 3);
    EXPECT_EQ(atual.getAfinacao(), AfinacaoViolao);
    EXPECT_TRUE(atual.isBaseViolao());
    // Steel-string guitar sound outside Brazil.
    EXPECT_TRUE(atual == InstrumentoCordas("Guitar", "", 6, 12, 3, 25, AfinacaoViolao, true));
}

TEST(GerenciadorInstrumentosTest, GuitarSoundsNylonInBrazilianPortuguese)
{
    TabelaTextos textos = lingua("Portugu\xC3\xAAs (Brasil)");
    FonteTextosInstalada instalada(textos);
    const InstrumentoCordas& atual = *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
    // Only the sixth constructor value differs from the English test (24 here, 25 there), so the
    // language name alone decides it.
    EXPECT_TRUE(atual == InstrumentoCordas("Guitar", "", 6, 12, 3, 24, AfinacaoViolao, true));
}

TEST(GerenciadorInstrumentosTest, CavaquinhoIsTheSecondBuiltInInstrument)
{
    TabelaTextos textos = lingua("English");
    FonteTextosInstalada instalada(textos);
    GerenciadorInstrumentos& gerenciador = *GerenciadorInstrumentos::getInstancia();
    // Indices 0 and 1 are the two built-in instruments; instruments read from a file follow from
    // index 2.
    gerenciador.selecionarInstrumento(1);
    const InstrumentoCordas& cavaquinho = *gerenciador.getInstrumentoAtual();
    EXPECT_TRUE(cavaquinho ==
                InstrumentoCordas("Cavaquinho", "", 4, 12, 4, 24, {50, 55, 59, 64}, false));
    EXPECT_FALSE(cavaquinho.isBaseViolao());

    // A negative index raises nothing and leaves the selection alone: the address is unchanged, so
    // the very same object is still current.
    gerenciador.selecionarInstrumento(-1);
    EXPECT_EQ(gerenciador.getInstrumentoAtual(), &cavaquinho);
    gerenciador.selecionarInstrumento(0);
    EXPECT_EQ(gerenciador.getInstrumentoAtual()->getName(), "Guitar");
}

TEST(GerenciadorInstrumentosTest, FileInstrumentWithTheGuitarNeckUsesTheChordBase)
{
    // The first entry spells out every field with the guitar's tuning. The second gives only a
    // name and a tuning whose lowest value is 38 rather than 40, so only the first matches the
    // guitar neck.
    ArquivoTeste arquivo(
        "<instrumentos>"
        "<instrumento><nome>My guitar</nome><numeroCordas>6</numeroCordas>"
        "<numeroCasas>12</numeroCasas><distancia>3</distancia><som>0</som><afinacao>"
        "<frequencia>40</frequencia><frequencia>45</frequencia><frequencia>50</frequencia>"
        "<frequencia>55</frequencia><frequencia>59</frequencia><frequencia>64</frequencia>"
        "</afinacao></instrumento>"
        "<instrumento><nome>Drop D</nome><afinacao>"
        "<frequencia>38</frequencia><frequencia>45</frequencia><frequencia>50</frequencia>"
        "<frequencia>55</frequencia><frequencia>59</frequencia><frequencia>64</frequencia>"
        "</afinacao></instrumento>"
        "</instrumentos>");
    TabelaTextos textos = lingua("English", arquivo.getCaminho());
    FonteTextosInstalada instalada(textos);
    GerenciadorInstrumentos& gerenciador = *GerenciadorInstrumentos::getInstancia();

    // With two built-ins ahead of them, the two file entries sit at indices 2 and 3.
    gerenciador.selecionarInstrumento(2);
    EXPECT_EQ(gerenciador.getInstrumentoAtual()->getName(), "My guitar");
    EXPECT_TRUE(gerenciador.getInstrumentoAtual()->isBaseViolao());

    gerenciador.selecionarInstrumento(3);
    EXPECT_EQ(gerenciador.getInstrumentoAtual()->getName(), "Drop D");
    EXPECT_FALSE(gerenciador.getInstrumentoAtual()->isBaseViolao());

    // Four instruments exist, so 4 is one past the end; the failed call throws and leaves the
    // previous choice current.
    EXPECT_THROW(gerenciador.selecionarInstrumento(4), OutOfBoundsException);
    EXPECT_EQ(gerenciador.getInstrumentoAtual()->getName(), "Drop D");
}

TEST(GerenciadorInstrumentosTest, MissingInstrumentFileKeepsTheCurrentInstrument)
{
    // The path names a file this test never creates.
    ArquivoTeste pasta("");
    TabelaTextos textos = lingua("English", pasta.caminho("none.xml"));
    FonteTextosInstalada instalada(textos);
    GerenciadorInstrumentos& gerenciador = *GerenciadorInstrumentos::getInstancia();
    // Getting the instance above raised nothing despite the missing file; the failure only
    // surfaces when a file index is selected, and the built-in guitar stays current.
    EXPECT_THROW(gerenciador.selecionarInstrumento(2), FileNotFoundException);
    EXPECT_EQ(gerenciador.getInstrumentoAtual()->getName(), "Guitar");
}

TEST(GerenciadorInstrumentosTest, NecksWithoutPositions)
{
    // Three strings are too few for any position; a tuning shorter than the strings gives no
    // pitches to search on.
    ArquivoTeste arquivo("<r><instrumento><nome>Trio</nome><numeroCordas>3</numeroCordas>"
                         "<numeroCasas>12</numeroCasas><distancia>3</distancia></instrumento>"
                         "<instrumento><nome>Short</nome><numeroCordas>6</numeroCordas><afinacao>"
                         "<frequencia>40</frequencia><frequencia>45</frequencia></afinacao>"
                         "</instrumento></r>");
    TabelaTextos textos = lingua("English", arquivo.getCaminho());
    FonteTextosInstalada instalada(textos);
    CodigoAcorde c = Especialista::getInstancia()->getCodigoAcorde("C");
    // Indices 2 and 3 are the two file entries, Trio then Short; the streamed name shows which one
    // produced positions.
    for (int indice : {2, 3}) {
        GerenciadorInstrumentos::getInstancia()->selecionarInstrumento(indice);
        EXPECT_EQ(GeradorInstrumentoCordas::getInstancia()->gerarPorCodigo(c).size(), 0)
            << GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual()->getName();
    }
}

TEST(GerenciadorInstrumentosTest, PositionsStayWithinWhatAPositionIdHolds)
{
    const std::string seisCordas =
        "<frequencia>40</frequencia><frequencia>45</frequencia><frequencia>50</frequencia>"
        "<frequencia>55</frequencia><frequencia>59</frequencia><frequencia>64</frequencia>";
    ArquivoTeste arquivo("<r><instrumento><nome>Long neck</nome><numeroCordas>6</numeroCordas>"
                         "<numeroCasas>22</numeroCasas><distancia>3</distancia><afinacao>" +
                         seisCordas +
                         "</afinacao></instrumento>"
                         "<instrumento><nome>Seven</nome><numeroCordas>7</numeroCordas>"
                         "<numeroCasas>12</numeroCasas><afinacao><frequencia>35</frequencia>" +
                         seisCordas + "</afinacao></instrumento></r>");
    TabelaTextos textos = lingua("English", arquivo.getCaminho());
    FonteTextosInstalada instalada(textos);
    GerenciadorInstrumentos& gerenciador = *GerenciadorInstrumentos::getInstancia();
    GeradorInstrumentoCordas& gerador = *GeradorInstrumentoCordas::getInstancia();
    CodigoAcorde c = Especialista::getInstancia()->getCodigoAcorde("C");

    gerenciador.selecionarInstrumento(2);
    ColecaoPtr<PosicaoHarmonica> posicoes = gerador.gerarPorCodigo(c);
    // Asserting first stops the test when nothing was generated, since the loop below would
    // otherwise check nothing.
    ASSERT_GT(posicoes.size(), 0);
    for (int i = 0; i < posicoes.size(); ++i) {
        // Each generated position must be a fretted-string one; a null cast result stops the test
        // before getCasas is called on it.
        auto posicao = dynamic_cast<PosicaoHarmonicaInstrumentoCordas*>(posicoes.getElement(i));
        ASSERT_NE(posicao, nullptr);
        // The neck has 22 frets, yet every fret in every position must stay at or below 14.
        for (int casa : posicao->getCasas())
            EXPECT_LE(casa, 14);
    }

    // Seven strings, with a full tuning of seven values, still yields no positions for C.
    gerenciador.selecionarInstrumento(3);
    EXPECT_EQ(gerenciador.getInstrumentoAtual()->getNumeroCordas(), 7);
    EXPECT_EQ(gerador.gerarPorCodigo(c).size(), 0);
}

}
