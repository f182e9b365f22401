#pragma once

// Helpers of the chord-name tests: building expected chord ids and switching the language
// that steers parsing and naming.

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <initializer_list>
#include <string>

#include <unistd.h>

#include "chords/core/ChordExpert.h"
#include "language/Lexicant.h"

namespace harmokit::testing {

inline ChordExpert& Expert()
{
    return ChordExpert::Instance();
}

// A chord id from its root, its intervals and its bass, built bit by bit without the
// expert's setters, so the tests do not check the code with itself.
inline unsigned MakeChord(ETone root, std::initializer_list<int> intervals, ETone bass = TONE_NONE)
{
    unsigned id = static_cast<unsigned>(root) << 27 | static_cast<unsigned>(bass);
    for (int interval : intervals)
        id |= 1u << (27 - interval);
    return id;
}

enum class Language
{
    International,
    Brazilian
};

inline const char* LanguageLabel(Language language)
{
    return language == Language::Brazilian ? "Brazilian" : "International";
}

// Loads a small language file that names the language, as the shipped files do.
inline void SwitchLanguage(Language language)
{
    const std::string name = language == Language::Brazilian ? "Portugu\xC3\xAAs (Brasil)" : "English";
    const std::filesystem::path path = std::filesystem::temp_directory_path() /
        ("harmokit-names-" + std::to_string(getpid()) + "-" + LanguageLabel(language) + ".idm");
    {
        std::ofstream file(path, std::ios::binary | std::ios::trunc);
        file << "[EspecificacaoIdioma]\nnomeIdioma=" << name << "\n";
    }
    Lexicant::GetInstance()->LoadLanguageFile(path.string());
    std::error_code ignored;
    std::filesystem::remove(path, ignored);
}

} // namespace harmokit::testing
