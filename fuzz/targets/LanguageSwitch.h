#pragma once
// Chooses the language whose name steers harmokit (international or Brazilian) by loading a
// small language file that names it.

#include "fuzz/FuzzSupport.h"
#include "language/Lexicant.h"

namespace fuzz {

inline void SwitchLanguage(bool brazilian)
{
    static bool loaded = false;
    static bool current = false;
    if (loaded && current == brazilian)
        return;
    const std::string file = std::string("[EspecificacaoIdioma]\nnomeIdioma=") +
                             (brazilian ? "Portugu\xC3\xAAs (Brasil)" : "English") + "\n";
    Lexicant::GetInstance()->LoadLanguageFile(WriteScratchFile("language.idm", file));
    loaded = true;
    current = brazilian;
}

} // namespace fuzz
