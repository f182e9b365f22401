// Simplifying chords to the easy and the intermediate level.

#include <gtest/gtest.h>

#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace {

using testing::Expert;
using testing::MakeChord;

// One rewrite: the input id, the level to simplify to, the expected id, and a label for failures.
struct SimplifyCase
{
    ECustomChordSet level;
    unsigned id;
    unsigned simplified;
    const char* what;
};

// The intermediate level rewrites suspended chords to the major triad. It turns a diminished chord
// into the dominant seventh four semitones below its root (C, 0 - 4 = 8, gives Ab7). It turns a
// half-diminished chord into the minor triad three semitones above (B, 11 + 3 = 14, 14 mod 12 = 2,
// gives Dm). It keeps 7M and 7(9). Easy also drops the major seventh and the ninth of a dominant.
// A slash bass passes through unchanged.
const SimplifyCase kSimplifyCases[] = {
    // As written: nothing changes.
    {CHORD_SET_AS_WRITTEN, MakeChord(TONE_C, {3, 6, 9}), MakeChord(TONE_C, {3, 6, 9}), "Co as written"},
    {CHORD_SET_AS_WRITTEN, MakeChord(TONE_C, {4, 7, 11}), MakeChord(TONE_C, {4, 7, 11}), "C7M as written"},
    {CHORD_SET_AS_WRITTEN, MakeChord(TONE_C, {4, 7, 10, 14}), MakeChord(TONE_C, {4, 7, 10, 14}), "C7(9) as written"},
    // Intermediate: hard chords only.
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_C, {5, 7, 10, 14}), MakeChord(TONE_C, {4, 7}), "C4/7(9) -> C"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_C, {3, 6, 9}), MakeChord(TONE_A_FLAT, {4, 7, 10}), "Co -> Ab7"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_G, {3, 6, 9}), MakeChord(TONE_E_FLAT, {4, 7, 10}), "Go -> Eb7"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_C, {3, 6, 10}), MakeChord(TONE_D_SHARP, {3, 7}), "Cm7(b5) -> D#m"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_B, {3, 6, 10}), MakeChord(TONE_D, {3, 7}), "Bm7(b5) -> Dm"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_C, {7, 14}), MakeChord(TONE_C, {4, 7}), "Csus2 -> C"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_C, {4, 7, 11}), MakeChord(TONE_C, {4, 7, 11}), "C7M stays"},
    {CHORD_SET_INTERMEDIATE, MakeChord(TONE_C, {4, 7, 10, 14}), MakeChord(TONE_C, {4, 7, 10, 14}), "C7(9) stays"},
    // Easy: both rewrites.
    {CHORD_SET_EASY, MakeChord(TONE_C, {4, 7, 11}), MakeChord(TONE_C, {4, 7}), "C7M -> C"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {7, 10, 14}), MakeChord(TONE_C, {4, 7, 10}), "C7(9) without third -> C7"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {4, 7, 10, 14}), MakeChord(TONE_C, {4, 7, 10}), "C7(9) -> C7"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {3, 6, 9}), MakeChord(TONE_A_FLAT, {4, 7, 10}), "Cdim -> Ab7"},
    {CHORD_SET_EASY, MakeChord(TONE_D, {3, 6, 9}), MakeChord(TONE_B_FLAT, {4, 7, 10}), "Do -> Bb7"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {3, 6, 10}), MakeChord(TONE_D_SHARP, {3, 7}), "Cm7(b5) -> D#m"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {3, 6, 9}, TONE_E), MakeChord(TONE_A_FLAT, {4, 7, 10}, TONE_E), "Co/E -> Ab7/E"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {4, 7, 11}, TONE_G), MakeChord(TONE_C, {4, 7}, TONE_G), "C7M/G -> C/G"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {7, 14}), MakeChord(TONE_C, {4, 7}), "Csus2 -> C"},
    // Chords that match no case pass unchanged.
    {CHORD_SET_EASY, MakeChord(TONE_C, {3, 6, 9, 14}), MakeChord(TONE_C, {3, 6, 9, 14}), "Co with a ninth stays"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {3, 7, 10, 14}), MakeChord(TONE_C, {3, 7, 10, 14}), "Cm7(9) stays"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {4, 7, 11, 14}), MakeChord(TONE_C, {4, 7, 11, 14}), "C7M(9) stays"},
    {CHORD_SET_EASY, MakeChord(TONE_A, {3, 7, 10}), MakeChord(TONE_A, {3, 7, 10}), "Am7 stays"},
    {CHORD_SET_EASY, MakeChord(TONE_C, {4, 7}), MakeChord(TONE_C, {4, 7}), "C stays"},
};

TEST(ChordSimplification, Examples)
{
    for (const SimplifyCase& c : kSimplifyCases)
    {
        // SimplifyChord rewrites its argument in place, so a copy is taken and the table stays
        // constant.
        unsigned id = c.id;
        Expert().SimplifyChord(id, c.level);
        EXPECT_EQ(id, c.simplified) << c.what;
    }
}

// The root moves of the rewrites spell down steps with flats and up steps with sharps,
// deciding by the last step.
TEST(ChordSimplification, RootMovesOfEveryTone)
{
    struct RootCase
    {
        ETone root;
        ETone fourSemitonesDown;
        ETone threeSemitonesUp;
    };
    // For F, the diminished rewrite gives Db (four down, flat) and the half-diminished one gives
    // G# (three up, sharp). From C sharp and D flat alike, both rewrites land on naturals, A and
    // E.
    const RootCase cases[] = {
        {TONE_C, TONE_A_FLAT, TONE_D_SHARP},       {TONE_C_SHARP, TONE_A, TONE_E},
        {TONE_D_FLAT, TONE_A, TONE_E},             {TONE_D, TONE_B_FLAT, TONE_F},
        {TONE_D_SHARP, TONE_B, TONE_F_SHARP},      {TONE_E_FLAT, TONE_B, TONE_F_SHARP},
        {TONE_E, TONE_C, TONE_G},                  {TONE_F, TONE_D_FLAT, TONE_G_SHARP},
        {TONE_F_SHARP, TONE_D, TONE_A},            {TONE_G_FLAT, TONE_D, TONE_A},
        {TONE_G, TONE_E_FLAT, TONE_A_SHARP},       {TONE_G_SHARP, TONE_E, TONE_B},
        {TONE_A_FLAT, TONE_E, TONE_B},             {TONE_A, TONE_F, TONE_C},
        {TONE_A_SHARP, TONE_G_FLAT, TONE_C_SHARP}, {TONE_B_FLAT, TONE_G_FLAT, TONE_C_SHARP},
        {TONE_B, TONE_G, TONE_D},
    };
    for (const RootCase& c : cases)
    {
        // The B bass rides along and must come out unchanged.
        unsigned diminished = MakeChord(c.root, {3, 6, 9}, TONE_B);
        Expert().SimplifyChord(diminished, CHORD_SET_INTERMEDIATE);
        EXPECT_EQ(diminished, MakeChord(c.fourSemitonesDown, {4, 7, 10}, TONE_B)) << c.root;

        unsigned halfDiminished = MakeChord(c.root, {3, 6, 10});
        Expert().SimplifyChord(halfDiminished, CHORD_SET_INTERMEDIATE);
        EXPECT_EQ(halfDiminished, MakeChord(c.threeSemitonesUp, {3, 7})) << c.root;
    }
}

TEST(ChordSimplification, NamesOfSimplifiedChords)
{
    // Names are parsed and written in the Brazilian convention.
    testing::SwitchLanguage(testing::Language::Brazilian);
    struct Case
    {
        const char* name;
        ECustomChordSet level;
        const char* simplified;
    };
    // Gsus4/7(9) uses the sus spelling, yet it is read while the Brazilian language is loaded, and
    // only the name of the result is compared.
    const Case cases[] = {
        {"C\xC2\xBA", CHORD_SET_EASY, "Ab7"},   {"Cm7(b5)", CHORD_SET_EASY, "D#m"},
        {"Bm7(b5)", CHORD_SET_EASY, "Dm"},      {"C7(9)", CHORD_SET_EASY, "C7"},
        {"C7(9)", CHORD_SET_INTERMEDIATE, "C7(9)"}, {"C7M", CHORD_SET_EASY, "C"},
        {"C7M", CHORD_SET_INTERMEDIATE, "C7M"},  {"Eb(9)", CHORD_SET_INTERMEDIATE, "Eb"},
        {"Gsus4/7(9)", CHORD_SET_INTERMEDIATE, "G"}, {"D\xC2\xBA/F#", CHORD_SET_EASY, "Bb7/F#"},
    };
    for (const Case& c : cases)
    {
        unsigned id = Expert().GetChordId(c.name);
        // Stops the test on an unreadable name, since id 0 would otherwise be simplified and
        // named.
        ASSERT_NE(id, 0u) << c.name;
        Expert().SimplifyChord(id, c.level);
        EXPECT_EQ(Expert().GetChordName(id), c.simplified) << c.name;
    }
}

} // namespace
} // namespace harmokit
