#pragma once
// Note and interval names of the keyboard: the lookup of a note name (used to label keyboard
// diagrams) and the label tables, indexed by pitch class 0-11 (0 = C) or by semitones above the
// root 0-11.

#include <string>

namespace lyrabook {

// The first pitch class 0-11 whose sharp name (C C# D D# E F F# G G# A A# B) or flat name
// (C Db D Eb E F Gb G Ab A Bb B) equals the name exactly; sustenido := whether the sharp name
// matched, so true for a natural. A name in neither list gives 0 and leaves sustenido unchanged.
int getIndiceNota(const std::string& nome, bool& sustenido);

// Name of the pitch class n mod 12 with sharps or with flats; n must not be negative.
std::string getNomeNotaTeclado(int n, bool sustenido);

// Label of the distance n mod 12 above the root: "T", "b9", "9", "3m", "3M", "4", "b5", "5",
// "b13", "13", "7", "7M"; n must not be negative.
std::string getNomeIntervaloTeclado(int n);

}
