// Chords and composed chords: derived ids and names, equality, name order and deep copies.

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chords/core/ChordClass.h"
#include "chords/core/ComposedChord.h"
#include "chords/core/FretboardChordPosition.h"
#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace {

using testing::MakeChord;

// Returns a new heap position that the caller owns. Each test below either hands it to a
// ComposedChord or wraps it in a unique_ptr, so nothing leaks.
FretboardChordPosition* OpenC()
{
    return new FretboardChordPosition("C", {0, 1, 0, 2, 3, 30},
                                      {FRET_FINGER_NONE, FRET_FINGER_1, FRET_FINGER_NONE, FRET_FINGER_2,
                                       FRET_FINGER_3, FRET_FINGER_NONE});
}

// Has the same chord name as OpenC but other frets and fingers, so composed chords holding the two
// in a different order compare unequal.
FretboardChordPosition* BarreC()
{
    return new FretboardChordPosition("C", {3, 5, 5, 5, 3, 30},
                                      {FRET_FINGER_1, FRET_FINGER_4, FRET_FINGER_3, FRET_FINGER_2,
                                       FRET_FINGER_1, FRET_FINGER_NONE});
}

// A chord built from one field fills in the other when asked: the name from the id, or the id from
// the name.
TEST(ChordClass, DerivesIdAndNameOnDemandAndKeepsThem)
{
    // An id of 0 yields an empty name rather than failing.
    EXPECT_EQ(ChordClass(0u).GetName(), "");

    ChordClass minor(std::string("Am"));
    EXPECT_EQ(minor.GetChordId(), MakeChord(TONE_A, {3, 7}));
    EXPECT_EQ(minor.GetName(), "Am");

    ChordClass fromId(MakeChord(TONE_G, {4, 7, 10}));
    EXPECT_EQ(fromId.GetName(), "G7");

    ChordClass unparsable(std::string("xyz"));
    EXPECT_EQ(unparsable.GetChordId(), 0u);
    EXPECT_EQ(unparsable.GetFullName(), "");
}

TEST(ChordClass, SetNameTakesOnlyChordNames)
{
    ChordClass chord(std::string("Am"));
    ASSERT_EQ(chord.GetChordId(), MakeChord(TONE_A, {3, 7}));

    // A string that does not parse as a chord is refused and leaves both the name and the id as
    // they were.
    chord.SetName("not a chord");
    EXPECT_EQ(chord.GetName(), "Am");
    EXPECT_EQ(chord.GetChordId(), MakeChord(TONE_A, {3, 7}));

    chord.SetName("G7");
    EXPECT_EQ(chord.GetName(), "G7");
    EXPECT_EQ(chord.GetChordId(), MakeChord(TONE_G, {4, 7, 10}));
}

TEST(ChordClass, EqualityComparesKnownIdsOrKnownNames)
{
    struct Case
    {
        ChordClass a;
        ChordClass b;
        bool equal;
    };
    const unsigned c7 = MakeChord(TONE_C, {4, 7, 10});
    const std::vector<Case> cases = {
        {ChordClass(c7), ChordClass(c7), true},
        {ChordClass(std::string("C7")), ChordClass(std::string("C7")), true},
        {ChordClass(0u), ChordClass(0u), false}, // nothing known on either side
        {ChordClass(c7), ChordClass(std::string("C7")), false}, // fields are not derived first
        {ChordClass(std::string("C7")), ChordClass(std::string("Cm")), false},
    };
    // Both == and != are checked on every case, so one operator cannot drift from the other.
    for (const Case& test : cases)
    {
        EXPECT_EQ(test.a == test.b, test.equal) << test.a.GetName() << " / " << test.b.GetName();
        EXPECT_EQ(test.a != test.b, !test.equal);
    }
}

// The expected list shows this is not plain byte order. "C#" sorts after "Cm" even though '#' is a
// lower byte than 'm'.
TEST(ChordClass, NameOrderPutsNaturalRootsFirst)
{
    std::vector<std::string> names = {"C#", "Cm", "C", "Db", "B", "C\xC2\xBA", "Bb", "A7"};
    std::sort(names.begin(), names.end(),
              [](const std::string& a, const std::string& b) { return ChordClass(a) < ChordClass(b); });
    // Bytes above 0x7F sort before ASCII: "Cº" comes before "Cm".
    const std::vector<std::string> expected = {"A7", "B", "Bb", "C", "C\xC2\xBA", "Cm", "C#", "Db"};
    EXPECT_EQ(names, expected);
    // A chord is not less than itself, which keeps the order strict as std::sort requires.
    EXPECT_FALSE(ChordClass(std::string("Cm")) < ChordClass(std::string("Cm")));
}

TEST(ChordClass, CloneAndAssignmentCopyTheChordFields)
{
    ChordClass chord(std::string("Em"));
    // Clone returns a new object that the caller owns, hence the unique_ptr.
    std::unique_ptr<ChordClass> clone(chord.Clone());
    EXPECT_EQ(clone->GetName(), "Em");
    EXPECT_TRUE(*clone == chord);

    // A position assigned to a plain chord hands over only the chord fields.
    std::unique_ptr<FretboardChordPosition> position(OpenC());
    ChordClass plain;
    // Only the ChordClass part is copied, so plain stays a plain chord and its clone is no
    // ChordPosition.
    plain = *position;
    EXPECT_EQ(plain.GetName(), "C");
    std::unique_ptr<ChordClass> plainClone(plain.Clone());
    EXPECT_EQ(dynamic_cast<ChordPosition*>(plainClone.get()), nullptr);
}

TEST(ComposedChord, AddsInsertsAndRemovesPositions)
{
    ComposedChord chord(std::string("C"));
    FretboardChordPosition* first = OpenC();
    ASSERT_TRUE(chord.AddChordPosition(first));

    std::unique_ptr<FretboardChordPosition> outOfRange(BarreC());
    // Adding with an index accepts only a position already in range, so with one position, index 1
    // is refused. A negative index and a null pointer are refused too, and all three failures
    // leave the count at 1.
    EXPECT_FALSE(chord.AddChordPosition(outOfRange.get(), 1)); // index == count
    EXPECT_FALSE(chord.AddChordPosition(outOfRange.get(), -2));
    EXPECT_FALSE(chord.AddChordPosition(nullptr));
    EXPECT_EQ(chord.GetChordPositionCount(), 1u);

    // A successful add takes ownership, so release hands the pointer over. The failed adds above
    // left it with the unique_ptr.
    FretboardChordPosition* front = outOfRange.release();
    ASSERT_TRUE(chord.AddChordPosition(front, 0));
    EXPECT_EQ(chord.GetChordPosition(0), front);
    EXPECT_EQ(chord.GetChordPosition(1), first);
    // Reads outside [0, count) return null instead of failing.
    EXPECT_EQ(chord.GetChordPosition(-1), nullptr);
    EXPECT_EQ(chord.GetChordPosition(2), nullptr);

    // The removed position belongs to the caller again.
    ASSERT_TRUE(chord.RemoveChordPosition(0));
    std::unique_ptr<ChordPosition> removed(front);
    // Once index 0 is removed, a single position remains, so index 1 is out of range.
    EXPECT_FALSE(chord.RemoveChordPosition(1));
    EXPECT_EQ(chord.GetChordPositionCount(), 1u);
}

// Each way of copying must deep-copy the positions: distinct pointers that carry the same position
// ids.
TEST(ComposedChord, CopiesCloneThePositions)
{
    ComposedChord original(std::string("C"), {OpenC(), BarreC()});

    ComposedChord copy(original);
    std::unique_ptr<ComposedChord> clone(original.Clone());
    // assigned starts with a position of its own, which the assignment must replace; otherwise the
    // count would be 3, not 2.
    ComposedChord assigned(std::string("G"), {BarreC()});
    assigned = original;
    ComposedChord assignedThroughBase;
    // The test expects the positions to come across even when assigning through base references.
    static_cast<ChordClass&>(assignedThroughBase) = static_cast<const ChordClass&>(original);

    for (const ComposedChord* duplicate : {&copy, clone.get(), &assigned, &assignedThroughBase})
    {
        ASSERT_EQ(duplicate->GetChordPositionCount(), 2u);
        EXPECT_TRUE(*duplicate == original);
        for (int i = 0; i < 2; ++i)
        {
            EXPECT_NE(duplicate->GetChordPosition(i), original.GetChordPosition(i));
            EXPECT_EQ(duplicate->GetChordPosition(i)->GetPositionId(), original.GetChordPosition(i)->GetPositionId());
        }
    }
    // Changing a copy leaves the original alone.
    ChordPosition* firstOfCopy = copy.GetChordPosition(0);
    ASSERT_TRUE(copy.RemoveChordPosition(0));
    // RemoveChordPosition hands the position back undeleted, so the test adopts it here.
    std::unique_ptr<ChordPosition> removed(firstOfCopy);
    EXPECT_EQ(original.GetChordPositionCount(), 2u);
    // Equality compares the positions, so the copy that lost one now differs.
    EXPECT_FALSE(copy == original);
}

TEST(ComposedChord, EqualityNeedsTheSamePositionsInOrder)
{
    ComposedChord chord(std::string("C"), {OpenC(), BarreC()});
    ComposedChord sameOrder(std::string("C"), {OpenC(), BarreC()});
    ComposedChord otherOrder(std::string("C"), {BarreC(), OpenC()});
    ComposedChord fewer(std::string("C"), {OpenC()});
    EXPECT_TRUE(chord == sameOrder);
    EXPECT_FALSE(chord == otherOrder);
    EXPECT_FALSE(chord == fewer);
    // A plain ChordClass with the same name is not equal, because the classes differ.
    EXPECT_FALSE(chord == ChordClass(std::string("C"))); // another class
}

} // namespace
} // namespace harmokit
