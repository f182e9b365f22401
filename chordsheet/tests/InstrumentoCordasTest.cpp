// String instruments: which fields make two instruments equal or give them the same neck.

#include <vector>

#include <gtest/gtest.h>

#include "chordsheet/core/InstrumentoCordas.h"

namespace {

using lyrabook::InstrumentoCordas;

// The same tuning the generator tests use for the guitar.
const std::vector<int> AfinacaoViolao = {40, 45, 50, 55, 59, 64};

// Arguments in the order the cases below label them: name, description, strings, frets, span,
// sound, tuning, then the chord-base flag.
InstrumentoCordas violao() { return InstrumentoCordas("Guitar", "Six strings", 6, 12, 3, 25, AfinacaoViolao, true); }

TEST(InstrumentoCordasTest, EqualityIgnoresDescriptionAndChordBaseFlag)
{
    // The description and the final flag differ here, yet the two still compare equal.
    EXPECT_TRUE(violao() == InstrumentoCordas("Guitar", "Other", 6, 12, 3, 25, AfinacaoViolao, false));

    struct Caso {
        const char* diferenca;
        InstrumentoCordas outro;
    } casos[] = {
        {"name", {"Viola", "Six strings", 6, 12, 3, 25, AfinacaoViolao, true}},
        {"strings", {"Guitar", "Six strings", 5, 12, 3, 25, AfinacaoViolao, true}},
        {"frets", {"Guitar", "Six strings", 6, 14, 3, 25, AfinacaoViolao, true}},
        {"span", {"Guitar", "Six strings", 6, 12, 4, 25, AfinacaoViolao, true}},
        {"sound", {"Guitar", "Six strings", 6, 12, 3, 24, AfinacaoViolao, true}},
        {"tuning", {"Guitar", "Six strings", 6, 12, 3, 25, {38, 45, 50, 55, 59, 64}, true}},
        {"tuning length", {"Guitar", "Six strings", 6, 12, 3, 25, {40, 45, 50, 55, 59}, true}},
    };
    for (const Caso& caso : casos) {
        // != and equals must agree on every field that counts, including a tuning that differs
        // only in length.
        EXPECT_TRUE(violao() != caso.outro) << caso.diferenca;
        EXPECT_FALSE(violao().equals(caso.outro)) << caso.diferenca;
    }
}

TEST(InstrumentoCordasTest, SameNeckIgnoresNameAndOptionallySound)
{
    InstrumentoCordas outro("Viola", "", 6, 12, 3, 30, AfinacaoViolao, false);
    // With true, the sound field (25 against 30) is ignored; with false it is compared. The name
    // never matters, but the tuning does: 63 against 64 on the last string breaks the match.
    EXPECT_TRUE(violao().mesmoBraco(outro, true));
    EXPECT_FALSE(violao().mesmoBraco(outro, false));
    InstrumentoCordas outraAfinacao("Viola", "", 6, 12, 3, 30, {40, 45, 50, 55, 59, 63}, false);
    EXPECT_FALSE(violao().mesmoBraco(outraAfinacao, true));
}

TEST(InstrumentoCordasTest, AssignmentCopiesEveryField)
{
    InstrumentoCordas copia("x", "y", 4, 10, 2, 1, {1, 2, 3, 4}, false);
    // Assignment over a four-string instrument must also copy the tuning and the flag, which ==
    // ignores, so both are checked on their own.
    copia = violao();
    EXPECT_TRUE(copia == violao());
    EXPECT_TRUE(copia.isBaseViolao());
    EXPECT_EQ(copia.getAfinacao(), AfinacaoViolao);

    InstrumentoCordas marcado("x", "y", 4, 10, 2, 1, {1, 2, 3, 4}, false);
    // marcarBaseViolao sets the flag after construction, even though the constructor was given
    // false.
    marcado.marcarBaseViolao();
    EXPECT_TRUE(marcado.isBaseViolao());
}

}
