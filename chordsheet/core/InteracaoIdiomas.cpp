#include "chordsheet/core/InteracaoIdiomas.h"

#include <iostream>

namespace lyrabook {

void InteracaoIdiomasPadrao::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    std::cerr << titulo << ": " << texto << '\n';
}

// No window to show: the chooser is cancelled.
bool InteracaoIdiomasPadrao::mostrarModal(ListaIdiomas&) { return false; }

}
