// The chord database file ("FCCDB|1.0;" and its records), read under either language.

#include "chords/core/FretboardChordDatabase.h"
#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/LanguageSwitch.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const fuzz::Chosen input = fuzz::ChooseForm(data, size, 2);
    fuzz::SwitchLanguage(input.form == 1);
    harmokit::FretboardChordDatabase database;
    database.LoadFromFile(fuzz::WriteScratchFile("database.dat", input.data, input.size));
    database.GetChordByName("C");
    database.GetChordById(0x80000000u | 31u);
    database.Sort();
    return 0;
}
