// The name under which the language's chord database keeps a chord.

#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"

namespace harmokit {

std::string ChordExpert::GetChordNameFromDatabase(unsigned id)
{
    if (id == 0)
        return ""; // no chord, whatever an entry may have stored
    FretboardChordDatabase* database = GetFretboardChordDatabase();
    if (database == nullptr)
        return "";
    ChordClass* chord = database->GetChordById(id);
    return chord == nullptr ? "" : chord->GetName();
}

} // namespace harmokit
