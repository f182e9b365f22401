/*
 * Builds a keyboard voicing for a chord id over a fixed range of keys, where key k stands for
 * pitch class k % 12. GetPressedKeys places the bass, the root and each chord interval on the
 * first matching key at or above the bass, then drops tones to fit one hand. CreateAllFingerings
 * enumerates finger assignments whose values fall as the keys rise, GetBestFingering keeps the
 * cheapest by GetFingeringCost, and GetKeysForEachFinger turns it into one key per finger slot.
 * GenerateComposedChord hands the result back as a new ComposedChord holding one
 * KeyboardChordPosition.
 */
#include "chords/core/KeyboardChordGenerator.h"

#include <climits>
#include <cstdlib>

#include "chords/core/ChordExpert.h"
#include "chords/core/KeyboardChordPosition.h"

namespace harmokit {

namespace {

constexpr int kSemitones = 12;
constexpr int kLastFinger = KEY_FINGER_5;
constexpr int kHighestInterval = 22;

// Rank of the white key at or below each key, counted from key 0.
constexpr int kWhiteKeyIndex[KeyboardChordGenerator::kKeyCount] = {
    0, 0, 1, 1, 2, 3, 3, 4, 4, 5, 5, 6, 7, 7, 8, 8, 9, 10, 10, 11, 11, 12, 12, 13, 14};

// Bass of the voicing: the chord's bass, or its root when it has none.
int BassPitchClass(unsigned id)
{
    ETone bass = ChordExpert::GetBass(id);
    if (bass == TONE_NONE)
        bass = ChordExpert::GetRoot(id);
    return ChordExpert::GetToneNumber(bass);
}

} // namespace

KeyboardChordGenerator& KeyboardChordGenerator::Instance()
{
    static KeyboardChordGenerator instance;
    return instance;
}

ComposedChord* KeyboardChordGenerator::GenerateComposedChord(unsigned id)
{
    auto* chord = new ComposedChord(id);
    const std::vector<int> keys = GetKeysForEachFinger(id);
    auto* position = new KeyboardChordPosition(ChordExpert::Instance().GetChordName(id), keys);
    // The root's key of the lowest octave: it sounds when the root is the bass or lies in
    // the octave above it.
    position->SetTonicKey(ChordExpert::GetToneNumber(ChordExpert::GetRoot(id)));
    chord->AddChordPosition(position);
    return chord;
}

std::vector<int> KeyboardChordGenerator::GetKeysForEachFinger(unsigned id) const
{
    const PressedKeys pressed = GetPressedKeys(id);
    return GetKeysForEachFinger(pressed, GetBestFingering(pressed));
}

KeyboardChordGenerator::PressedKeys KeyboardChordGenerator::GetPressedKeys(unsigned id) const
{
    PressedKeys pressed(kKeyCount, false);
    const int bass = BassPitchClass(id);
    const int root = ChordExpert::GetToneNumber(ChordExpert::GetRoot(id));
    int count = 1;
    // The bass pitch class 0-11 is used directly as a key, so the bass always sits in the lowest
    // octave.
    pressed[bass] = true;

    // The root is searched from the bass upward; when the root is the bass it lands on the same
    // key and count stays 1.
    const int rootKey = GetFirstKeyAfterBassIndex(bass, root);
    if (rootKey < kKeyCount && !pressed[rootKey])
    {
        pressed[rootKey] = true;
        count = 2;
    }
    for (int interval = 1; interval <= kHighestInterval; ++interval)
    {
        if (!ChordExpert::HasInterval(id, static_cast<EInterval>(interval)))
            continue;
        // The pitch is reduced to its class, so a ninth and a second both land within the twelve
        // keys from the bass upward.
        const int key = GetFirstKeyAfterBassIndex(bass, GetIntervalIndex(id, static_cast<EInterval>(interval)));
        if (key < kKeyCount)
            pressed[key] = true;
        ++count;
    }

    // Releases a chord tone, but never the bass, which the voicing is built on.
    auto release = [&](EInterval interval) {
        const int key = GetFirstKeyAfterBassIndex(bass, GetIntervalIndex(id, interval));
        if (key >= kKeyCount || key == bass)
            return;
        pressed[key] = false;
        --count;
    };
    // The fourth replaces the major third.
    if (ChordExpert::HasInterval(id, INTERVAL_MAJOR_THIRD) && ChordExpert::HasInterval(id, INTERVAL_FOURTH))
        release(INTERVAL_MAJOR_THIRD);
    // A hand holds five keys: a larger chord gives up its fifth.
    if (count > 5 && ChordExpert::HasInterval(id, INTERVAL_FIFTH))
        release(INTERVAL_FIFTH);
    return pressed;
}

KeyboardChordGenerator::Fingering KeyboardChordGenerator::GetBestFingering(const PressedKeys& pressed) const
{
    Fingering best(kKeyCount, KEY_FINGER_NONE);
    int bestCost = INT_MAX;
    for (const Fingering& candidate : CreateAllFingerings(pressed))
    {
        const int cost = GetFingeringCost(candidate);
        // Strict less-than keeps the first candidate among equal costs, so generation order breaks
        // ties; with no candidates every key stays KEY_FINGER_NONE.
        if (cost < bestCost)
        {
            bestCost = cost;
            best = candidate;
        }
    }
    return best;
}

std::vector<KeyboardChordGenerator::Fingering> KeyboardChordGenerator::CreateAllFingerings(
    const PressedKeys& pressed) const
{
    std::vector<Fingering> fingerings;
    Fingering fingering(kKeyCount, KEY_FINGER_NONE);
    // Each pass starts at one pressed key; its last finger (0) stays on that key for the
    // passes that start higher.
    for (int start = 0; start < kKeyCount; ++start)
    {
        if (!pressed[start])
            continue;
        // The starting key takes each finger from kLastFinger down, and every later pressed key
        // must take a strictly lower finger.
        for (int finger = kLastFinger; finger >= 0; --finger)
        {
            fingering[start] = static_cast<EKeyboardLeftFinger>(finger);
            CreateFingeringPossibilities(fingering, pressed, fingerings, start + 1, finger - 1);
        }
    }
    return fingerings;
}

void KeyboardChordGenerator::CreateFingeringPossibilities(Fingering& fingering, const PressedKeys& pressed,
                                                          std::vector<Fingering>& fingerings, int startKey,
                                                          int highestFinger) const
{
    int key = startKey;
    while (key < kKeyCount && !pressed[key])
        ++key;
    // Past the last pressed key the fingering is complete and a copy is stored; later branches go
    // on overwriting the same working vector.
    if (key >= kKeyCount)
    {
        fingerings.push_back(fingering);
        return;
    }
    // When highestFinger is below 0 this loop does not run, so a branch with more keys left than
    // fingers records nothing.
    for (int finger = highestFinger; finger >= 0; --finger)
    {
        fingering[key] = static_cast<EKeyboardLeftFinger>(finger);
        CreateFingeringPossibilities(fingering, pressed, fingerings, key + 1, finger - 1);
    }
}

int KeyboardChordGenerator::GetFingeringCost(const Fingering& fingering) const
{
    int cost = 0;
    for (int low = 0; low < kKeyCount; ++low)
    {
        if (fingering[low] == KEY_FINGER_NONE)
            continue;
        for (int high = low + 1; high < kKeyCount; ++high)
        {
            if (fingering[high] == KEY_FINGER_NONE)
                continue;
            // Example: keys 0 and 4 are two white keys apart; fingers two apart cost 0, fingers
            // one apart cost 10, or 8 when the upper key has KEY_FINGER_1.
            const int fingerSpread = std::abs(fingering[high] - fingering[low]);
            const int weight = fingering[high] == KEY_FINGER_1 ? 8 : 10;
            cost += std::abs(GetDistanceBetweenKeys(low, high) - fingerSpread) * weight;
        }
    }
    return cost;
}

std::vector<int> KeyboardChordGenerator::GetKeysForEachFinger(const PressedKeys& pressed,
                                                              const Fingering& fingering) const
{
    std::vector<int> keys(KeyboardChordPosition::kSlotCount, KeyboardChordPosition::kUnused);
    for (int key = 0; key < kKeyCount; ++key)
    {
        const int finger = fingering[key];
        // Only pressed keys with a finger in range fill a slot; slots of unused fingers keep
        // kUnused.
        if (pressed[key] && finger >= 0 && finger <= kLastFinger)
            keys[finger] = key; // a higher key with the same finger wins
    }
    return keys;
}

int KeyboardChordGenerator::GetDistanceBetweenKeys(int a, int b)
{
    // Black keys share the rank of the white key below them, so keys 0 and 1 are 0 apart and keys
    // 0 and 4 are 2 apart.
    return std::abs(kWhiteKeyIndex[a] - kWhiteKeyIndex[b]);
}

int KeyboardChordGenerator::GetFirstKeyAfterBassIndex(int key, int pitch)
{
    // The double modulo maps negative pitches into 0-11 as well. Example: key 7 and pitch 4 scan
    // keys 7 upward and return 16; kKeyCount means no such key lies in range.
    const int pitchClass = ((pitch % kSemitones) + kSemitones) % kSemitones;
    for (int candidate = key; candidate < kKeyCount; ++candidate)
        if (candidate % kSemitones == pitchClass)
            return candidate;
    return kKeyCount;
}

int KeyboardChordGenerator::GetIntervalIndex(unsigned id, EInterval interval)
{
    // The sum is not reduced, e.g. root 9 plus interval 10 gives 19; GetFirstKeyAfterBassIndex
    // reduces it to its pitch class.
    return interval + ChordExpert::GetToneNumber(ChordExpert::GetRoot(id));
}

} // namespace harmokit
