/*
 * Helpers that every corpus song uses to write notes into a MidiFile. One generates a lead line
 * eighth by eighth over one chord and carries its last note to the next chord through previous;
 * the other puts a chord's notes into a random inversion.
 */
#include "bench/SongParts.h"

#include <algorithm>
#include <cstdlib>

#include "bench/Corpus.h"

namespace bench {

void PlayMelody(MidiFile& midi, int root, int type, std::int64_t start, std::int64_t length, int& previous,
                std::mt19937& random) {
    const auto& intervals = ChordTypes()[static_cast<std::size_t>(type)].intervals;
    // Searches 64..86 for the chord tone closest to around, taking the lower note on a tie. Every
    // type contains its root, so a tone is always found.
    auto nearestChordTone = [&](int around) {
        int best = around;
        int distance = 100;
        for (int note = 64; note <= 86; ++note) {
            const int interval = ((note - root) % 12 + 12) % 12;
            if (std::find(intervals.begin(), intervals.end(), interval) == intervals.end()) continue;
            if (std::abs(note - around) < distance) {
                distance = std::abs(note - around);
                best = note;
            }
        }
        return best;
    };
    std::uniform_int_distribution<int> step(-2, 2);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> velocity(80, 96);
    for (std::int64_t tick = 0; tick < length; tick += kTicksPerBeat / 2) {
        const bool strong = tick % (2 * kTicksPerBeat) == 0;
        const int roll = percent(random);
        if (!strong && roll < 35) continue;  // a rest or a held note
        int note = strong ? nearestChordTone(previous + step(random)) : std::clamp(previous + step(random), 62, 88);
        const std::int64_t duration = strong && percent(random) < 50 ? kTicksPerBeat : kTicksPerBeat / 2;
        // Notes stop 10 ticks early and are cut at the chord's end; a resulting length of zero or
        // less is dropped by Note.
        midi.Note(start + tick, std::min(duration, length - tick) - 10, kMelodyChannel, note, velocity(random));
        previous = note;
    }
}

void InvertAtRandom(std::vector<int>& notes, std::mt19937& random) {
    const int inversion = std::uniform_int_distribution<int>(0, static_cast<int>(notes.size()) - 1)(random);
    for (int i = 0; i < inversion; ++i) {
        // Each pass raises the lowest note an octave, so {60, 64, 67} with inversion 2 becomes
        // {67, 72, 76}.
        notes.push_back(notes.front() + 12);
        notes.erase(notes.begin());
    }
}

}  // namespace bench
