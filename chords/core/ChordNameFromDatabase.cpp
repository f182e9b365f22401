// The name under which the language's chord database keeps a chord.

#include "chords/core/ChordExpert.h"
#include "chords/core/FretboardChordDatabase.h"

namespace harmokit {

std::string ChordExpert::GetChordNameFromDatabase(unsigned id)
{
    // The database is asked for first, whatever the id: a missing file is reported at
    // every attempt, also when the caller has no chord to look up.
    FretboardChordDatabase* database = GetFretboardChordDatabase();
    if (database == nullptr || id == 0)
        return ""; // id 0 is no chord, whatever an entry may have stored
    ChordClass* chord = database->GetChordById(id);
    return chord == nullptr ? "" : chord->GetName();
}

} // namespace harmokit
