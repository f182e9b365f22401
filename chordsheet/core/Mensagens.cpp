/*
 * Routes every core message through one installed mostrador and falls back to standard error;
 * RegistroMensagens swaps itself in for its lifetime and restores the one it replaced.
 */
#include "chordsheet/core/Mensagens.h"

#include <iostream>

namespace lyrabook {

namespace {

// The one mostrador for the whole program; null sends messages to standard error.
MostradorMensagens* mostradorAtual = nullptr;

}

MostradorMensagens* Mensagens::instalarMostrador(MostradorMensagens* mostrador)
{
    MostradorMensagens* anterior = mostradorAtual;
    mostradorAtual = mostrador;
    return anterior;
}

void Mensagens::mostrar(const std::string& texto, const std::string& titulo)
{
    if (mostradorAtual != nullptr)
        mostradorAtual->mostrarMensagem(texto, titulo);
    else
        std::cerr << titulo << ": " << texto << '\n';
}

// Since the destructor restores the saved pointer, recorders must end in reverse order of
// creation, or a destroyed one stays installed.
RegistroMensagens::RegistroMensagens() : anterior(Mensagens::instalarMostrador(this)) {}

RegistroMensagens::~RegistroMensagens() { Mensagens::instalarMostrador(anterior); }

void RegistroMensagens::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    mensagens.push_back({texto, titulo});
}

const std::vector<RegistroMensagens::Mensagem>& RegistroMensagens::getMensagens() const
{
    return mensagens;
}

}
