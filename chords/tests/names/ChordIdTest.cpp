// The chord id fields and the note and interval tables.

#include <gtest/gtest.h>

#include "chords/core/NoteNames.h"
#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace {

using testing::MakeChord;

// The id layout as this test fixes it: the root tone sits in the bits from 27 up, each interval is
// bit 27 minus its number, and the bass tone sits in the low bits. For Am7/G that is 13<<27 for A,
// bits 24, 20 and 17 for intervals 3, 7 and 10, and 10 for G.
TEST(ChordId, FieldsSitWhereFilesAndOtherModulesExpectThem)
{
    unsigned id = 0;
    ChordExpert::SetRoot(id, TONE_A);
    ChordExpert::SetBass(id, TONE_G);
    ChordExpert::SetInterval(id, INTERVAL_MINOR_THIRD, true);
    ChordExpert::SetInterval(id, INTERVAL_FIFTH, true);
    ChordExpert::SetInterval(id, INTERVAL_MINOR_SEVENTH, true);
    EXPECT_EQ(id, (13u << 27) | (1u << 24) | (1u << 20) | (1u << 17) | 10u);
    EXPECT_EQ(ChordExpert::GetRoot(id), TONE_A);
    EXPECT_EQ(ChordExpert::GetBass(id), TONE_G);

    // Setting the bass to none and changing the root leave the interval bits in place.
    ChordExpert::SetBass(id, TONE_NONE);
    EXPECT_EQ(ChordExpert::GetBass(id), TONE_NONE);
    ChordExpert::SetRoot(id, TONE_B);
    EXPECT_EQ(ChordExpert::GetRoot(id), TONE_B);
    EXPECT_TRUE(ChordExpert::HasInterval(id, INTERVAL_MINOR_SEVENTH));
}

TEST(ChordId, IdsOfCommonChords)
{
    struct Case
    {
        const char* name;
        unsigned id;
    };
    // A missing bass is stored as 31 in the low field, while D/F# stores F# as 8. Bdim holds
    // intervals 3, 6 and 9, which are bits 24, 21 and 18.
    const Case cases[] = {
        {"C", 0x0090001Fu}, // root C (0), intervals 4 and 7 (bits 23, 20), no bass (31)
        {"Cm", (1u << 24) | (1u << 20) | 31u},
        {"C7", (1u << 23) | (1u << 20) | (1u << 17) | 31u},
        {"Am", (13u << 27) | (1u << 24) | (1u << 20) | 31u},
        {"G7", (10u << 27) | (1u << 23) | (1u << 20) | (1u << 17) | 31u},
        {"F#m7", (8u << 27) | (1u << 24) | (1u << 20) | (1u << 17) | 31u},
        {"Bb7M", (15u << 27) | (1u << 23) | (1u << 20) | (1u << 16) | 31u},
        {"D/F#", (3u << 27) | (1u << 23) | (1u << 20) | 8u},
        {"Bdim", (16u << 27) | (1u << 24) | (1u << 21) | (1u << 18) | 31u},
    };
    for (const Case& c : cases)
        EXPECT_EQ(testing::Expert().GetChordId(c.name), c.id) << c.name;
}

TEST(ChordId, IntervalsAreKeptInOneRegister)
{
    struct Case
    {
        EInterval given;
        EInterval stored;
    };
    // Each given interval is stored under the number on its right. Asking by the given number then
    // answers false unless both numbers are the same, as for the sixth and the thirteenth.
    // Clearing by the given number clears the stored bit.
    const Case folded[] = {
        {INTERVAL_MINOR_SECOND, INTERVAL_MINOR_NINTH},   {INTERVAL_MAJOR_SECOND, INTERVAL_NINTH},
        {INTERVAL_MAJOR_TENTH, INTERVAL_MAJOR_THIRD},    {INTERVAL_TWELFTH, INTERVAL_FIFTH},
        {INTERVAL_MINOR_SEVENTH_OCTAVE, INTERVAL_MINOR_SEVENTH}, {INTERVAL_SIXTH, INTERVAL_SIXTH},
        {INTERVAL_THIRTEENTH, INTERVAL_THIRTEENTH},
    };
    for (const Case& c : folded)
    {
        unsigned id = 0;
        ChordExpert::SetInterval(id, c.given, true);
        EXPECT_EQ(id, 1u << (27 - c.stored)) << c.given;
        EXPECT_EQ(ChordExpert::HasInterval(id, c.given), c.given == c.stored) << c.given;
        ChordExpert::SetInterval(id, c.given, false);
        EXPECT_EQ(id, 0u) << c.given;
    }
}

TEST(ChordId, IntervalsOutsideTheIdAreIgnored)
{
    const unsigned full = 0xFFFFFFFFu;
    // None of these numbers, the root 0, 23 and above, and -1, has a bit. Setting one changes
    // nothing, and HasInterval denies it even on an id with all 32 bits set.
    for (int interval : {0, 23, 27, 28, 31, 40, -1})
    {
        unsigned id = MakeChord(TONE_C, {4, 7});
        ChordExpert::SetInterval(id, static_cast<EInterval>(interval), true);
        EXPECT_EQ(id, MakeChord(TONE_C, {4, 7})) << interval;
        EXPECT_FALSE(ChordExpert::HasInterval(full, static_cast<EInterval>(interval))) << interval;
    }
}

TEST(ChordId, TonesAreMaskedToTheirField)
{
    unsigned id = MakeChord(TONE_C, {4, 7});
    // 35 is 32 + 3 and 38 is 32 + 6. In tone order 3 is D and 6 is E, hence the expected D over E.
    ChordExpert::SetRoot(id, static_cast<ETone>(0x23)); // 35: only 3 fits the field
    ChordExpert::SetBass(id, static_cast<ETone>(0x26)); // 38: only 6 fits
    EXPECT_EQ(id, MakeChord(TONE_D, {4, 7}, TONE_E));
}

TEST(ChordId, ToneNumbersArePitchClasses)
{
    // Enharmonic pairs share a number, as C# and Db both give 1. TONE_NONE and the out-of-range 17
    // both give 0, the same as C.
    const int expected[TONE_COUNT] = {0, 1, 1, 2, 3, 3, 4, 5, 6, 6, 7, 8, 8, 9, 10, 10, 11};
    for (int tone = 0; tone < TONE_COUNT; ++tone)
        EXPECT_EQ(ChordExpert::GetToneNumber(static_cast<ETone>(tone)), expected[tone]) << tone;
    EXPECT_EQ(ChordExpert::GetToneNumber(TONE_NONE), 0);
    EXPECT_EQ(ChordExpert::GetToneNumber(static_cast<ETone>(17)), 0);
}

TEST(NoteNames, TextsOfValues)
{
    // Each write replaces the whole text, as "old" becoming "Db" shows. A value past its table (17
    // tones, 23 intervals or 12 pitches) gives empty text.
    std::string text = "old";
    EXPECT_EQ(text << TONE_D_FLAT, "Db");
    EXPECT_EQ(text, "Db");
    EXPECT_EQ(text << TONE_B, "B");
    EXPECT_EQ(text << static_cast<ETone>(17), "");
    EXPECT_EQ(text << TONE_NONE, "");

    EXPECT_EQ(text << INTERVAL_ROOT, "T");
    EXPECT_EQ(text << INTERVAL_MAJOR_SEVENTH, "7M");
    EXPECT_EQ(text << INTERVAL_AUGMENTED_ELEVENTH, "#11");
    EXPECT_EQ(text << INTERVAL_MINOR_SEVENTH_OCTAVE, "7");
    EXPECT_EQ(text << static_cast<EInterval>(23), "");

    EXPECT_EQ(text << PITCH_C_SHARP, "C#");
    EXPECT_EQ(text << PITCH_A_SHARP, "A#");
    EXPECT_EQ(text << static_cast<EChromaticInterval>(12), "");
}

TEST(NoteNames, ValuesOfTexts)
{
    struct ToneCase
    {
        const char* text;
        ETone tone;
    };
    // None of "Cb", "E#" or "H" is in the tone table. "C " fails on its trailing blank, and the
    // two UTF-8 bytes fail because only A-Z fold.
    const ToneCase tones[] = {{"C", TONE_C},      {"c#", TONE_C_SHARP}, {"DB", TONE_D_FLAT},
                              {"bb", TONE_B_FLAT}, {"B", TONE_B},        {"Cb", TONE_NONE},
                              {"E#", TONE_NONE},   {"", TONE_NONE},      {"H", TONE_NONE},
                              {"C ", TONE_NONE},   {"\xC3\x89", TONE_NONE}};
    for (const ToneCase& c : tones)
    {
        std::string text = c.text;
        ETone tone = TONE_C;
        EXPECT_EQ(tone << text, c.tone) << c.text;
        EXPECT_EQ(tone, c.tone) << c.text;
    }

    struct IntervalCase
    {
        const char* text;
        int interval;
    };
    // The first equal name wins, and case is ignored: "3M" finds "3m".
    const IntervalCase intervals[] = {{"3M", 3}, {"3m", 3}, {"b9", 1},   {"9", 2},   {"5", 7},
                                      {"7", 10}, {"7m", 11}, {"t", 0},   {"B13", 20}, {"#11", 18},
                                      {"x", 31}, {"", 31}};
    // Lowercase "t" and "B13" fold onto "T" and "b13". "7m" lands on 11 because it folds onto
    // "7M".
    for (const IntervalCase& c : intervals)
    {
        std::string text = c.text;
        EInterval interval = INTERVAL_ROOT;
        EXPECT_EQ(interval << text, c.interval) << c.text;
    }

    std::string sharp = "g#";
    EChromaticInterval pitch = PITCH_C;
    // Only sharp spellings are read for pitches, so "g#" is found while "Ab" ends at PITCH_NONE.
    EXPECT_EQ(pitch << sharp, PITCH_G_SHARP);
    std::string flat = "Ab";
    EXPECT_EQ(pitch << flat, PITCH_NONE);
}

TEST(NoteNames, SharpAndFlatNamesOfKeys)
{
    const char* sharps[] = {"C", "C#", "D", "D#", "E", "F", "F#", "G", "G#", "A", "A#", "B"};
    const char* flats[] = {"C", "Db", "D", "Eb", "E", "F", "Gb", "G", "Ab", "A", "Bb", "B"};
    // Notes 0-35 span three octaves, checking that the names repeat every 12. Any negative note,
    // whether -1 or -13, gives empty text.
    for (int note = 0; note < 36; ++note)
    {
        EXPECT_EQ(ConvertToSharpStr(note), sharps[note % 12]) << note;
        EXPECT_EQ(ConvertToFlatStr(note), flats[note % 12]) << note;
    }
    EXPECT_EQ(ConvertToSharpStr(-1), "");
    EXPECT_EQ(ConvertToFlatStr(-13), "");
}

} // namespace
} // namespace harmokit
