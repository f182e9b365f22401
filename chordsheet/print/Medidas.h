#pragma once
// The arithmetic of page measures, shared by the print engine's files: values computed in
// floating point are handed to the surface cut toward zero, or rounded by adding 0.5 first.

namespace lyrabook::medidas {

inline int cortar(double valor) { return static_cast<int>(valor); }

inline int arredondar(double valor) { return static_cast<int>(valor + 0.5); }

// Pitch class 0-11 of any note number, negative ones too.
inline int classeDe(int nota) { return ((nota % 12) + 12) % 12; }

}
