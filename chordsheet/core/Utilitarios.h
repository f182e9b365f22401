#pragma once
// The chord-sheet program's utility functions.

#include <string>

namespace lyrabook {

// Folder (ending in '/') of the loaded module with that file name. Windows names map as
// everywhere in the system ("Name.dll" -> libname.so, "Name.exe" -> name, lower case, blanks
// to hyphens). When no such module is loaded, the folder of the running program.
std::string getCaminhoModulo(const std::string& nomeModulo);
std::string intParaString(int n);

// True when every token of the line (cut at blanks, '[', ']', line feeds, carriage returns
// and tabs) holds a marker word ("tom", "intro", "2x", ... within its first 16 characters),
// holds no letter, or is a chord name the chord-name expert reads in the current language.
// A line without tokens is a chord line. Never raises.
bool isLinhaAcordes(const std::string& linha);
// The root part of a chord text: its first two characters when the second is '#' or 'b',
// else the first; empty for an empty text.
std::string getRaizTexto(const std::string& acorde);

}
