// Writing chord names in the Brazilian and the international convention.

#include <gtest/gtest.h>

#include "chords/tests/names/ChordTestSupport.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

namespace harmokit {
namespace {

using testing::Expert;
using testing::Language;
using testing::MakeChord;
using testing::SwitchLanguage;

// Pairs one chord id with the name expected in each convention. The last row, id 0 with empty
// names, is checked like the others, so it also pins that id 0 gets no name.
struct NamingCase
{
    // Built with MakeChord: the root sits from bit 27 up, each interval n sets bit 27 - n (the
    // major third 4 sets bit 23, the thirteenth 21 sets bit 6), and the bass fills the low bits.
    unsigned id;
    const char* brazilian;
    const char* international;
};

// Rows whose columns differ show where the conventions part: the major seventh (7M against Maj7),
// the suspended fourth and second, and the added ninth. Brazilian writes the added ninth as C9,
// while international writes Cadd9 and keeps C9 for the dominant (see kFixCases). Naming can drop
// notes, as the flat thirteenth over a perfect fifth shows, so not every name reads back to its
// id.
const NamingCase kNamingCases[] = {
    {MakeChord(TONE_C, {4, 7}), "C", "C"},
    {MakeChord(TONE_C, {3, 7}), "Cm", "Cm"},
    {MakeChord(TONE_C, {4, 7, 10}), "C7", "C7"},
    {MakeChord(TONE_C, {3, 7, 10}), "Cm7", "Cm7"},
    {MakeChord(TONE_C, {4, 7, 11}), "C7M", "CMaj7"},
    {MakeChord(TONE_C, {5, 7}), "C(4)", "Csus4"},
    // "4" suspends the fourth, so a fourth beside the third is written "add4".
    {MakeChord(TONE_C, {4, 5, 7}), "Cadd4", "Cadd4"},
    {MakeChord(TONE_C, {5, 7, 10}), "C4/7", "C4/7"},
    {MakeChord(TONE_C, {4, 5, 7, 10}), "Cadd4/7", "Cadd4/7"},
    {MakeChord(TONE_C, {3, 5, 7, 10}), "Cm4/7", "Cm4/7"},
    {MakeChord(TONE_C, {7, 14}), "C(9)", "Csus2"},
    {MakeChord(TONE_C, {4, 7, 14}), "C9", "Cadd9"},
    {MakeChord(TONE_C, {4, 7, 10, 14}), "C7(9)", "C7(9)"},
    {MakeChord(TONE_C, {7, 10, 14}), "C7(9)", "Csus2/7(9)"},
    // A minor third counts as the third of a chord with a ninth.
    {MakeChord(TONE_C, {3, 7, 10, 14}), "Cm7(9)", "Cm7(9)"},
    {MakeChord(TONE_C, {3, 7, 14}), "Cm(9)", "Cmadd9"},
    {MakeChord(TONE_C, {4, 7, 11, 14}), "C9/7M", "Cadd9/Maj7"},
    {MakeChord(TONE_C, {3, 6, 10}), "Cm7(b5)", "Cm7(b5)"},
    {MakeChord(TONE_C, {3, 6, 9}), "C\xC2\xBA", "C\xC2\xBA"},
    {MakeChord(TONE_C, {3, 6, 9}, TONE_E), "C\xC2\xBA/E", "C\xC2\xBA/E"},
    // A 7 right after the sign would be read as the diminished seventh itself.
    {MakeChord(TONE_C, {3, 6, 9, 10}), "C\xC2\xBA/7", "C\xC2\xBA/7"},
    {MakeChord(TONE_C, {4, 6, 10}), "C7(b5)", "C7(b5)"},
    {MakeChord(TONE_C, {4, 8}), "C(#5)", "C(#5)"},
    {MakeChord(TONE_C, {4, 8, 10, 14}), "C7(#5/9)", "C7(#5/9)"},
    {MakeChord(TONE_C, {4, 7, 9}), "C(6)", "C(6)"},
    {MakeChord(TONE_C, {4, 7, 21}), "C(13)", "C(13)"},
    {MakeChord(TONE_C, {4, 10, 20}), "C7(b13)", "C7(b13)"},
    {MakeChord(TONE_C, {4, 7, 20}), "C", "C"}, // b13 beside a perfect fifth is not written
    {MakeChord(TONE_C, {4, 7, 10, 13, 21}), "C7(b9/13)", "C7(b9/13)"},
    {MakeChord(TONE_C, {4, 7, 10, 15}), "C7(#9)", "C7(#9)"},
    {MakeChord(TONE_C, {4, 7, 10, 17}), "C7(11)", "C7(11)"},
    {MakeChord(TONE_C, {4, 7, 10, 18}), "C7(#11)", "C7(#11)"},
    {MakeChord(TONE_C, {4, 7}, TONE_E), "C/E", "C/E"},
    {MakeChord(TONE_C, {7}), "C", "C"},
    {MakeChord(TONE_B_FLAT, {4, 7, 11}, TONE_D), "Bb7M/D", "BbMaj7/D"},
    {MakeChord(TONE_F_SHARP, {3, 7, 10}, TONE_E), "F#m7/E", "F#m7/E"},
    {0, "", ""},
};

// Calls both naming methods directly, so the result does not depend on the loaded language.
// Streaming the expected name labels the failing row.
TEST(ChordNaming, BothConventions)
{
    for (const NamingCase& c : kNamingCases)
    {
        EXPECT_EQ(Expert().GetChordNameChediak(c.id), c.brazilian) << c.brazilian;
        EXPECT_EQ(Expert().GetChordNameBerkelee(c.id), c.international) << c.international;
    }
}

TEST(ChordNaming, TheLanguageChoosesTheConvention)
{
    // GetChordName picks the convention from the language last loaded through SwitchLanguage, so
    // the same major-seventh id comes out in each spelling.
    const unsigned majorSeventh = MakeChord(TONE_C, {4, 7, 11});
    SwitchLanguage(Language::Brazilian);
    EXPECT_EQ(Expert().GetChordName(majorSeventh), "C7M");
    SwitchLanguage(Language::International);
    EXPECT_EQ(Expert().GetChordName(majorSeventh), "CMaj7");
}

// Names read and written again in one language.
struct FixCase
{
    // Loaded before the name is parsed, since reading and writing both follow the language.
    Language language;
    const char* name;
    // The canonical spelling FixChordName must return. It is empty where the name cannot be read,
    // and for empty input.
    const char* fixed;
};

// C9 reads differently per language: international treats it as the dominant ninth and writes
// C7(9), while Brazilian keeps the added-ninth C9. A sixth (C6) is written as C(13) in both. The
// Brazilian diminished row splits its literal in two because a hex escape keeps taking hex digits,
// and the following 7 would join it. Lower-case input such as c/e is accepted and capitalised.
const FixCase kFixCases[] = {
    {Language::Brazilian, "C7(9)", "C7(9)"},
    {Language::International, "C7(9)", "C7(9)"},
    {Language::Brazilian, "C7/9", "C7(9)"},
    {Language::International, "C9", "C7(9)"},
    {Language::Brazilian, "C9", "C9"},
    {Language::International, "Cmaj7", "CMaj7"},
    {Language::Brazilian, "Cmaj7", "C7M"},
    {Language::Brazilian, "C6", "C(13)"},
    {Language::International, "C6", "C(13)"},
    {Language::Brazilian, "C4", "C(4)"},
    {Language::International, "G4", "Gsus4"},
    {Language::Brazilian, "A4(7)", "A4/7"},
    {Language::International, "E7/4", "E4/7"},
    {Language::Brazilian, "G13", "G7(13)"},
    {Language::International, "Cm11", "Cm7(11)"},
    {Language::Brazilian, "E7#9", "E7(#9)"},
    {Language::International, "C7#5", "C7(#5)"},
    {Language::Brazilian, "C6/9", "C9(13)"},
    {Language::International, "C69", "Cadd9(13)"},
    {Language::Brazilian, "B\xC2\xBA" "7", "B\xC2\xBA"},
    {Language::International, "Bo7", "B\xC2\xBA"},
    {Language::International, "Am7(9)", "Am7(9)"},
    {Language::International, "Amadd9", "Amadd9"},
    {Language::Brazilian, "Cdim", "C\xC2\xBA"},
    {Language::International, "Co", "C\xC2\xBA"},
    {Language::Brazilian, "Am7(b5)/G", "Am7(b5)/G"},
    {Language::International, "c/e", "C/E"},
    {Language::Brazilian, "xyz", ""},
    {Language::International, "xyz", ""},
    {Language::International, "", ""},
};

TEST(ChordNaming, FixChordNameGivesTheCanonicalSpelling)
{
    for (const FixCase& c : kFixCases)
    {
        // The language is global state, so it is switched for every row rather than once.
        SwitchLanguage(c.language);
        EXPECT_EQ(Expert().FixChordName(c.name), c.fixed) << testing::LanguageLabel(c.language) << ": " << c.name;
    }
}

// The names the engine writes read back as the same chord, on every root and over a bass.
TEST(ChordNaming, WrittenNamesReadBackInTheirLanguage)
{
    // One chord shape, tried over every root, with a flag per language saying whether the written
    // name is expected to read back to the same id.
    struct TypeCase
    {
        std::initializer_list<int> intervals;
        bool brazilian;
        bool international;
    };
    const TypeCase types[] = {
        {{4, 7}, true, true},        {{3, 7}, true, true},         {{4, 7, 10}, true, true},
        {{3, 7, 10}, true, true},    {{4, 7, 11}, true, false},    {{3, 6, 10}, true, true},
        {{3, 6, 9}, true, true},     {{7, 14}, true, true},        {{4, 7, 14}, true, true},
        {{4, 7, 10, 14}, true, true}, {{3, 7, 10, 14}, true, true}, {{3, 7, 14}, true, true},
        {{5, 7}, true, true},        {{4, 5, 7}, true, true},      {{4, 8}, true, true},
        {{4, 7, 21}, true, true},    {{3, 7, 21}, true, true},     {{4, 7, 10, 13}, true, true},
        {{4, 7, 10, 15}, true, true}, {{4, 7, 10, 18}, true, true}, {{4, 10, 20}, true, true},
        {{3, 7, 11}, true, false},   {{7}, false, false}, // "C" reads as the major triad
        {{5, 7, 10}, true, true},    {{4, 5, 7, 10}, true, true},  {{3, 5, 7}, true, true},
        {{3, 5, 7, 10}, true, true}, {{3, 6, 9, 10}, true, true},  {{4, 7, 14, 21}, true, true},
        {{4, 7, 10, 21}, true, true}, {{4, 7, 10, 17}, true, true}, {{5, 7, 10, 21}, true, true},
        {{4, 8, 10}, true, true},
    };
    for (Language language : {Language::Brazilian, Language::International})
    {
        SwitchLanguage(language);
        for (const TypeCase& type : types)
        {
            // The check compares the round trip with this flag, so a row marked false also fails
            // if its name does read back.
            const bool readsBack = language == Language::Brazilian ? type.brazilian : type.international;
            // Walks every tone value, with sharps and flats as separate roots, so a name must keep
            // the spelling of its root to give back the same id.
            for (int root = TONE_C; root < TONE_COUNT; ++root)
            {
                // Each chord is tried once without a bass and once with G sharp as a slash bass.
                for (ETone bass : {TONE_NONE, TONE_G_SHARP})
                {
                    const unsigned id = MakeChord(static_cast<ETone>(root), type.intervals, bass);
                    const std::string name = Expert().GetChordName(id);
                    EXPECT_EQ(Expert().GetChordId(name) == id, readsBack)
                        << testing::LanguageLabel(language) << ": " << name;
                }
            }
        }
    }
}

TEST(ChordNaming, ValidIdsAreThoseWithAName)
{
    // Only id 0 is invalid here: a root with no intervals at all, and a minor triad over a B bass,
    // count as valid on every root.
    EXPECT_EQ(Expert().GetChordName(0), "");
    EXPECT_FALSE(Expert().IsValidChordId(0));
    for (int root = TONE_C; root < TONE_COUNT; ++root)
    {
        EXPECT_TRUE(Expert().IsValidChordId(MakeChord(static_cast<ETone>(root), {}))) << root;
        EXPECT_TRUE(Expert().IsValidChordId(MakeChord(static_cast<ETone>(root), {3, 7}, TONE_B))) << root;
    }
}

// Id 0 names no entry, yet the lookup still goes through the loader, so a missing database
// is reported at this attempt as at any other. Where the database is built, only the empty
// name can be seen.
TEST(ChordNaming, NoChordHasNoDatabaseNameAndStillAsksForTheDatabase)
{
    SwitchLanguage(Language::International);
    // Predicts, from the file beside the module, whether loading the International database will
    // fail, which decides how many message boxes are expected.
    const bool databaseExists =
        Util::FileExists(Util::GetModulePath("harmokit.dll") + "Velorin Database - International.dat");
    // Records the message boxes raised while it exists, so their count can be checked.
    win::MessageBoxRecorder boxes;
    EXPECT_EQ(Expert().GetChordNameFromDatabase(0), "");
    // One box when the file is missing, none when it exists.
    EXPECT_EQ(boxes.Calls().size(), databaseExists ? 0u : 1u);
}

TEST(ChordNaming, ConstantAnswers)
{
    // Semitones of a C major triad, passed below with their count 3.
    std::vector<int> notes = {0, 4, 7};
    // Each of these entry points answers empty or zero here, even for readable names and a real
    // triad.
    EXPECT_EQ(Expert().GetChordFullName("C7"), "");
    EXPECT_EQ(Expert().GetTransposedChordName("C7", 2), "");
    EXPECT_EQ(Expert().GetHarmonicFunction("G7", "C"), 0);
    EXPECT_EQ(Expert().GetMidiPitch(MakeChord(TONE_C, {4, 7}), INTERVAL_FIFTH), 0);
    EXPECT_EQ(Expert().GetChordId(notes, 3), 0u);
}

} // namespace
} // namespace harmokit
