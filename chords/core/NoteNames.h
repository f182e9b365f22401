#pragma once

// Conversions between the engine's enumerations and their names. Texts are UTF-8; the
// names are ASCII, and matching a text against them folds ASCII letters only.
// A value without a name converts to the empty text; a text without a match to 31.

#include <string>

#include "chords/core/ChordTypes.h"

namespace harmokit {

// Each replaces the content of text by the name of the value and returns a copy of it.
std::string operator<<(std::string& text, ETone tone);
std::string operator<<(std::string& text, EInterval interval);
std::string operator<<(std::string& text, EChromaticInterval pitch);

// Each stores and returns the first value, in table order, whose name equals the text
// without regard to ASCII case; 31 when none does.
ETone operator<<(ETone& tone, std::string& text);
EInterval operator<<(EInterval& interval, std::string& text);
EChromaticInterval operator<<(EChromaticInterval& pitch, std::string& text);

// The sharp ("C#") or flat ("Db") name of note modulo 12; empty for a negative note.
std::string ConvertToSharpStr(int note);
std::string ConvertToFlatStr(int note);

} // namespace harmokit
