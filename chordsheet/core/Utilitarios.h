#pragma once
// The chord-sheet program's utility functions.

#include <cstddef>
#include <string>
#include <vector>

namespace lyrabook {

// Folder (ending in '/') of the loaded module with that file name. Windows names map as
// everywhere in the system ("Name.dll" -> libname.so, "Name.exe" -> name, lower case, blanks
// to hyphens). When no such module is loaded, the folder of the running program.
std::string getCaminhoModulo(const std::string& nomeModulo);
std::string intParaString(int n);

// A byte range of a text that holds one token.
struct Trecho {
    std::size_t inicio;
    std::size_t tamanho;
};

// The tokens of a sheet line, cut at blanks, '[', ']', line feeds, carriage returns and tabs.
// A non-breaking space is a blank too: sheets pasted from web pages are full of them.
std::vector<Trecho> localizarTokens(const std::string& linha);

// True when every token of the line is a marker, holds no letter, or is a chord name the
// chord-name expert reads in the current language; a first token that ends in ':' is a
// section label ("Final:", "Solo:") and is accepted too. Markers are the tokens holding a
// marker word ("tom", "intro", "2x", ... within their first 16 characters), "N.C." and the
// repeat marks "x2" and "(x2)" (any count), case aside. A line without tokens is a chord
// line. Never raises.
bool isLinhaAcordes(const std::string& linha);
// The root part of a chord text: its first two characters when the second is '#' or 'b',
// else the first; empty for an empty text.
std::string getRaizTexto(const std::string& acorde);

}
