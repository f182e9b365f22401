#pragma once
// Reads one instrument from the instrument file, an XML file of this shape (the root element
// may have any name; only the elements below count, attributes are not looked at):
//   <instrumento>
//     <nome>...</nome> <descricao>...</descricao>
//     <numeroCordas>6</numeroCordas> <numeroCasas>12</numeroCasas>
//     <distancia>3</distancia> <som>25</som>
//     <afinacao> <frequencia>40</frequencia> ... one per string, lowest first </afinacao>
//   </instrumento>
// Instruments are numbered 0, 1, 2 ... in document order. Values carry over from one instrument
// to the next when an element is missing, and `afinacao` is entered only after a
// `numeroCordas` of at least 4.

#include <string>

#include "chordsheet/core/InstrumentoCordas.h"

namespace lyrabook {

class XMLInstrumentoParser {
public:
    static XMLInstrumentoParser* getInstancia();

    // A new instrument owned by the caller; its chord-base flag is false. Raises
    // FileNotFoundException when there is no file at caminho, XMLParseException for damaged
    // XML or a string count or tuning entry that is not a decimal integer, ErroConversao for
    // frets, span or sound that are not, and OutOfBoundsException when the file holds no
    // instrument of that index. The whole file is read first: an error anywhere wins.
    InstrumentoCordas* getInstrumento(const std::string& caminho, int indice);

private:
    XMLInstrumentoParser() = default;
};

}
