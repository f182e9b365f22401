// The chord database of the language, kept by the chord expert.

#include "chords/core/ChordExpert.h"

#include "chords/core/FretboardChordDatabase.h"
#include "language/Lexicant.h"
#include "platform/util/Util.h"
#include "platform/win/MessageBox.h"

namespace harmokit {

// The file name is chosen by IsBrazilianLanguage and appended to what Util::GetModulePath returns
// for harmokit.dll, so each language reads its own database file.
std::string ChordExpert::GetChordDatabaseFilePath()
{
    const char* fileName = IsBrazilianLanguage() ? "Velorin Database - Brazilian.dat"
                                                 : "Velorin Database - International.dat";
    return Util::GetModulePath("harmokit.dll") + fileName;
}

void ChordExpert::LoadChordDatabase()
{
    const std::string path = GetChordDatabaseFilePath();
    // A fresh database replaces any earlier one before loading, so a second call never keeps
    // entries from another file.
    m_chordDatabase = std::make_unique<FretboardChordDatabase>();
    if (m_chordDatabase->LoadFromFile(path) == EC_SUCCESS)
        return;
    const Lexicant* texts = Lexicant::GetInstance();
    win::ShowMessageBox(texts->GetText("ErrorCode", "FileNotFoundError") + ": " + path,
                        texts->GetText("Velorin", "Title"), win::MB_OK);
    // Dropping the failed database leaves the pointer empty, so the next GetFretboardChordDatabase
    // call tries the file again and shows the message again.
    m_chordDatabase.reset();
}

FretboardChordDatabase* ChordExpert::GetFretboardChordDatabase()
{
    if (!m_chordDatabase)
        LoadChordDatabase();
    return m_chordDatabase.get();
}

std::vector<std::string>& ChordExpert::GetChordDatabaseNamesList()
{
    FretboardChordDatabase* database = GetFretboardChordDatabase();
    if (database == nullptr)
    {
        // The list goes out as a mutable reference, so it is emptied at every call to hide what an
        // earlier caller wrote into it.
        m_noChordNames.clear(); // a caller may have filled the list it was handed
        return m_noChordNames;
    }
    return database->GetChordNames();
}

} // namespace harmokit
