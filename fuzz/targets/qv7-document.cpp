// Chord documents (".qv7") as their bytes stand: read into the document tree, then used as the
// plug-in uses them and written out as the chord sheet for printing (ChordDocumentUse.h).

#include "fuzz/FuzzSupport.h"
#include "fuzz/targets/ChordDocumentUse.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    fuzz::UseChordDocument(fuzz::WriteScratchFile("song.qv7", data, size), size);
    return 0;
}
