// Chord positions on a string instrument: the packed position id, equality, order, the
// not-played finger mark, fret sums and the owning collection of positions.

#include <cstdint>
#include <memory>
#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/ColecaoPtr.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"

namespace {

using namespace lyrabook;
using Posicao = PosicaoHarmonicaInstrumentoCordas;

// Reads count fields of width bits each from bit primeiro of id.
std::vector<int> campos(std::int64_t id, int primeiro, int largura, int quantos)
{
    std::vector<int> valores;
    for (int i = 0; i < quantos; ++i)
        valores.push_back(static_cast<int>((id >> (primeiro + largura * i)) & ((1 << largura) - 1)));
    return valores;
}

TEST(PosicaoHarmonicaTest, IdPacksFretsAndFingers)
{
    Posicao c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    std::int64_t id = c.getIdPosicao();
    // Each fret is stored plus one, so the unplayed -1 becomes 0 and fret 3 becomes 4; six 4-bit
    // fields fill bits 0 to 23.
    EXPECT_EQ(campos(id, 0, 4, 6), (std::vector<int>{0, 4, 3, 1, 2, 1}));
    // Fingers are stored plus one as well, in six 3-bit fields from bit 24: finger 0 becomes 1 and
    // finger 3 becomes 4.
    EXPECT_EQ(campos(id, 24, 3, 6), (std::vector<int>{1, 4, 3, 1, 2, 1}));
    // Six 4-bit fields and six 3-bit fields end at bit 41, so no bit from 42 up may be set.
    EXPECT_EQ(id >> 42, 0);
    EXPECT_GE(id, 0);

    // The highest frets and fingers that fit keep the id non-negative.
    Posicao alta("X", {14, 14, 14, 14, 14, 14}, {6, 6, 6, 6, 6, 6});
    // Fret 14 stored as 15 and finger 6 stored as 7 are the largest values their 4-bit and 3-bit
    // fields hold.
    EXPECT_GE(alta.getIdPosicao(), 0);
}

TEST(PosicaoHarmonicaTest, EqualityIsThatOfTheId)
{
    Posicao c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    // The names differ, yet the positions compare equal: frets and fingers alone decide.
    EXPECT_TRUE(c == Posicao("Other name", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0}));
    // Changing a single finger from 3 to 4 is enough to make the positions differ.
    EXPECT_TRUE(c != Posicao("C", {-1, 3, 2, 0, 1, 0}, {0, 4, 2, 0, 1, 0}));
    // A chord base record marks a string not played with finger 6; a generated position holds 0.
    EXPECT_TRUE(c != Posicao("C", {-1, 3, 2, 0, 1, 0}, {6, 3, 2, 0, 1, 0}));
    // A plain chord is never equal to a position.
    EXPECT_FALSE(c == Acorde("C"));
}

TEST(PosicaoHarmonicaTest, FingerSixMutesItsString)
{
    Posicao am("Am", {-1, 0, 2, 2, 1, 3}, {0, 0, 2, 3, 1, 6});
    // The finger 6 on the last string turns its fret 3 into -1, while the finger list keeps the 6.
    EXPECT_EQ(am.getCasas(), (std::vector<int>{-1, 0, 2, 2, 1, -1}));
    EXPECT_EQ(am.getDedos(), (std::vector<int>{0, 0, 2, 3, 1, 6}));
    EXPECT_EQ(am.getCordaTonica(), -1);
    EXPECT_EQ(am.getName(), "Am");
}

TEST(PosicaoHarmonicaTest, ListsOfDifferentLengthsAreRefused)
{
    try {
        // Six frets against five fingers, so construction throws OutOfBoundsException instead of
        // returning.
        Posicao("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1});
        FAIL() << "no error";
    } catch (const OutOfBoundsException& e) {
        // A size mismatch reports index -1.
        EXPECT_EQ(e.getIndice(), -1);
        EXPECT_EQ(e.getDescricao(), "O tamanho dos parametros precisam ser iguais\n\r"
                                    "PosicaoHarmonicaInstrumentoCordas::ConstrutorInterno");
    }
}

TEST(PosicaoHarmonicaTest, FretSums)
{
    Posicao am("Am", {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0});
    Posicao f("F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1});
    // Am sums 0+2+2+1+0 = 5, so its -1 is not counted; F sums 1+3+3+2+1+1 = 11.
    EXPECT_EQ(Posicao::somaCasas(am), 5);
    EXPECT_EQ(Posicao::somaCasas(f), 11);
    EXPECT_TRUE(Posicao::menorSomaCasas(&am, &f));
    EXPECT_FALSE(Posicao::menorSomaCasas(&f, &am));
    // The comparison is strict, so equal sums give false, and a null on either side gives false as
    // well.
    EXPECT_FALSE(Posicao::menorSomaCasas(&am, &am));
    EXPECT_FALSE(Posicao::menorSomaCasas(nullptr, &am));
    EXPECT_FALSE(Posicao::menorSomaCasas(&am, nullptr));
}

TEST(PosicaoHarmonicaTest, CloneAndAssignmentCopyEverything)
{
    Posicao f("F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1});
    std::unique_ptr<Posicao> clone(f.clone());
    EXPECT_TRUE(*clone == f);
    EXPECT_EQ(clone->getName(), "F");
    EXPECT_EQ(clone->getCasas(), f.getCasas());

    Posicao destino("Am", {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0});
    Acorde& comoAcorde = destino;
    // Assigning through an Acorde reference still carries the fingers and the id over, not only
    // the name.
    comoAcorde = f;
    EXPECT_EQ(destino.getName(), "F");
    EXPECT_EQ(destino.getDedos(), f.getDedos());
    EXPECT_EQ(destino.getIdPosicao(), f.getIdPosicao());
}

TEST(PosicaoHarmonicaTest, CollectionsSortByPositionId)
{
    ColecaoPtr<PosicaoHarmonica> posicoes;
    Posicao f("F", {1, 3, 3, 2, 1, 1}, {1, 3, 4, 2, 1, 1});
    Posicao am("Am", {-1, 0, 2, 2, 1, 0}, {0, 0, 2, 3, 1, 0});
    Posicao c("C", {-1, 3, 2, 0, 1, 0}, {0, 3, 2, 0, 1, 0});
    posicoes.addElement(&f);
    posicoes.addElement(&am);
    posicoes.addElement(&c);
    // After sort the ids must rise strictly, so each neighbouring pair is compared.
    posicoes.sort();
    for (int i = 0; i + 1 < posicoes.size(); ++i)
        EXPECT_LT(posicoes.getElement(i)->getIdPosicao(), posicoes.getElement(i + 1)->getIdPosicao());

    // The copy starts equal to its source; removing am from the copy leaves the source with three,
    // so they then differ.
    ColecaoPtr<PosicaoHarmonica> copia(posicoes);
    EXPECT_TRUE(copia == posicoes);
    copia.removeElement(&am);
    EXPECT_EQ(copia.size(), 2);
    EXPECT_FALSE(copia == posicoes);
}

}
