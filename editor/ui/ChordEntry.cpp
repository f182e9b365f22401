/*
 * Turns a typed chord name into a document chord element. FindChord checks the name with
 * harmokit's ChordExpert and looks it up in the fretboard database. StoredName upper-cases the
 * first character of the entry's name. CreateElement builds the name, timestamp and id children
 * from the entry it found.
 */
#include "editor/ui/ChordEntry.h"

#include <wx/wxcrt.h>

#include "chords/core/ChordDatabase.h"
#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"
#include "document/ChordQv7Element.h"
#include "document/IdQv7Element.h"
#include "document/NameQv7Element.h"
#include "document/TimestampQv7Element.h"
#include "editor/ui/PixelTime.h"

const harmokit::ChordClass* ChordEntry::FindChord(const wxString& typed) {
    // harmokit takes UTF-8 bytes, so the wx string is converted before any check.
    const std::string name(typed.utf8_str());
    harmokit::ChordExpert& expert = harmokit::ChordExpert::Instance();
    if (!expert.IsValidChordName(name)) return nullptr;
    const harmokit::FretboardChordDatabase* database = expert.GetFretboardChordDatabase();
    if (database == nullptr) return nullptr;
    return database->GetChordByName(name);
}

wxString ChordEntry::StoredName(const harmokit::ChordClass& chord) {
    wxString name = wxString::FromUTF8(chord.GetName());
    // Only the first character changes, so "am7" becomes "Am7"; the empty check keeps an empty
    // name from being indexed.
    if (!name.empty()) name[0] = wxToupper(name[0]);
    return name;
}

ChordQv7Element* ChordEntry::CreateElement(const wxString& typed, std::int64_t positionPx, float pixelsPerMs) {
    const harmokit::ChordClass* found = FindChord(typed);
    if (found == nullptr) return nullptr;
    auto* chord = new ChordQv7Element();
    auto* name = new NameQv7Element();
    name->SetName(StoredName(*found));
    chord->Add(name);
    auto* timestamp = new TimestampQv7Element();
    // The time comes from the pixel through the zoom the caller passes, so one pixel maps to
    // different times at different zooms.
    timestamp->SetTimestamp(static_cast<unsigned>(MsAtPixel(positionPx, pixelsPerMs)));
    chord->Add(timestamp);
    auto* id = new IdQv7Element();
    // The id is the database entry's, not anything typed, so different spellings of one chord
    // store the same id.
    id->SetId(static_cast<long long>(found->GetChordId()));
    chord->Add(id);
    return chord;
}
