#pragma once

// Keyboard voicing and fingering of a chord, for the left hand on a two-octave keyboard.
//
// Keys 0-24, key 0 a C, key k of pitch class k mod 12. The voicing presses the bass in the
// lowest octave and every chord tone at its first key above the bass (compound intervals
// sound like simple ones); with both major third and fourth the third gives way, and a
// chord of more than five tones drops its fifth.
//
// Fingering: every assignment of fingers falling from the lowest key (little finger, 4) to
// the highest (thumb, 0) is priced by the sum over finger pairs of
//   | white-key distance - finger distance | * 10   (8 when the higher key has the thumb)
// and the first cheapest one wins. Candidates are produced in passes that start at each
// pressed key in turn; a pass leaves finger 0 on its start key, so a chord of six keys is
// fingered with a stale thumb on its lowest key, which then takes no slot.
// The result has one KeyboardChordPosition whose slot f holds the key of finger f.

#include <vector>

#include "chords/core/ChordGenerator.h"
#include "chords/core/ChordTypes.h"
#include "chords/core/ComposedChord.h"

namespace harmokit {

class KeyboardChordGenerator : public ChordGenerator
{
public:
    static constexpr int kKeyCount = 25;

    using PressedKeys = std::vector<bool>;                // one per key
    using Fingering = std::vector<EKeyboardLeftFinger>;   // one per key, 6 = not played

    static KeyboardChordGenerator& Instance();
    KeyboardChordGenerator(const KeyboardChordGenerator&) = delete;
    KeyboardChordGenerator& operator=(const KeyboardChordGenerator&) = delete;

    // A chord of the id with one keyboard position; the caller owns it.
    ComposedChord* GenerateComposedChord(unsigned id) override;

    // The steps, public so that the keyboard and tests can show them.
    std::vector<int> GetKeysForEachFinger(unsigned id) const;
    PressedKeys GetPressedKeys(unsigned id) const;
    Fingering GetBestFingering(const PressedKeys& pressed) const;
    std::vector<Fingering> CreateAllFingerings(const PressedKeys& pressed) const;
    int GetFingeringCost(const Fingering& fingering) const;
    std::vector<int> GetKeysForEachFinger(const PressedKeys& pressed, const Fingering& fingering) const;
    // Absolute difference of the white-key indices.
    static int GetDistanceBetweenKeys(int a, int b);

private:
    KeyboardChordGenerator() = default;

    void CreateFingeringPossibilities(Fingering& fingering, const PressedKeys& pressed,
                                      std::vector<Fingering>& fingerings, int startKey,
                                      int highestFinger) const;
    // First key from key upwards with the pitch class pitch mod 12; kKeyCount when none.
    static int GetFirstKeyAfterBassIndex(int key, int pitch);
    static int GetIntervalIndex(unsigned id, EInterval interval);
};

} // namespace harmokit
