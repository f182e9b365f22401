// The registry of chord names by keyboard type and the keyboard chord manager. Both are
// singletons that only grow: every test runs in a process of its own.

#include <string>

#include <gtest/gtest.h>

#include "chordsheet/core/BaseNomesAcordes.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/GerenciadorAcordesTeclado.h"
#include "platform/vcl/Avisos.h"

namespace {

using namespace lyrabook;

BaseNomesAcordes& base() { return *BaseNomesAcordes::getInstancia(); }

GerenciadorAcordesTeclado& gerenciador() { return *GerenciadorAcordesTeclado::getInstancia(); }

std::string mensagemDe(const char* nome)
{
    try {
        gerenciador().getAcordeTeclado(nome);
    } catch (const FormatoInvalidoException& e) {
        return e.getMensagem();
    }
    ADD_FAILURE() << (nome == nullptr ? "null" : nome) << " was accepted";
    return std::string();
}

TEST(BaseNomesAcordesTest, KeepsNamesInChordNameOrder)
{
    EXPECT_EQ(base().getIndiceTipo("C"), -1);
    EXPECT_EQ(base().addNome("C"), 0);
    EXPECT_EQ(base().addNome("Am"), 0);
    // A name with an accidental comes after the names of its letter without one.
    EXPECT_EQ(base().addNome("A#"), 1);
    EXPECT_EQ(base().addNome("A7"), 0);
    // Whole entries are compared: "A=..." comes after "A7=..." as '=' is after '7'.
    EXPECT_EQ(base().addNome("A"), 1);
    const char* ordem[] = {"A7", "A", "Am", "A#", "C"};
    ASSERT_EQ(base().tamanho(), 5);
    for (int i = 0; i < 5; ++i)
        EXPECT_EQ(base().getNome(i), ordem[i]);
    EXPECT_EQ(base().getNome(5), "");
    EXPECT_EQ(base().getNome(-1), "");
}

TEST(BaseNomesAcordesTest, FindsNamesByTheirType)
{
    base().addNome("C7M");
    base().addNome("Dm");
    EXPECT_EQ(base().getIndiceTipo("Cmaj7"), 0);
    EXPECT_EQ(base().getIndiceTipo("CM7"), 0);
    EXPECT_EQ(base().getIndiceTipo("Dmin"), 1);
    EXPECT_EQ(base().getIndiceTipo("D"), -1);
    EXPECT_THROW(base().getIndiceTipo("H"), RaizNaoEncontradaException);
    EXPECT_THROW(base().getIndiceTipo("Cx"), FormatoInvalidoException);
    EXPECT_THROW(base().addNome(""), RaizNaoEncontradaException);
    EXPECT_EQ(base().tamanho(), 2);
}

TEST(GerenciadorAcordesTecladoTest, GivesTheFirstPositionOfTheChord)
{
    RegistroAvisos mensagens;
    PosicaoHarmonicaTeclado* posicao = gerenciador().getAcordeTeclado("C");
    ASSERT_NE(posicao, nullptr);
    EXPECT_EQ(posicao->getTeclas(), (std::vector<int>{16, 12, -1, -1, 7}));
    EXPECT_EQ(posicao->getIdPosicao(), 69760);
    EXPECT_EQ(posicao->getName(), "C");
    EXPECT_EQ(posicao->getCodigo(), 0u);

    AcordeTeclado* acorde = gerenciador().getAcordeAtual();
    ASSERT_NE(acorde, nullptr);
    EXPECT_EQ(posicao, &acorde->getPosicoes().getElemento(0));
    EXPECT_EQ(acorde->getPosicoes().tamanho(), 3);
    EXPECT_EQ(acorde->getNome(), "C");
    EXPECT_EQ(acorde->getCodigo(), Especialista::getInstancia()->getCodigoAcorde("C"));
    EXPECT_EQ(gerenciador().getIndiceNome(), 0);
    EXPECT_EQ(base().tamanho(), 1);
    EXPECT_TRUE(mensagens.getMensagens().empty());
}

TEST(GerenciadorAcordesTecladoTest, NamesTheChordAfterTheFirstNameOfItsType)
{
    gerenciador().getAcordeTeclado("C7M");
    PosicaoHarmonicaTeclado* posicao = gerenciador().getAcordeTeclado("Cmaj7");
    EXPECT_EQ(base().tamanho(), 1);
    EXPECT_EQ(gerenciador().getAcordeAtual()->getNome(), "C7M");
    EXPECT_EQ(posicao->getName(), "Cmaj7");
    EXPECT_EQ(posicao->getTeclas(), (std::vector<int>{16, 12, 11, -1, 7}));

    gerenciador().getAcordeTeclado("Am");
    EXPECT_EQ(gerenciador().getIndiceNome(), 0); // Am sorts before C7M
    EXPECT_EQ(base().tamanho(), 2);
}

TEST(GerenciadorAcordesTecladoTest, NamesDifferingOnlyInCaseKeepOneEntryEach)
{
    // "CM7" (major seventh) and "Cm7" (minor seventh) are two chords whose names differ only
    // in case: each keeps its own entry, however often either is asked for.
    for (int vez = 0; vez < 3; ++vez) {
        for (const char* nome : {"CM7", "Cm7"}) {
            gerenciador().getAcordeTeclado(nome);
            EXPECT_EQ(gerenciador().getAcordeAtual()->getNome(), nome) << vez;
        }
    }
    EXPECT_EQ(base().tamanho(), 2);
}

TEST(GerenciadorAcordesTecladoTest, EveryFailureNamesTheChord)
{
    PosicaoHarmonicaTeclado* anterior = gerenciador().getAcordeTeclado("Am");
    for (const char* nome : {"C7M(9)(#11)(13)", "H", "", "Cmaj", "C/X"}) {
        EXPECT_EQ(mensagemDe(nome), nome);
        EXPECT_EQ(gerenciador().getIndiceNome(), -1) << nome;
        // The chord built last stays, and so does the position handed out for it.
        EXPECT_EQ(gerenciador().getAcordeAtual()->getNome(), "Am") << nome;
        EXPECT_EQ(&gerenciador().getAcordeAtual()->getPosicoes().getElemento(0), anterior);
    }
    EXPECT_EQ(mensagemDe(nullptr), "");
    EXPECT_EQ(base().tamanho(), 1);
}

}
