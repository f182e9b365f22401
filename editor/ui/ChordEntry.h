#pragma once
// What the chord dialog accepts: a chord name that harmokit reads and that leads to an entry of
// the language's chord database (by its exact name, its canonical spelling or its chord id).
// The chord stored is the entry's: its id and its spelling, first character upper-cased.

#include <cstdint>

#include <wx/string.h>

class ChordQv7Element;
namespace harmokit {
class ChordClass;
}

class ChordEntry {
public:
    // The database entry of the name; null when harmokit refuses the name, no database can be
    // loaded, or no entry matches.
    static const harmokit::ChordClass* FindChord(const wxString& typed);
    // The entry's name as the document keeps it.
    static wxString StoredName(const harmokit::ChordClass& chord);
    // A new chord (children: name, timestamp, id) at the pixel's time; null when the name is
    // refused. The caller owns it.
    static ChordQv7Element* CreateElement(const wxString& typed, std::int64_t positionPx, float pixelsPerMs);
};
