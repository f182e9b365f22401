// The guitar chord base of the chord-sheet program (binary records of chord names and
// six-string positions).

#include "chordsheet/core/BaseAcordesViolao.h"
#include "chordsheet/core/DException.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    lyrabook::BaseAcordesViolao base;
    try {
        base.carregarBase(fuzz::WriteScratchFile("base.dat", data, size));
        base.ordenar();
    } catch (const lyrabook::DException&) {
    }
    return 0;
}
