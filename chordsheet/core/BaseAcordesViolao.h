#pragma once
// The guitar chord base read from its file: a sequence of records, no header, up to the end
// of the file. One record (n = name length):
//   offset 0      2 bytes, not interpreted
//          2      n, unsigned byte, at most 30
//          3      the chord name, n bytes of Windows-1252 text (UTF-8 also accepted)
//          3 + n  1 byte, not used
//          4 + n  frets, 4 bits per string: byte k holds string 2k low, string 2k + 1 high
//          7 + n  fingers, 3 bits per string: byte k holds string 2k in bits 0-2, string
//                 2k + 1 in bits 3-5; 0 none, 1-4 the fingers, 6 string not played
// String 0 is the lowest-sounding one. Each record is one position of the chord it names.

#include <cstdint>
#include <string>

#include "chordsheet/core/BaseAcordes.h"

namespace lyrabook {

class BaseAcordesViolao : public BaseAcordes {
public:
    static constexpr int TamanhoMaximoNome = 30;
    static constexpr int NumeroCordas = 6;

    // A missing file raises FileNotFoundException. A file that cannot be opened shows the
    // "cannot open" message and leaves the base empty. A damaged
    // file (a record cut short, or a name longer than 30 bytes) shows the same message, keeps
    // the whole records before the damage and reads no further. Sorts the base at the end.
    void carregarBase(const std::string& caminho) override;
};

}
