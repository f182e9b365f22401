#pragma once
// The program's string instruments: a built-in six-string guitar (index 0, the current
// instrument for the whole run) and a four-string cavaquinho (index 1). Indexes from 2 on name
// the instruments of the instrument file (index - 2), whose path is the language text
// ("parametros", "baseInstrumentos").

#include <memory>
#include <string>
#include <vector>

#include "chordsheet/core/InstrumentoCordas.h"

namespace lyrabook {

class GerenciadorInstrumentos {
public:
    // Created on the first call, with the texts of the language current at that moment.
    static GerenciadorInstrumentos* getInstancia();

    // Owned by the manager.
    InstrumentoCordas* getInstrumentoAtual() const;
    // A negative index does nothing; 0 and 1 choose a built-in instrument; from 2 on the
    // instrument is read from the file, and what the reader raises passes to the caller with
    // the current instrument unchanged. A file instrument with the guitar's neck uses the
    // guitar chord base.
    void selecionarInstrumento(int indice);

private:
    GerenciadorInstrumentos();

    InstrumentoCordas* instrumentoAtual = nullptr;
    std::string arquivoInstrumentos;
    std::vector<std::unique_ptr<InstrumentoCordas>> instrumentos;
    std::unique_ptr<InstrumentoCordas> instrumentoArquivo;
};

}
