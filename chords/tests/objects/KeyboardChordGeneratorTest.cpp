// Keyboard voicings: the keys pressed, the fingering chosen and the slots of the position.

#include <memory>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "chords/core/KeyboardChordGenerator.h"
#include "chords/core/KeyboardChordPosition.h"
#include "chords/tests/names/ChordTestSupport.h"

namespace harmokit {
namespace {

using testing::MakeChord;
constexpr int U = KeyboardChordPosition::kUnused;

std::vector<int> PressedKeyNumbers(const KeyboardChordGenerator::PressedKeys& pressed)
{
    std::vector<int> keys;
    for (int key = 0; key < KeyboardChordGenerator::kKeyCount; ++key)
        if (pressed[key])
            keys.push_back(key);
    return keys;
}

struct VoicingCase
{
    const char* what;
    unsigned id;
    std::vector<int> pressed;
    std::vector<int> slots;
    int cost;         // of the chosen fingering
    bool validSlots;  // whether the slots make a keyboard position
    int tonicKey;
};

TEST(KeyboardChordGenerator, VoicesAndFingersChords)
{
    const std::vector<VoicingCase> cases = {
        {"C", MakeChord(TONE_C, {4, 7}), {0, 4, 7}, {7, U, 4, U, 0}, 0, true, 0},
        {"Cm", MakeChord(TONE_C, {3, 7}), {0, 3, 7}, {7, U, U, 3, 0}, 0, true, 0},
        {"C/E", MakeChord(TONE_C, {4, 7}, TONE_E), {4, 7, 12}, {12, U, 7, U, 4}, 16, true, U},
        {"C7", MakeChord(TONE_C, {4, 7, 10}), {0, 4, 7, 10}, {10, 7, U, 4, 0}, 28, true, 0},
        // The fourth replaces the major third.
        {"A with third and fourth", MakeChord(TONE_A, {4, 5, 7, 10}), {9, 14, 16, 19}, {19, 16, 14, U, 9}, -1, true, 9},
        // Six tones: the fifth goes, and the stale thumb left on the low C takes no slot.
        {"six-note chord", MakeChord(TONE_C, {4, 7, 10, 14, 17, 21}), {0, 2, 4, 5, 9, 10}, {10, 9, 5, 4, 2}, -1, true,
         U},
        // Two keys are no keyboard position: nothing is shown.
        {"power chord", MakeChord(TONE_C, {7}), {0, 7}, {7, U, U, U, 0}, -1, false, U},
        // A root outside the note table is played as C.
        {"unknown root", MakeChord(static_cast<ETone>(20), {4, 7}), {0, 4, 7}, {7, U, 4, U, 0}, 0, true, 0},
        // The bass is never released, not even when it is the third that gives way.
        {"third in the bass beside the fourth", MakeChord(TONE_C, {4, 5, 7}, TONE_E), {4, 5, 7, 12}, {12, U, 7, 5, 4},
         -1, true, U},
    };
    KeyboardChordGenerator& generator = KeyboardChordGenerator::Instance();
    for (const VoicingCase& test : cases)
    {
        SCOPED_TRACE(test.what);
        const KeyboardChordGenerator::PressedKeys pressed = generator.GetPressedKeys(test.id);
        EXPECT_EQ(PressedKeyNumbers(pressed), test.pressed);
        const KeyboardChordGenerator::Fingering fingering = generator.GetBestFingering(pressed);
        if (test.cost >= 0)
        {
            EXPECT_EQ(generator.GetFingeringCost(fingering), test.cost);
        }
        EXPECT_EQ(generator.GetKeysForEachFinger(test.id), test.slots);

        std::unique_ptr<ComposedChord> chord(generator.GenerateComposedChord(test.id));
        ASSERT_EQ(chord->GetChordPositionCount(), 1u);
        EXPECT_EQ(chord->GetChordId(), test.id);
        const auto* position = dynamic_cast<const KeyboardChordPosition*>(chord->GetChordPosition(0));
        ASSERT_NE(position, nullptr);
        EXPECT_EQ(position->GetKeys(), test.validSlots ? test.slots : std::vector<int>(5, U));
        EXPECT_EQ(position->GetTonicKey(), test.tonicKey);
    }
}

TEST(KeyboardChordGenerator, SixNoteChordKeepsTheStaleFingerOnItsLowestKey)
{
    KeyboardChordGenerator& generator = KeyboardChordGenerator::Instance();
    const auto fingering = generator.GetBestFingering(generator.GetPressedKeys(MakeChord(TONE_C, {4, 7, 10, 14, 17, 21})));
    const std::vector<int> expected = {0, 6, 4, 6, 3, 2, 6, 6, 6, 1, 0};
    for (int key = 0; key < static_cast<int>(expected.size()); ++key)
        EXPECT_EQ(fingering[key], expected[key]) << "key " << key;
}

TEST(KeyboardChordGenerator, FingeringCandidatesFallFromLittleFingerToThumb)
{
    KeyboardChordGenerator& generator = KeyboardChordGenerator::Instance();
    KeyboardChordGenerator::PressedKeys pressed(KeyboardChordGenerator::kKeyCount, false);
    pressed[0] = pressed[4] = pressed[7] = true;
    const auto fingerings = generator.CreateAllFingerings(pressed);
    // Passes from key 0 (10 falling triples), key 4 (10 pairs) and key 7 (5 singles).
    ASSERT_EQ(fingerings.size(), 25u);
    EXPECT_EQ(fingerings.front()[0], KEY_FINGER_5);
    EXPECT_EQ(fingerings.front()[4], KEY_FINGER_4);
    EXPECT_EQ(fingerings.front()[7], KEY_FINGER_3);
    EXPECT_EQ(fingerings.back()[0], KEY_FINGER_1); // left behind by the first pass
    EXPECT_EQ(fingerings.back()[7], KEY_FINGER_1);

    EXPECT_EQ(KeyboardChordGenerator::GetDistanceBetweenKeys(0, 24), 14);
    EXPECT_EQ(KeyboardChordGenerator::GetDistanceBetweenKeys(6, 5), 0); // F# sits on F's index
}

} // namespace
} // namespace harmokit
