#pragma once
// The chord-sheet program's 32-bit chord code (not the chord id of the chord engine):
//   bits 27-31  root index 0-16 into the note names C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B;
//   bits 5-26   interval number n (0-21) above the root at bit 26 - n; numbers 0, 1, 14, 17, 20
//               and 21 are stored as their twins 11, 12, 3, 6, 9 and 10;
//   bits 0-4    bass index + 1, or 0 when the chord has no separate bass.
// Interval number: semitones - 1 below the octave, semitones - 2 above it.

#include <cstdint>

namespace lyrabook {

using CodigoAcorde = std::uint32_t;

// Direction of a transposition: 0 up, 1 down.
using DirecaoTransposicao = std::uint8_t;
constexpr DirecaoTransposicao TransporAcima = 0;
constexpr DirecaoTransposicao TransporAbaixo = 1;

}
