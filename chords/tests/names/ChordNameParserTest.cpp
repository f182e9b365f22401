// Reading chord names in both conventions.

#include <gtest/gtest.h>

#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace {

using testing::Expert;
using testing::Language;
using testing::MakeChord;
using testing::SwitchLanguage;

// Which rule list a case is read with.
enum class Rules
{
    Both,
    International,
    Brazilian
};

struct ParseCase
{
    Rules rules;
    const char* name;
    unsigned id; // 0: no chord
};

const unsigned NO_CHORD = 0;

const ParseCase kParseCases[] = {
    // Roots and qualities.
    {Rules::Both, "", NO_CHORD},
    {Rules::Both, "H", NO_CHORD},
    {Rules::Both, "Cb", NO_CHORD},
    {Rules::Both, "E#", NO_CHORD},
    {Rules::Both, "c", MakeChord(TONE_C, {4, 7})},
    {Rules::Both, "C", MakeChord(TONE_C, {4, 7})},
    {Rules::Both, "Db", MakeChord(TONE_D_FLAT, {4, 7})},
    {Rules::Both, "f#m", MakeChord(TONE_F_SHARP, {3, 7})},
    {Rules::Both, "Cm", MakeChord(TONE_C, {3, 7})},
    {Rules::Both, "Cmin7", MakeChord(TONE_C, {3, 7, 10})},
    {Rules::Both, "Cmajor", MakeChord(TONE_C, {4, 7})},
    {Rules::Both, "Cmaj", NO_CHORD},
    {Rules::Both, "Cmaj7", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "CM", NO_CHORD},
    {Rules::Both, "CM7", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "C7M", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "Cm7M", MakeChord(TONE_C, {3, 7, 11})},
    // The suffixes that differ between the conventions.
    {Rules::International, "C9", MakeChord(TONE_C, {4, 7, 10, 14})},
    {Rules::Brazilian, "C9", MakeChord(TONE_C, {4, 7, 14})},
    {Rules::International, "CMaj7", NO_CHORD},
    {Rules::Brazilian, "CMaj7", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "C7Maj", NO_CHORD}, // "7M" is tried first and leaves "aj" unread
    {Rules::International, "C/9", MakeChord(TONE_C, {4, 7, 10, 14})},
    {Rules::Brazilian, "C/9", MakeChord(TONE_C, {4, 7, 14})},
    // Suspensions, sixths, power chords, altered fifths.
    {Rules::Both, "Csus2", MakeChord(TONE_C, {7, 14})},
    {Rules::Both, "Csus9", MakeChord(TONE_C, {7, 14})},
    {Rules::Both, "C(9)", MakeChord(TONE_C, {7, 14})},
    {Rules::Both, "Csus", MakeChord(TONE_C, {5, 7})},
    {Rules::Both, "Csus4", MakeChord(TONE_C, {5, 7})},
    {Rules::Both, "C(4)", MakeChord(TONE_C, {5, 7})},
    {Rules::Both, "C7sus4", MakeChord(TONE_C, {5, 7, 10})},
    {Rules::Both, "Cadd4", MakeChord(TONE_C, {4, 5, 7})},
    {Rules::Both, "Cadd9", MakeChord(TONE_C, {4, 7, 14})},
    {Rules::Both, "C6", MakeChord(TONE_C, {4, 7, 21})},
    {Rules::Both, "C5", MakeChord(TONE_C, {7})},
    {Rules::Both, "Caug", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "C#5", MakeChord(TONE_C_SHARP, {7})}, // "#" belongs to the root
    {Rules::Both, "C(#5)", MakeChord(TONE_C, {4, 8})},
    // A plus sign that ends the name, or stands before the bass, is the augmented fifth.
    {Rules::Both, "C+", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "Cm+", MakeChord(TONE_C, {3, 8})},
    {Rules::Both, "G+/B", MakeChord(TONE_G, {4, 8}, TONE_B)},
    {Rules::Both, "C+x", NO_CHORD},
    {Rules::Both, "C7(b5)", MakeChord(TONE_C, {4, 6, 10})},
    {Rules::Both, "Cm7(b5)", MakeChord(TONE_C, {3, 6, 10})},
    {Rules::Both, "Am7(b5)", MakeChord(TONE_A, {3, 6, 10})},
    {Rules::Both, "Ahalf-dim", MakeChord(TONE_A, {3, 6, 10})},
    {Rules::Both, "A\xC3\xB8", MakeChord(TONE_A, {3, 6, 10})},
    {Rules::Both, "Cdim", MakeChord(TONE_C, {3, 6, 9})},
    {Rules::Both, "Cdim7", MakeChord(TONE_C, {3, 6, 9})},
    {Rules::Both, "Co", MakeChord(TONE_C, {3, 6, 9})},
    {Rules::Both, "C\xC2\xBA", MakeChord(TONE_C, {3, 6, 9})},
    {Rules::Both, "C\xC2\xB0", MakeChord(TONE_C, {3, 6, 9})},
    {Rules::Both, "C\xBA", NO_CHORD}, // the Windows-1252 byte alone is no token
    // Extensions.
    {Rules::Both, "C7(b9)", MakeChord(TONE_C, {4, 7, 10, 13})},
    {Rules::Both, "C7(#9)", MakeChord(TONE_C, {4, 7, 10, 15})},
    {Rules::Both, "CM9", MakeChord(TONE_C, {4, 7, 15})}, // "M9" is the sharp ninth
    {Rules::Both, "C7(#11)", MakeChord(TONE_C, {4, 7, 10, 18})},
    {Rules::Both, "C7(11)", MakeChord(TONE_C, {4, 7, 10, 17})},
    {Rules::Both, "C7(13)", MakeChord(TONE_C, {4, 7, 10, 21})},
    {Rules::Both, "C7(b13)", MakeChord(TONE_C, {4, 10, 20})},
    {Rules::Both, "C7(b9/13)", MakeChord(TONE_C, {4, 7, 10, 13, 21})},
    // A ninth after a seventh, however it is written.
    {Rules::Both, "C7(9)", MakeChord(TONE_C, {4, 7, 10, 14})},
    {Rules::Both, "C7/9", MakeChord(TONE_C, {4, 7, 10, 14})},
    {Rules::Both, "C7 9", MakeChord(TONE_C, {4, 7, 10, 14})},
    {Rules::Both, "Cm7(9)", MakeChord(TONE_C, {3, 7, 10, 14})},
    {Rules::Both, "C7M(9)", MakeChord(TONE_C, {4, 7, 11, 14})},
    {Rules::Both, "C(9)7", MakeChord(TONE_C, {7, 10, 14})}, // "(9)" before the seventh suspends
    // Blanks, separators and bass.
    {Rules::Both, "C 7", MakeChord(TONE_C, {4, 7, 10})},
    {Rules::Both, "C x", NO_CHORD},
    {Rules::Both, "C/E", MakeChord(TONE_C, {4, 7}, TONE_E)},
    {Rules::Both, "C/e", MakeChord(TONE_C, {4, 7}, TONE_E)},
    {Rules::Both, "Am7/G", MakeChord(TONE_A, {3, 7, 10}, TONE_G)},
    {Rules::Both, "C\\Bb", MakeChord(TONE_C, {4, 7}, TONE_B_FLAT)},
    {Rules::Both, "C|G", MakeChord(TONE_C, {4, 7}, TONE_G)},
    {Rules::Both, "C.7", MakeChord(TONE_C, {4, 7, 10})},
    {Rules::Both, "C,7", MakeChord(TONE_C, {4, 7, 10})},
    {Rules::Both, "C/G7", NO_CHORD},
    {Rules::Both, "C/", MakeChord(TONE_C, {4, 7})},
    {Rules::Both, "C/H", NO_CHORD},
    // Rule order settles overlapping tokens.
    {Rules::Both, "Csus4", MakeChord(TONE_C, {5, 7})},
    {Rules::Both, "C7(#9)", MakeChord(TONE_C, {4, 7, 10, 15})},
    {Rules::Both, "C#7", MakeChord(TONE_C_SHARP, {4, 7, 10})},
    {Rules::Both, "C7#", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "C9b", MakeChord(TONE_C, {4, 7, 13})},
    {Rules::Both, "C11#", MakeChord(TONE_C, {4, 7, 18})},
    {Rules::Both, "C13b", MakeChord(TONE_C, {4, 20})},
    {Rules::Both, "Caug5", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "C5aug", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "Cb5", NO_CHORD}, // "b" belongs to the root, and there is no Cb
    // Every other spelling of a suffix reads like its first one.
    {Rules::Both, "C5b", MakeChord(TONE_C, {4, 6})},
    {Rules::Both, "C-5", MakeChord(TONE_C, {4, 6})},
    {Rules::Both, "C5-", MakeChord(TONE_C, {4, 6})},
    {Rules::Both, "Cm7-5", MakeChord(TONE_C, {3, 6, 10})},
    {Rules::Both, "Comitt5", MakeChord(TONE_C, {4})},
    {Rules::Both, "C5#", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "C5+", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "C+5", MakeChord(TONE_C, {4, 8})},
    {Rules::Both, "C7+", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "C+7", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "Cm#7", MakeChord(TONE_C, {3, 7, 11})},
    {Rules::Both, "C7maj", MakeChord(TONE_C, {4, 7, 11})},
    {Rules::Both, "Cdom7", MakeChord(TONE_C, {4, 7, 10})},
    {Rules::Both, "C7(9-)", MakeChord(TONE_C, {4, 7, 10, 13})},
    {Rules::Both, "C7-9", MakeChord(TONE_C, {4, 7, 10, 13})},
    {Rules::Both, "C7(9#)", MakeChord(TONE_C, {4, 7, 10, 15})},
    {Rules::Both, "C7(9M)", MakeChord(TONE_C, {4, 7, 10, 15})},
    {Rules::Both, "C7(11+)", MakeChord(TONE_C, {4, 7, 10, 18})},
    {Rules::Both, "C7(+11)", MakeChord(TONE_C, {4, 7, 10, 18})},
    {Rules::Both, "C7(13-)", MakeChord(TONE_C, {4, 10, 20})},
    {Rules::Both, "C7(-13)", MakeChord(TONE_C, {4, 10, 20})},
    // A bare 13 or 11 right after the root or the quality holds the minor seventh; elsewhere
    // they add only themselves.
    {Rules::Both, "G13", MakeChord(TONE_G, {4, 7, 10, 21})},
    {Rules::Both, "C11", MakeChord(TONE_C, {4, 7, 10, 17})},
    {Rules::Both, "Cm11", MakeChord(TONE_C, {3, 7, 10, 17})},
    {Rules::Both, "Cm13", MakeChord(TONE_C, {3, 7, 10, 21})},
    {Rules::Both, "Cmin13", MakeChord(TONE_C, {3, 7, 10, 21})},
    {Rules::Both, "F#13", MakeChord(TONE_F_SHARP, {4, 7, 10, 21})},
    {Rules::Both, "C13sus4", MakeChord(TONE_C, {5, 7, 10, 21})},
    {Rules::Both, "C13(b9)", MakeChord(TONE_C, {4, 7, 10, 13, 21})},
    {Rules::Both, "G13(9)", MakeChord(TONE_G, {4, 7, 10, 14, 21})},
    {Rules::Both, "C11/E", MakeChord(TONE_C, {4, 7, 10, 17}, TONE_E)},
    {Rules::Both, "C(11)", MakeChord(TONE_C, {4, 7, 17})},
    {Rules::Both, "C(13)", MakeChord(TONE_C, {4, 7, 21})},
    {Rules::Both, "C 13", MakeChord(TONE_C, {4, 7, 21})},
    {Rules::Both, "C13b", MakeChord(TONE_C, {4, 20})},
    {Rules::Both, "C11+", MakeChord(TONE_C, {4, 7, 18})},
    // "7#" before a sharpened fifth, ninth, eleventh or thirteenth is the minor seventh;
    // alone it stays the major seventh, as "7+" does.
    {Rules::Both, "E7#9", MakeChord(TONE_E, {4, 7, 10, 15})},
    {Rules::Both, "C7#9", MakeChord(TONE_C, {4, 7, 10, 15})},
    {Rules::Both, "C7#5", MakeChord(TONE_C, {4, 8, 10})},
    {Rules::Both, "C7#11", MakeChord(TONE_C, {4, 7, 10, 18})},
    {Rules::Both, "C7#13", MakeChord(TONE_C, {4, 7, 10})}, // a sharp thirteenth sounds the minor seventh
    {Rules::Both, "C7(#13)", MakeChord(TONE_C, {4, 7, 10})},
    {Rules::Both, "Cm7#5", MakeChord(TONE_C, {3, 8, 10})},
    {Rules::Both, "C7#9/G#", MakeChord(TONE_C, {4, 7, 10, 15}, TONE_G_SHARP)},
    // A sign between two degrees belongs to the second one: "C9#11" is a ninth chord with a
    // sharp eleventh, "C13b9" a thirteenth chord with a flat ninth, "C7+5" a seventh chord with
    // an augmented fifth. A sign that ends the group stays with its degree ("C7(9#)").
    {Rules::International, "C9#11", MakeChord(TONE_C, {4, 7, 10, 14, 18})},
    {Rules::Brazilian, "C9#11", MakeChord(TONE_C, {4, 7, 14, 18})},
    {Rules::International, "C9b5", MakeChord(TONE_C, {4, 6, 10, 14})},
    {Rules::Brazilian, "C9b5", MakeChord(TONE_C, {4, 6, 14})},
    {Rules::Both, "C7(9b13)", MakeChord(TONE_C, {4, 10, 14, 20})},
    {Rules::Both, "C13b9", MakeChord(TONE_C, {4, 7, 10, 13, 21})},
    {Rules::Both, "C13#11", MakeChord(TONE_C, {4, 7, 10, 18, 21})},
    {Rules::Both, "C7+5", MakeChord(TONE_C, {4, 8, 10})},
    {Rules::Both, "C7+9", MakeChord(TONE_C, {4, 7, 11, 14})},
    // The sixth-ninth chord: root, third, fifth, sixth and ninth, however it is written. A
    // "(9)" that follows nothing stays the suspended second.
    {Rules::Both, "C6/9", MakeChord(TONE_C, {4, 7, 14, 21})},
    {Rules::Both, "C69", MakeChord(TONE_C, {4, 7, 14, 21})},
    {Rules::Both, "C6(9)", MakeChord(TONE_C, {4, 7, 14, 21})},
    {Rules::Both, "Cm6/9", MakeChord(TONE_C, {3, 7, 14, 21})},
    {Rules::Both, "Am69", MakeChord(TONE_A, {3, 7, 14, 21})},
    {Rules::Both, "F(9)", MakeChord(TONE_F, {7, 14})},
    // The diminished sign with a 7 is the diminished seventh chord; the minor seventh over it
    // must be written apart.
    {Rules::Both, "B\xC2\xBA" "7", MakeChord(TONE_B, {3, 6, 9})},
    {Rules::Both, "B\xC2\xB0" "7", MakeChord(TONE_B, {3, 6, 9})},
    {Rules::Both, "Bo7", MakeChord(TONE_B, {3, 6, 9})},
    {Rules::Both, "Bo7/D", MakeChord(TONE_B, {3, 6, 9}, TONE_D)},
    {Rules::Both, "C\xC2\xBA" "7(b9)", MakeChord(TONE_C, {3, 6, 9, 13})},
    {Rules::Both, "C\xC2\xBA/7", MakeChord(TONE_C, {3, 6, 9, 10})},
    {Rules::Both, "C\xC2\xBA" "7M", MakeChord(TONE_C, {3, 6, 9, 11})},
    // "4" is the suspended fourth, which replaces the third; "add4" keeps it.
    {Rules::Both, "A4", MakeChord(TONE_A, {5, 7})},
    {Rules::Both, "G4", MakeChord(TONE_G, {5, 7})},
    {Rules::Both, "E7/4", MakeChord(TONE_E, {5, 7, 10})},
    {Rules::Both, "C4/7", MakeChord(TONE_C, {5, 7, 10})},
    {Rules::Both, "C4(7)", MakeChord(TONE_C, {5, 7, 10})},
    {Rules::Both, "C7(4)", MakeChord(TONE_C, {5, 7, 10})},
    {Rules::Both, "Cm4", MakeChord(TONE_C, {3, 5, 7})},
    {Rules::Both, "Cadd4/7", MakeChord(TONE_C, {4, 5, 7, 10})},
    // A ninth after a major seventh is that chord's ninth, however it is written.
    {Rules::Both, "Cmaj7(9)", MakeChord(TONE_C, {4, 7, 11, 14})},
    {Rules::Both, "C7M/9", MakeChord(TONE_C, {4, 7, 11, 14})},
    {Rules::Both, "CM79", MakeChord(TONE_C, {4, 7, 11, 14})},
    {Rules::Both, "C\xC2\xBA" "9", MakeChord(TONE_C, {3, 6, 9, 14})},
};

void ExpectParsesAsTabled(Language language)
{
    SwitchLanguage(language);
    const Rules excluded = language == Language::Brazilian ? Rules::International : Rules::Brazilian;
    for (const ParseCase& c : kParseCases)
    {
        if (c.rules == excluded)
            continue;
        EXPECT_EQ(Expert().GetChordId(c.name), c.id) << testing::LanguageLabel(language) << ": " << c.name;
        EXPECT_EQ(Expert().IsValidChordName(c.name), c.id != NO_CHORD) << c.name;
    }
}

TEST(ChordNameParser, InternationalNames)
{
    ExpectParsesAsTabled(Language::International);
}

TEST(ChordNameParser, BrazilianNames)
{
    ExpectParsesAsTabled(Language::Brazilian);
}

TEST(ChordNameParser, WithoutLanguageFileTheInternationalRulesApply)
{
    Lexicant::GetInstance()->LoadLanguageFile("/no/such/folder/Language.idm");
    ASSERT_FALSE(Lexicant::GetInstance()->WasLoaded());
    EXPECT_EQ(Expert().GetChordId("C9"), MakeChord(TONE_C, {4, 7, 10, 14}));
    EXPECT_EQ(Expert().GetChordId("CMaj7"), NO_CHORD);
}

TEST(ChordNameParser, TheLanguageIsReadAtEveryCall)
{
    SwitchLanguage(Language::Brazilian);
    EXPECT_EQ(Expert().GetChordId("C9"), MakeChord(TONE_C, {4, 7, 14}));
    SwitchLanguage(Language::International);
    EXPECT_EQ(Expert().GetChordId("C9"), MakeChord(TONE_C, {4, 7, 10, 14}));
}

} // namespace
} // namespace harmokit
