// Fretboard and keyboard positions: the packed position ids, validity and note editing.

#include <cstdint>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chords/core/FretboardChordPosition.h"
#include "chords/core/KeyboardChordPosition.h"

namespace harmokit {
namespace {

// Short aliases keep each table row aligned with the strings or slots it describes.
constexpr EFretLeftFinger N = FRET_FINGER_NONE;
constexpr int X = FretboardChordPosition::kStringNotPlayed;
constexpr int U = KeyboardChordPosition::kUnused;

// Casts each int straight to the finger enum, so the tables can write fingers as numbers. The
// second validity case shows that 6 stands where a string carries no finger.
std::vector<EFretLeftFinger> Fingers(const std::vector<int>& values)
{
    std::vector<EFretLeftFinger> fingers;
    for (int value : values)
        fingers.push_back(static_cast<EFretLeftFinger>(value));
    return fingers;
}

struct PositionIdCase
{
    const char* what;
    std::vector<int> frets;
    std::vector<int> fingers;
    // Held unsigned so that hex literals with the top bit set compare exactly with the signed id.
    std::uint64_t id;             // as unsigned bits
    std::vector<int> decodedFrets; // what decoding the id gives back
};

// Empty high bits of the id stay set, so an empty list gives all ones and eight strings fill every
// bit. Unequal lists pack only the shorter length, and more than eight strings give 0.
TEST(FretboardPositionId, PacksAndUnpacksFretsAndFingers)
{
    const std::vector<PositionIdCase> cases = {
        {"open C, first string first", {0, 1, 0, 2, 3, X}, {6, 0, 6, 1, 2, 6}, 0xff2386fffc310020ull,
         {0, 1, 0, 2, 3, X}},
        {"barre A", {5, 7, 7, 6, 5, 5}, {0, 2, 3, 1, 0, 0}, 0xfc02d0ffca531ce5ull, {5, 7, 7, 6, 5, 5}},
        {"four strings, fillers above", {2, 0, 1, 0}, {1, 6, 0, 6}, 0xfffc31fffff00402ull, {2, 0, 1, 0}},
        {"eight strings reach bit 63", {1, 2, 3, 4, 5, 6, 7, 8}, {0, 1, 2, 3, 0, 1, 2, 3}, 0x68868841cc520c41ull,
         {1, 2, 3, 4, 5, 6, 7, 8}},
        {"no strings", {}, {}, 0xffffffffffffffffull, {}},
        {"unequal lists use the shorter", {0, 1, 0, 2, 3, X, 5}, {6, 0, 6, 1, 2, 6}, 0xff2386fffc310020ull,
         {0, 1, 0, 2, 3, X}},
        {"nine strings give 0", {0, 0, 0, 0, 0, 0, 0, 0, 0}, {6, 6, 6, 6, 6, 6, 6, 6, 6}, 0, {0, 0, 0, 0, 0, 0, 0, 0}},
    };
    for (const PositionIdCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        // GetPositionId returns a signed long long; casting it to uint64 compares the bits.
        const long long id = FretboardChordExpert::Instance().GetPositionId(test.frets, Fingers(test.fingers));
        EXPECT_EQ(static_cast<std::uint64_t>(id), test.id);

        FretboardChordPosition position("C", id);
        EXPECT_EQ(position.GetPositionId(), id);
        EXPECT_EQ(position.GetFrets(), test.decodedFrets);
        // Fingers are checked only when the frets round-trip. Decoding 0 gives eight open frets,
        // not nine, and the longer list loses its extra fret.
        if (test.decodedFrets == test.frets)
        {
            EXPECT_EQ(position.GetFingers(), Fingers(test.fingers));
        }
    }
}

TEST(FretboardPositionId, ListConstructorKeepsTheListsAndPacksThem)
{
    const std::vector<int> frets = {0, 1, 0, 2, 3, X};
    const std::vector<EFretLeftFinger> fingers = Fingers({6, 0, 6, 1, 2, 6});
    FretboardChordPosition position("C", frets, fingers);
    EXPECT_EQ(static_cast<std::uint64_t>(position.GetPositionId()), 0xff2386fffc310020ull);
    EXPECT_EQ(position.GetFrets(), frets);
    EXPECT_EQ(position.GetFingers(), fingers);
    // Note editing does not repack the id.
    EXPECT_TRUE(position.DeleteNote(1));
    EXPECT_EQ(static_cast<std::uint64_t>(position.GetPositionId()), 0xff2386fffc310020ull);
}

// Invalid cases are a negative fret, fret 31, lists of unequal length and nine strings. Empty
// lists pass.
TEST(FretboardPosition, ValidityOfFretAndFingerLists)
{
    struct Case
    {
        std::vector<int> frets;
        std::vector<int> fingers;
        bool valid;
    };
    const std::vector<Case> cases = {
        {{0, 1, 0, 2, 3, X}, {6, 0, 6, 1, 2, 6}, true},
        {{0, 1, 0, 2, 3, X}, {6, 0, 6, 1, 2, 2}, false}, // a finger on a string not played
        {{-1, 1, 0, 2, 3, 0}, {6, 0, 6, 1, 2, 6}, false},
        {{31, 1, 0, 2, 3, 0}, {6, 0, 6, 1, 2, 6}, false},
        {{0, 1, 0, 2, 3}, {6, 0, 6, 1, 2, 6}, false},
        {std::vector<int>(9, 0), std::vector<int>(9, 6), false},
        {{}, {}, true},
    };
    for (const Case& test : cases)
        EXPECT_EQ(FretboardChordExpert::Instance().IsValidPosition(test.frets, Fingers(test.fingers)), test.valid);
}

TEST(FretboardPosition, TonicAndNotes)
{
    FretboardChordPosition position("C", FretboardChordExpert::Instance().GetPositionId(
                                             {0, 1, 0, 2, 3, X}, Fingers({6, 0, 6, 1, 2, 6})));
    // As read from a database: no tonic string.
    EXPECT_FALSE(position.HasTonicNote());
    EXPECT_EQ(position.GetTonicString(), FretboardChordPosition::kNoTonicString);
    EXPECT_EQ(position.GetTonicFret(), X);

    // The arguments are fret then string. String 4 has fret 3, so that call is accepted; string 6
    // lies past the six strings.
    EXPECT_FALSE(position.SetTonicNote(3, 6));
    EXPECT_TRUE(position.SetTonicNote(3, 4));
    EXPECT_TRUE(position.HasTonicNote());
    EXPECT_EQ(position.GetTonicFret(), 3);

    // Also fret then string: string 3 has fret 2, and there is no string 9.
    EXPECT_TRUE(position.HasNote(2, 3));
    EXPECT_FALSE(position.HasNote(2, 9));
    // String -1 is refused. Fret 3 goes on string 5, which was not played before.
    EXPECT_FALSE(position.InsertNote(1, -1, FRET_FINGER_1));
    EXPECT_TRUE(position.InsertNote(3, 5, FRET_FINGER_4));
    EXPECT_TRUE(position.DeleteNote(4));
    EXPECT_FALSE(position.HasTonicNote()); // its string is no longer played

    const std::vector<int> openStrings = {64, 59, 55, 50, 45, 40};
    // Each value is the open-string note plus its fret, and an unplayed string gives -1. After the
    // edits the frets are {0,1,0,2,X,3}: 64+0, 59+1, 55+0, 50+2, -1, 40+3.
    EXPECT_EQ(position.GetMidiFrequences(openStrings), (std::vector<int>{64, 60, 55, 52, -1, 43}));
    // With only two open strings given, only two values come back.
    EXPECT_EQ(position.GetMidiFrequences({64, 59}), (std::vector<int>{64, 60}));
}

TEST(FretboardPosition, EqualityNeedsTheSamePositionId)
{
    FretboardChordPosition open("C", {0, 1, 0, 2, 3, X}, Fingers({6, 0, 6, 1, 2, 6}));
    // Rebuilt from the id alone, this position still equals the list-built one.
    FretboardChordPosition sameId("C", open.GetPositionId());
    FretboardChordPosition barre("C", {3, 5, 5, 5, 3, X}, Fingers({0, 3, 2, 1, 0, 6}));
    EXPECT_TRUE(open == sameId);
    EXPECT_TRUE(open != barre);
    // A ChordClass with the same name is not equal, because the classes differ.
    EXPECT_FALSE(open == ChordClass(std::string("C")));

    FretboardChordPosition assigned;
    assigned = barre;
    EXPECT_TRUE(assigned == barre);
    // Assignment also copies the fret list, not only the id.
    EXPECT_EQ(assigned.GetFrets(), barre.GetFrets());
}

struct KeyboardCase
{
    const char* what;
    std::vector<int> keys;
    bool valid;
    // Compared as its low 32 bits.
    std::uint64_t id;
};

// C major worked through: slot 0 (key 7) adds 0<<7, which is 0; slots 1 and 3 are unused, giving
// 1<<31 and 3<<31; slot 2 adds 2<<4 and slot 4 adds 4<<0.
TEST(KeyboardPosition, ValidityAndPositionIds)
{
    // Id: slot number shifted by its key mod 32; an unused slot (-1) counts as key 31.
    const std::vector<KeyboardCase> cases = {
        {"C major", {7, U, 4, U, 0}, true, (2u << 4) | (4u << 0) | (1u << 31) | (3u << 31)},
        {"C7", {10, 7, U, 4, 0}, true, (1u << 7) | (3u << 4) | (4u << 0) | (2u << 31)},
        {"thumb and little finger only", {7, U, U, U, 0}, false, 0},
        {"keys rising to the little finger", {12, 4, 7, U, 0}, false, 0},
        {"equal keys", {9, 4, 4, U, U}, false, 0},
        {"four slots", {7, 4, U, 0}, false, 0},
        {"thumb below the others is not examined", {0, 9, 7, U, 5}, true, (1u << 9) | (2u << 7) | (4u << 5) | (3u << 31)},
    };
    for (const KeyboardCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        EXPECT_EQ(KeyboardChordExpert::Instance().IsValidPosition(test.keys), test.valid);
        const long long id = KeyboardChordExpert::Instance().GetPositionId(test.keys);
        // The expected ids are built in unsigned 32-bit arithmetic, where 3u<<31 keeps only its
        // low bit, so they are widened from 32 bits before comparing.
        EXPECT_EQ(static_cast<std::uint64_t>(id), static_cast<std::uint64_t>(static_cast<std::uint32_t>(test.id)));

        KeyboardChordPosition position("C", test.keys);
        // An invalid key list is replaced by five unused slots, and its id is 0.
        EXPECT_EQ(position.GetKeys(), test.valid ? test.keys : std::vector<int>(5, U));
        EXPECT_EQ(position.GetPositionId(), id);
    }
}

TEST(KeyboardPosition, LabelsOfTheSlots)
{
    KeyboardChordPosition position("C", std::vector<int>{7, U, 4, U, 0});
    // GetFingers and GetNotes label every slot, and unused slots get empty strings.
    EXPECT_EQ(position.GetFingers(), (std::vector<std::string>{"1", "", "3", "", "5"}));
    EXPECT_EQ(position.GetNotes(), (std::vector<std::string>{"G", "", "E", "", "C"}));
    // Intervals stay blank until a tonic key is set.
    EXPECT_EQ(position.GetIntervals(), (std::vector<std::string>{"", "", "", "", ""}));

    // Key 12 is not pressed, so it cannot be the tonic.
    EXPECT_FALSE(position.SetTonicKey(12));
    EXPECT_FALSE(position.HasTonicKey());
    EXPECT_TRUE(position.SetTonicKey(0));
    // Measured from tonic 0: key 7 is "5", key 4 is "3M" and key 0 is "T".
    EXPECT_EQ(position.GetIntervals(), (std::vector<std::string>{"5", "", "3M", "", "T"}));

    KeyboardChordPosition copy;
    copy = position;
    EXPECT_EQ(copy.GetTonicKey(), 0);
    EXPECT_TRUE(copy == position);
}

TEST(KeyboardPosition, IntervalsOfKeysBelowTheTonicCountUpwardsFromTheRoot)
{
    // Am over C: bass C (0), E (4), A (9) as tonic, C (12).
    KeyboardChordPosition position("Am/C", std::vector<int>{12, U, 9, 4, 0});
    ASSERT_TRUE(position.SetTonicKey(9));
    // Keys below the tonic are raised an octave first. Key 4 gives 4+12-9=7, shown as "5", and key
    // 0 gives 0+12-9=3, shown as "3m"; key 12 is directly 12-9=3.
    EXPECT_EQ(position.GetIntervals(), (std::vector<std::string>{"3m", "", "T", "5", "3m"}));
}

TEST(KeyboardPosition, NoteEditingKeepsThePositionValid)
{
    KeyboardChordPosition position("C", std::vector<int>{7, U, 4, U, 0});
    const long long id = position.GetPositionId();

    EXPECT_FALSE(position.InsertNote(2, static_cast<EKeyboardLeftFinger>(5)));
    EXPECT_FALSE(position.InsertNote(9, KEY_FINGER_4)); // 9 above the middle finger's 4
    EXPECT_EQ(position.GetKeys(), (std::vector<int>{7, U, 4, U, 0}));
    EXPECT_TRUE(position.InsertNote(2, KEY_FINGER_4));
    EXPECT_TRUE(position.HasNote(2));

    // Key 11 is not pressed, so there is nothing to delete.
    EXPECT_FALSE(position.DeleteNote(11));
    EXPECT_TRUE(position.DeleteNote(2));
    EXPECT_FALSE(position.DeleteNote(4)); // would leave one finger below the thumb
    EXPECT_EQ(position.GetKeys(), (std::vector<int>{7, U, 4, U, 0}));
    // Inserting and then deleting key 2 returns both the slots and the id to their start.
    EXPECT_EQ(position.GetPositionId(), id);

    // A position built from an id cannot be edited: it has no slots.
    KeyboardChordPosition fromId("C", id);
    EXPECT_TRUE(fromId.GetKeys().empty());
    EXPECT_FALSE(fromId.InsertNote(0, KEY_FINGER_1));
}

} // namespace
} // namespace harmokit
