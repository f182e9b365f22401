/*
 * Routes messages and end requests to one process-wide destination, falling back to stderr when
 * none is installed. RegistroAvisos installs itself for its lifetime and puts back the destination
 * it replaced, so several registries nest correctly only when destroyed in the reverse order of
 * their creation.
 */
#include "platform/vcl/Avisos.h"

#include <iostream>

namespace lyrabook {

namespace {

// Not owned: whoever installs a destination keeps it alive until it is replaced.
DestinoAvisos* destinoAtual = nullptr;
bool encerramentoPedido = false;

}

DestinoAvisos* Avisos::instalarDestino(DestinoAvisos* destino)
{
    DestinoAvisos* anterior = destinoAtual;
    destinoAtual = destino;
    return anterior;
}

void Avisos::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    if (destinoAtual != nullptr)
        destinoAtual->mostrarMensagem(texto, titulo);
    else
        std::cerr << (titulo.empty() ? std::string() : titulo + ": ") << texto << '\n';
}

void Avisos::pedirEncerramento()
{
    // Set even when a destination exists, and nothing here ever clears it.
    encerramentoPedido = true;
    if (destinoAtual != nullptr)
        destinoAtual->pedirEncerramento();
}

bool Avisos::isEncerramentoPedido() { return encerramentoPedido; }

RegistroAvisos::RegistroAvisos() : anterior(Avisos::instalarDestino(this)) {}

RegistroAvisos::~RegistroAvisos() { Avisos::instalarDestino(anterior); }

void RegistroAvisos::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    mensagens.push_back({texto, titulo});
}

void RegistroAvisos::pedirEncerramento() { ++pedidosEncerramento; }

const std::vector<RegistroAvisos::Mensagem>& RegistroAvisos::getMensagens() const
{
    return mensagens;
}

int RegistroAvisos::getPedidosEncerramento() const { return pedidosEncerramento; }

}
