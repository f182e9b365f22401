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

// The tokens of a sheet line from byte inicio on, cut at blanks, '[', ']', line feeds,
// carriage returns and tabs. A non-breaking space is a blank too: sheets pasted from web pages
// are full of them.
std::vector<Trecho> localizarTokens(const std::string& linha, std::size_t inicio = 0);

// How a sheet line reads. A tuning line names the notes of the strings ("Afinação: D A D G B
// E"): they are no chords, so the line is neither transposed nor drawn.
enum TipoLinha { LinhaLetra, LinhaAcordes, LinhaAfinacao };

struct LeituraLinha {
    TipoLinha tipo;
    // Byte where the chords begin: after the colon of a label, which is no chord; else 0.
    std::size_t inicioAcordes;
};

// A line whose text before its first ':' is a label and whose text after it holds only
// chords and markers is a chord line (the label stays as written), or a tuning line when a
// word of the label is "Afinação" or "Tuning" (accents and case aside; "Eb tuning" too). A
// label has at most five words and 32 characters. One word is a label ("Solo:", "Tom:");
// several ("Verso 1", "1ª parte", "Intro (violão)") must not begin with a chord name and need
// at least one chord name, "N.C." or repeat mark after the colon. A section named in brackets
// at the line's start ("[Solo] Em  C  G  D") is such a label too, always with that need. Any
// other line is a chord line when every token is a marker, holds no letter, or is a chord name
// the chord-name expert reads in the current language. Markers are the tokens holding a marker
// word ("tom", "intro", "2x", ... within their first 16 characters), "N.C." and the repeat
// marks "x2", "(x2)" (any count), "bis" and "(bis)", case aside. A line without tokens is a
// chord line. Never raises.
LeituraLinha lerLinha(const std::string& linha);
bool isLinhaAcordes(const std::string& linha);
// The root part of a chord text: its first two characters when the second is '#' or 'b',
// else the first; empty for an empty text.
std::string getRaizTexto(const std::string& acorde);

}
