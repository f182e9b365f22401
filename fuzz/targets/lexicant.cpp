// The language file "Language.idm" as Lexicant loads it.

#include "fuzz/FuzzSupport.h"
#include "language/Lexicant.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    Lexicant& table = *Lexicant::GetInstance();
    // The load first clears the shared table, so the look-ups below see only this input's entries.
    table.LoadLanguageFile(fuzz::WriteScratchFile("Language.idm", data, size));
    table.GetText("Velorin", "Title");
    table.GetText("EspecificacaoIdioma", "nomeIdioma");
    table.GetText("0", "0");
    return 0;
}
