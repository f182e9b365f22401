#pragma once
// Text encodings of the chord-sheet program. Its texts are UTF-8; a user's file that is not
// valid UTF-8 is taken as Windows-1252 (what such files were written in) and converted, and
// one that begins with a UTF-16 byte-order mark (some editors' "Unicode") as UTF-16.

#include <cstddef>
#include <string>

namespace lyrabook {

// True when the bytes are well-formed UTF-8 (no overlong forms, no surrogates, <= U+10FFFF).
bool isUtf8Valido(const std::string& bytes);
// Every byte as its Windows-1252 character, in UTF-8. The five bytes that Windows-1252 leaves
// undefined become the control characters of the same value, so nothing is lost.
std::string windows1252ParaUtf8(const std::string& bytes);
// UTF-16 text (its byte-order mark already taken off) in UTF-8. A surrogate without its pair
// and an odd last byte become U+FFFD, the replacement character.
std::string utf16ParaUtf8(const std::string& bytes, bool bigEndian);
// The text itself when it is valid UTF-8, otherwise its Windows-1252 reading.
std::string paraUtf8(const std::string& bytes);
// Bytes of the character that starts at posicao (1 for a stray continuation byte; never past
// the end of the text).
std::size_t comprimentoCaractere(const std::string& texto, std::size_t posicao);
// How many characters the text holds (a stray continuation byte counts as one).
std::size_t contarCaracteres(const std::string& texto);
// The first quantidade characters of the text, never cutting inside one.
std::string primeirosCaracteres(const std::string& texto, std::size_t quantidade);

}
