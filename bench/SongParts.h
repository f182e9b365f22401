#pragma once

// What every corpus song shares: the MIDI time base and channels, and the lead melody.

#include <cstdint>
#include <random>
#include <vector>

#include "bench/MidiFile.h"

namespace bench {

constexpr int kTicksPerBeat = 480;
constexpr int kDrumChannel = 9;
constexpr int kMelodyChannel = 5;

// A sung-like lead line over the chord: chord tones on the strong beats, steps and neighbour
// notes (often outside the chord) between them, some rests; it keeps near its previous note.
void PlayMelody(MidiFile& midi, int root, int type, std::int64_t start, std::int64_t length, int& previous,
                std::mt19937& random);

// Puts a chord's notes (lowest first) into a random inversion: its lowest notes go up an
// octave, one at a time.
void InvertAtRandom(std::vector<int>& notes, std::mt19937& random);

}  // namespace bench
