/*
 * Forwards each request to the manager that serves it: texts go through the core's text source,
 * pictures and the language choice through the language manager, sheet files through the
 * persistence manager and the current instrument through the instrument manager. Fachada keeps no
 * state of its own, so its operations need no order among themselves.
 */
#include "chordsheet/app/Fachada.h"

#include "chordsheet/core/GerenciadorIdiomas.h"
#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/core/GerenciadorPersistencia.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

Fachada* Fachada::getInstancia()
{
    // Created on the first call and never deleted, so the returned pointer stays valid to the end
    // of the program.
    static Fachada* instancia = new Fachada();
    return instancia;
}

void Fachada::selecionarIdiomaPadrao() { GerenciadorIdiomas::getInstancia()->selecionarIdioma("English"); }

std::string Fachada::getTexto(const std::string& secao, const std::string& chave) const
{
    return Textos::getTexto(secao, chave);
}

std::unique_ptr<ImagemRGB> Fachada::getImagem(const std::string& secao, const std::string& chave) const
{
    return GerenciadorIdiomas::getInstancia()->getImagem(secao, chave);
}

void Fachada::salvarTexto(const std::string& caminho, const std::string& texto) const
{
    GerenciadorPersistencia::getInstancia()->salvar(caminho, texto);
}

std::string Fachada::carregarTexto(const std::string& caminho) const
{
    return GerenciadorPersistencia::getInstancia()->carregar(caminho);
}

InstrumentoCordas* Fachada::getInstrumentoAtual() const
{
    return GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual();
}

std::string textoIdioma(const char* secao, const char* chave)
{
    return Fachada::getInstancia()->getTexto(secao, chave);
}

}
