// The older chord database format of fixed six-string records, read under either language.

#include "chords/core/FretboardChordDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/LanguageSwitch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Chosen input = fuzz::ChooseForm(data, size, 2);
    fuzz::SwitchLanguage(input.form == 1);
    harmokit::FretboardChordDatabaseOldVersion database;
    database.LoadFromFile(fuzz::WriteScratchFile("database-old.dat", input.data, input.size));
    database.GetChordByName("Am");
    database.Sort();
    return 0;
}
