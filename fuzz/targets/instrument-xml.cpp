// The instrument file (XML) of the chord-sheet program: the first instruments it holds.

#include "chordsheet/core/DException.h"
#include "chordsheet/core/InstrumentoCordas.h"
#include "chordsheet/core/XMLInstrumentoParser.h"
#include "fuzz/FuzzSupport.h"

#include <memory>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    using namespace lyrabook;
    const std::string path = fuzz::WriteScratchFile("instruments.xml", data, size);
    // Reads the instruments at indices 0, 1 and 2 of one file. The first DException or
    // ErroConversao ends the run without trying the later indices.
    for (int index = 0; index < 3; ++index) {
        try {
            // The unique_ptr deletes each instrument at the end of its iteration.
            std::unique_ptr<InstrumentoCordas> instrument(XMLInstrumentoParser::getInstancia()->getInstrumento(path, index));
        } catch (const DException&) {
            return 0;
        } catch (const ErroConversao&) {
            return 0;
        }
    }
    return 0;
}
