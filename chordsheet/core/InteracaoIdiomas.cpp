/*
 * Default interaction for the language manager: messages and the end request pass to Avisos, and
 * the chooser reports a cancel without showing anything.
 */
#include "chordsheet/core/InteracaoIdiomas.h"

#include "platform/vcl/Avisos.h"

namespace lyrabook {

void InteracaoIdiomasPadrao::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    Avisos::mostrarMensagem(texto, titulo);
}

// No window to show: the chooser is cancelled.
bool InteracaoIdiomasPadrao::mostrarModal(ListaIdiomas&) { return false; }

void InteracaoIdiomasPadrao::encerrarAplicacao() { Avisos::pedirEncerramento(); }

bool InteracaoIdiomasPadrao::isAplicacaoEncerrando() const { return Avisos::isEncerramentoPedido(); }

}
