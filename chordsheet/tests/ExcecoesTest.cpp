// The exception family: messages, traces and what a catch by reference sees.

#include <string>

#include <gtest/gtest.h>

#include "chordsheet/core/DException.h"

namespace {

using namespace lyrabook;

// getDescricao joins the message and each trace entry, written as class "::" method, with the
// two-character separator "\n\r" (LF before CR). Entries keep the order they were added: the
// constructor's class and method come first, then each adicionarRastro call. A message without a
// trace gives just the message, and the default constructor gives an empty description.
TEST(DExceptionTest, DescriptionListsTheTraceAfterLineFeedAndCarriageReturn)
{
    DException erro("Falhou", "Classe", "metodo(int)");
    erro.adicionarRastro("Chamador", "chamar()");
    EXPECT_EQ(erro.getMensagem(), "Falhou");
    EXPECT_STREQ(erro.what(), "Falhou");
    EXPECT_EQ(erro.getDescricao(), "Falhou\n\rClasse::metodo(int)\n\rChamador::chamar()");

    // A copy keeps the whole trace, so its description equals the original's.
    DException copia = erro;
    EXPECT_EQ(copia.getDescricao(), erro.getDescricao());
    EXPECT_EQ(DException("Sem rastro").getDescricao(), "Sem rastro");
    EXPECT_EQ(DException().getDescricao(), "");
}

TEST(DExceptionTest, MembersCarryTheirFieldAndAreCaughtAsTheBase)
{
    try {
        // It is thrown as the derived type and caught by const reference to the base, so the
        // dynamic type survives and dynamic_cast recovers the index field.
        throw OutOfBoundsException("Indice", -3, "C", "m");
    } catch (const DException& erro) {
        const auto* foraDosLimites = dynamic_cast<const OutOfBoundsException*>(&erro);
        ASSERT_NE(foraDosLimites, nullptr);
        EXPECT_EQ(foraDosLimites->getIndice(), -3);
        EXPECT_EQ(erro.getDescricao(), "Indice\n\rC::m");
    }
    try {
        throw FileNotFoundException("Sem arquivo", "a.txt", "Leitor", "ler()");
    } catch (const NotFoundException& erro) {
        EXPECT_EQ(erro.getItem(), "a.txt");
        EXPECT_EQ(erro.getDescricao(), "Sem arquivo\n\rLeitor::ler()");
    }
    IllegalArgumentException argumento("Ruim", "x", "C", "m");
    EXPECT_EQ(argumento.getArgumento(), "x");
    // With one argument the constructor takes the message, so the data field stays empty and the
    // description is that message alone.
    DataFormatException formato("C/B7");
    EXPECT_EQ(formato.getDescricao(), "C/B7");
    EXPECT_EQ(formato.getDados(), "");
    NotFoundException vazio;
    EXPECT_EQ(vazio.getDescricao(), "");
    EXPECT_EQ(vazio.getItem(), "");
}

TEST(DExceptionTest, RootNotFoundAndTheKeyboardFormatError)
{
    RaizNaoEncontradaException raiz("H");
    EXPECT_EQ(raiz.getMensagem(), "N\xC3\xA3o foi encontrada raiz para o acorde: H");
    EXPECT_TRUE(raiz.getRastro().empty());

    FormatoInvalidoException formato("Cmaj");
    EXPECT_EQ(formato.getMensagem(), "Cmaj");
    EXPECT_STREQ(formato.what(), "Cmaj");
    // FormatoInvalidoException is a std::exception but not a DException, so the cross-cast yields
    // null and a handler for DException would not catch it.
    EXPECT_EQ(dynamic_cast<const DException*>(static_cast<const std::exception*>(&formato)), nullptr);
}

}
