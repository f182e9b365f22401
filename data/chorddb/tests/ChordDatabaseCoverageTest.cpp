// The shipped chord databases, each read under its own language: every chord the recogniser
// can name, and every chord simplification leads to, is found; every position sounds its
// chord.

#include <algorithm>
#include <ostream>
#include <set>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chords/core/FretboardChordDatabase.h"
#include "chords/core/NoteNames.h"
#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace testing {

// Test names show the language rather than its bytes.
inline void PrintTo(Language language, std::ostream* out)
{
    *out << LanguageLabel(language);
}

} // namespace testing

namespace {

using testing::Language;
using testing::MakeChord;

// MIDI note of each open string, string 0 (high E) first, matching the generator's
// OpenStringNotes; GetMidiFrequences adds each fret to these to give the note a string sounds.
const std::vector<int> kOpenStringNotes = {64, 59, 55, 50, 45, 40}; // string 0 = high E

// Brazilian reads the Brazilian file; every other language reads the International one, both from
// the build's binary folder.
std::string DatabasePath(Language language)
{
    return std::string(VELORIN_BIN_DIR) + (language == Language::Brazilian ? "/Velorin Database - Brazilian.dat"
                                                                           : "/Velorin Database - International.dat");
}

// Each test runs once per language (see the instantiation at the end), against the file loaded in
// SetUp.
class ShippedDatabaseTest : public ::testing::TestWithParam<Language>
{
protected:
    void SetUp() override
    {
        // The language is switched before anything is parsed, because GetChordId reads names in
        // the current language's convention; a name of the other file would not read back as its
        // chord.
        testing::SwitchLanguage(GetParam());
        // A fatal failure here stops the test body, so no test runs against an empty database.
        ASSERT_EQ(m_database.LoadFromFile(DatabasePath(GetParam())), EC_SUCCESS);
    }

    FretboardChordDatabase m_database;
};

TEST_P(ShippedDatabaseTest, FindsEveryRecognisedChordAndItsSimplifications)
{
    ChordExpert& expert = ChordExpert::Instance();
    // 12 pitches times these 9 types gives 108 names. Each must parse to a nonzero id, be found
    // under that name, and carry that id.
    const std::vector<std::string> recognisedTypes = {"", "m", "7", "m7", "half-dim", "dim", "7M", "sus9", "7(9)"};
    for (int pitch = 0; pitch < 12; ++pitch)
    {
        for (const std::string& type : recognisedTypes)
        {
            const std::string name = ConvertToSharpStr(pitch) + type;
            const unsigned id = expert.GetChordId(name);
            ASSERT_NE(id, 0u) << name;
            const ChordClass* chord = m_database.GetChordByName(name);
            ASSERT_NE(chord, nullptr) << name;
            EXPECT_EQ(chord->GetChordId(), id) << name;
            for (ECustomChordSet level : {CHORD_SET_EASY, CHORD_SET_INTERMEDIATE})
            {
                // SimplifyChord changes the id in place. Both the easy and the intermediate result
                // must also be in the database by id, or simplification would lead to a chord with
                // no position.
                unsigned simplified = id;
                expert.SimplifyChord(simplified, level);
                EXPECT_NE(m_database.GetChordById(simplified), nullptr) << name << " at level " << level;
            }
        }
    }
}

TEST_P(ShippedDatabaseTest, HoldsTheCommonTypesOnEveryRootSpelling)
{
    // The first 18 interval sets of the generator's table, in the same order.
    const std::vector<std::vector<int>> types = {
        {4, 7},     {3, 7},      {4, 7, 10},     {3, 7, 10},     {3, 6, 10},     {3, 6, 9},
        {4, 7, 11}, {7, 14},     {4, 7, 14},     {4, 7, 10, 14}, {4, 7, 21},     {3, 7, 21},
        {5, 7},     {5, 7, 10},  {4, 8},         {3, 7, 10, 14}, {4, 7, 11, 14}, {7},
    };
    // Every root spelling, not just every pitch, so sharp and flat spellings of one pitch are each
    // checked.
    for (int tone = TONE_C; tone < TONE_COUNT; ++tone)
    {
        for (const std::vector<int>& intervals : types)
        {
            unsigned id = MakeChord(static_cast<ETone>(tone), {});
            for (int interval : intervals)
                id |= 1u << (27 - interval);
            const ChordClass* chord = m_database.GetChordById(id);
            ASSERT_NE(chord, nullptr) << "tone " << tone << ", " << intervals.size() << " intervals";
            // The name reads back as the chord in the file's language.
            EXPECT_EQ(ChordExpert::Instance().GetChordId(chord->GetName()), id) << chord->GetName();
        }
    }
}

TEST_P(ShippedDatabaseTest, EveryPositionSoundsItsChord)
{
    for (const ChordClass* entry : m_database.GetChords())
    {
        const auto& chord = dynamic_cast<const ComposedChord&>(*entry);
        const unsigned id = chord.GetChordId();
        ASSERT_NE(id, 0u) << chord.GetName();
        const int root = ChordExpert::GetToneNumber(ChordExpert::GetRoot(id));
        std::set<int> tones = {root};
        // Intervals reach 22, and each is folded into a pitch class. The 21 of a sixth chord on C
        // (0) gives (0 + 21) % 12 = 9, so A.
        for (int interval = 1; interval <= 22; ++interval)
            if (ChordExpert::HasInterval(id, static_cast<EInterval>(interval)))
                tones.insert((root + interval) % 12);
        // The fifth is the one tone a position may leave out, whatever the chord's size.
        const int fifth = (root + 7) % 12;

        ASSERT_GT(chord.GetChordPositionCount(), 0u) << chord.GetName();
        for (unsigned p = 0; p < chord.GetChordPositionCount(); ++p)
        {
            const auto* position = dynamic_cast<const FretboardChordPosition*>(chord.GetChordPosition(p));
            ASSERT_NE(position, nullptr);
            SCOPED_TRACE(chord.GetName() + " position " + std::to_string(p));
            // A string that is not played comes back as a negative note, which the checks below
            // skip.
            const std::vector<int> notes = position->GetMidiFrequences(kOpenStringNotes);
            ASSERT_EQ(notes.size(), 6u);
            std::set<int> sounding;
            int lowest = 1000;
            for (int string = 0; string < 6; ++string)
            {
                const int note = notes[string];
                const EFretLeftFinger finger = position->GetFingers()[string];
                // Open and unplayed strings take no finger; a fretted string must take one of the
                // four fingers.
                if (note < 0 || position->GetFrets()[string] == 0)
                    EXPECT_EQ(finger, FRET_FINGER_NONE) << "string " << string;
                else
                    EXPECT_TRUE(finger >= FRET_FINGER_1 && finger <= FRET_FINGER_4) << "string " << string;
                if (note < 0)
                    continue;
                EXPECT_EQ(tones.count(note % 12), 1u) << "string " << string << " sounds a note outside the chord";
                sounding.insert(note % 12);
                lowest = std::min(lowest, note);
            }
            // With C as the root, a lowest note of 48 gives 48 % 12 = 0, which passes.
            EXPECT_EQ(lowest % 12, root) << "the root is not the lowest note";
            for (int tone : tones)
                EXPECT_TRUE(sounding.count(tone) == 1 || tone == fifth) << "tone " << tone << " is missing";
            // Only position 0 is held to fret 11, the first voicing that a twelve-fret neck must
            // show.
            if (p == 0)
            {
                int highestFret = 0;
                for (int fret : position->GetFrets())
                    if (fret != FretboardChordPosition::kStringNotPlayed)
                        highestFret = std::max(highestFret, fret);
                EXPECT_LE(highestFret, 11) << "the first position must fit a twelve-fret neck";
            }
        }
    }
}

// One expected first position, written as tablature so it can be compared with the string the test
// builds.
struct FirstPositionCase
{
    const char* what;
    unsigned id;
    const char* frets;   // tablature order, sixth string (low E) first; 'x' not played
    const char* fingers; // the same order; '1'-'4', '-' none
};

// The shape a guitarist reaches for first, with the usual fingers.
TEST_P(ShippedDatabaseTest, FirstPositionsAreTheUsualOnes)
{
    // Esus2 shows the finger spreading: shape 024400 moved to the open strings is fingered 1, 3, 4
    // rather than 1, 2, 3, leaving a finger for the empty fret.
    const std::vector<FirstPositionCase> cases = {
        {"C", MakeChord(TONE_C, {4, 7}), "x32010", "-32-1-"},
        {"G", MakeChord(TONE_G, {4, 7}), "320003", "21---3"},
        {"D", MakeChord(TONE_D, {4, 7}), "xx0232", "---132"},
        {"A", MakeChord(TONE_A, {4, 7}), "x02220", "--123-"},
        {"E", MakeChord(TONE_E, {4, 7}), "022100", "-231--"},
        {"F", MakeChord(TONE_F, {4, 7}), "133211", "134211"},
        {"Bb", MakeChord(TONE_B_FLAT, {4, 7}), "x13331", "-12341"},
        {"Bm", MakeChord(TONE_B, {3, 7}), "x24432", "-13421"},
        {"F#m", MakeChord(TONE_F_SHARP, {3, 7}), "244222", "134111"},
        {"C7", MakeChord(TONE_C, {4, 7, 10}), "x32310", "-3241-"},
        {"G7", MakeChord(TONE_G, {4, 7, 10}), "320001", "32---1"},
        {"B7", MakeChord(TONE_B, {4, 7, 10}), "x21202", "-213-4"},
        {"Am7", MakeChord(TONE_A, {3, 7, 10}), "x02010", "--2-1-"},
        {"Cmaj7", MakeChord(TONE_C, {4, 7, 11}), "x32000", "-32---"},
        {"Emaj7", MakeChord(TONE_E, {4, 7, 11}), "021100", "-312--"},
        {"Dsus4", MakeChord(TONE_D, {5, 7}), "xx0233", "---123"},
        {"Gsus4", MakeChord(TONE_G, {5, 7}), "330013", "23--14"},
        {"Esus2", MakeChord(TONE_E, {7, 14}), "024400", "-134--"},
    };
    for (const FirstPositionCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        const auto* chord = dynamic_cast<const ComposedChord*>(m_database.GetChordById(test.id));
        ASSERT_NE(chord, nullptr);
        const auto* position = dynamic_cast<const FretboardChordPosition*>(chord->GetChordPosition(0));
        ASSERT_NE(position, nullptr);
        std::string frets;
        std::string fingers;
        // Strings run from 5 down to 0 so that the text starts at the sixth string, as the cases
        // do. A finger value of 0 prints as '1'.
        for (int string = 5; string >= 0; --string)
        {
            const int fret = position->GetFrets()[string];
            frets += fret == FretboardChordPosition::kStringNotPlayed ? 'x' : static_cast<char>('0' + fret);
            const int finger = position->GetFingers()[string];
            fingers += finger == FRET_FINGER_NONE ? '-' : static_cast<char>('1' + finger);
        }
        EXPECT_EQ(frets, test.frets);
        EXPECT_EQ(fingers, test.fingers);
    }
}

TEST_P(ShippedDatabaseTest, TheEngineLoadsTheDatabaseOfItsLanguage)
{
    ChordExpert& expert = ChordExpert::Instance();
    // The engine loads its own database of the current language; the pointer must stay the same on
    // a second call, and its name list must equal the file's.
    FretboardChordDatabase* database = expert.GetFretboardChordDatabase();
    ASSERT_NE(database, nullptr);
    EXPECT_EQ(expert.GetFretboardChordDatabase(), database); // loaded once
    EXPECT_EQ(expert.GetChordDatabaseNamesList(), m_database.GetChordNames());
    EXPECT_EQ(expert.GetChordNameFromDatabase(MakeChord(TONE_C, {4, 7, 10})), "C7");
    // The name of C major seventh differs by language, as the generator's suffixes do: "7M" in
    // Brazilian, "maj7" in International.
    const std::string majorSeventh = GetParam() == Language::Brazilian ? "C7M" : "Cmaj7";
    EXPECT_EQ(expert.GetChordNameFromDatabase(MakeChord(TONE_C, {4, 7, 11})), majorSeventh);
    // An id of 0 has no chord and yields an empty name.
    EXPECT_EQ(expert.GetChordNameFromDatabase(0), "");
}

// Each test is named by its language label rather than by the raw bytes of the name.
INSTANTIATE_TEST_SUITE_P(BothLanguages, ShippedDatabaseTest,
                         ::testing::Values(Language::International, Language::Brazilian),
                         [](const ::testing::TestParamInfo<Language>& info) {
                             return std::string(testing::LanguageLabel(info.param));
                         });

} // namespace
} // namespace harmokit
