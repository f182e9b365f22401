#pragma once
// Writes guitar chord base files (the record layout is described in
// chordsheet/core/BaseAcordesViolao.h). Used by the generator of the shipped base and by the
// tests; the program itself only reads such files.

#include <array>
#include <string>
#include <vector>

namespace lyrabook {

struct RegistroBaseAcordes {
    std::string nome;           // UTF-8; written as Windows-1252, at most 30 bytes
    std::array<int, 6> casas;   // -1 not played, 0 open, 1-15 a fret; string 0 lowest
    std::array<int, 6> dedos;   // 0 none, 1-4 the fingers; ignored for a string not played
};

// The record's bytes; false (bytes untouched) when the name does not fit in Windows-1252 or in
// 30 bytes, or a fret or finger is out of range.
bool codificarRegistro(const RegistroBaseAcordes& registro, std::string& bytes);
// Writes all records to a temporary file beside the path, then renames it over the path; false,
// with nothing left behind, when a record cannot be coded or the file cannot be written.
bool gravarBaseAcordes(const std::string& caminho, const std::vector<RegistroBaseAcordes>& registros);

}
