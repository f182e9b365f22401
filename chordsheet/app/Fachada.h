#pragma once
// The one door through which the chord-sheet program's forms reach the managers behind them:
// language texts and pictures, sheet files and the current instrument. Stateless; each
// operation forwards to one manager. Printing adds its own operations (PontoImpressao.h).

#include <memory>
#include <string>

#include "platform/vcl/ImagemRGB.h"

namespace lyrabook {

class InstrumentoCordas;

class Fachada {
public:
    static Fachada* getInstancia();

    // Loads the language named "English", or lets the user choose when there is none; when no
    // language can be had, the application has been asked to end.
    void selecionarIdiomaPadrao();
    // The text of the current language (through the core's text source); empty when none.
    std::string getTexto(const std::string& secao, const std::string& chave) const;
    // Null when the language has no such picture; the caller owns it.
    std::unique_ptr<ImagemRGB> getImagem(const std::string& secao, const std::string& chave) const;

    void salvarTexto(const std::string& caminho, const std::string& texto) const;
    std::string carregarTexto(const std::string& caminho) const;

    InstrumentoCordas* getInstrumentoAtual() const;

private:
    Fachada() = default;
};

// The text of the current language for a section and key (a short name for the forms).
std::string textoIdioma(const char* secao, const char* chave);

}
