#pragma once

// What the export command hands to the video generator: the chords and the lyric lines of the
// document with the times (ms from the start of the song) at which they start.

#include <vector>

#include <wx/string.h>

namespace harmokit {
class ChordClass;
}

// The chord is handed on to the chord event built from the item, which deletes it; the item
// itself never deletes it.
struct ChordVideoItem {
    int timestamp = 0;
    harmokit::ChordClass* chord = nullptr;
};

struct LyricVideoItem {
    int timestamp = 0;
    wxString text;
};

using ChordVideoItems = std::vector<ChordVideoItem>;
using LyricVideoItems = std::vector<LyricVideoItem>;
