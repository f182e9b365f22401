#pragma once
// What the language manager needs from the program's user interface: message boxes with an OK
// button, the modal language chooser's window, and the request to end the application. The
// forms layer installs its own; without one, messages and the end request go through the core's
// Avisos (the program's message boxes once its GUI layer is installed there) and the chooser,
// having no window, is cancelled at once.

#include <string>

namespace lyrabook {

class ListaIdiomas;

class InteracaoIdiomas {
public:
    virtual ~InteracaoIdiomas() = default;
    virtual void mostrarMensagem(const std::string& texto, const std::string& titulo) = 0;
    // Shows the chooser modally; true when it closed with OK. The window reads the names and
    // the selection from the list and writes the user's selection back into it.
    virtual bool mostrarModal(ListaIdiomas& lista) = 0;
    // Asks the application to end once start-up is over.
    virtual void encerrarAplicacao() = 0;
    virtual bool isAplicacaoEncerrando() const = 0;
};

class InteracaoIdiomasPadrao : public InteracaoIdiomas {
public:
    void mostrarMensagem(const std::string& texto, const std::string& titulo) override;
    bool mostrarModal(ListaIdiomas& lista) override;
    void encerrarAplicacao() override;
    bool isAplicacaoEncerrando() const override;
};

}
