#pragma once
// The chord-sheet program's chord-line rule, as this library needs it to write print files
// that the program reads correctly: a line is a chord line when each of its tokens is a
// marker word, holds no letter, or is a chord name the program's own parser reads, a short
// label before a colon aside ("Verso 1: Em C"); a tuning line ("Tuning: E A D G B E") is none.
//
// Both answers come from the program's own core (lyrabook-core), so the print file follows
// the program's rule exactly. The program's two suffix grammars (Brazilian and international)
// accept the same texts and differ only in what they mean, so acceptance does not depend on
// the language. Texts are UTF-8. Nothing here raises.

#include <string>

namespace persistence {

class ChordSheetChordLineRule {
public:
    ChordSheetChordLineRule() = delete;

    // True when the line is a chord line (a line without tokens is one).
    static bool IsChordLine(const std::string& line);
    // True when the program's chord parser reads the whole token as a chord name.
    static bool IsChordName(const std::string& token);
};

}
