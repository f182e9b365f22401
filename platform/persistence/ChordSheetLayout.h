#pragma once
// ChordSheetLayout: lays a song's chords and verses out as the text of a chord sheet.
//
// Times are milliseconds, compared as signed values (as the document sorts them). Texts are
// UTF-8; columns count characters, not bytes.
// - A verse spans from its time to the next verse's time; the last verse spans as long as the
//   longest earlier verse (until after the last chord when there is no earlier span).
// - Each lyric line is written with a chord line above it holding the chords that fall within
//   its share of the verse, each at the column proportional to its time, with at least one
//   blank between names. A verse of several lines shares its span among them by length.
// - Chords before the first verse or after the last verse's span become chord lines of their
//   own, in time order, before respectively after the verses. Without verses every chord does.

#include <string>
#include <vector>

namespace persistence {

struct SheetChord {
    long long time;
    std::string name;
};

struct SheetVerse {
    long long time;
    std::string text;
};

class ChordSheetLayout {
public:
    // Chord lines made of chords only are wrapped before this many characters.
    static constexpr std::size_t ChordLineWidth = 60;

    // chords and verses sorted by time. The result ends each line with "\n".
    static std::string Build(const std::vector<SheetChord>& chords,
                             const std::vector<SheetVerse>& verses);
};

}
