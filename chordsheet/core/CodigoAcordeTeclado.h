#pragma once
// The keyboard side's chord type (not CodigoAcorde, and not the chord engine's chord id):
//   bits 16-20  root index 0-16 into the note names C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B;
//   bits 5-15   interval flags: flag k (0-10), at bit 15 - k, says that the note k + 1
//               semitones above the root (within the octave) belongs to the chord;
//   bits 0-4    bass index + 1, or 0 when the chord has no separate bass;
//   bits 21-31  zero.
// C is 4608 (flags 3 and 6: major third and fifth), C7 4672, C/E 4615.

#include <cstdint>

namespace lyrabook {

using CodigoAcordeTeclado = std::uint32_t;

// Interval flags by name; the number is the flag, semitones above the root minus one.
enum IntervaloTeclado : int {
    NonaMenor = 0,
    Nona = 1,
    TercaMenor = 2,
    TercaMaior = 3,
    Quarta = 4,
    QuintaDiminuta = 5,
    Quinta = 6,
    QuintaAumentada = 7,
    Sexta = 8,
    SetimaMenor = 9,
    SetimaMaior = 10,
};

}
