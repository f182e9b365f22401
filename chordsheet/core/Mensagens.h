#pragma once
// Where the core of the chord-sheet program shows a message box (OK button, no icon). The core
// has no GUI: the program installs its dialog at start-up and tests install a recorder. Without
// a mostrador the text goes to the standard error stream, so nothing ever blocks.

#include <string>
#include <vector>

namespace lyrabook {

class MostradorMensagens {
public:
    virtual ~MostradorMensagens() = default;
    virtual void mostrarMensagem(const std::string& texto, const std::string& titulo) = 0;
};

class Mensagens {
public:
    Mensagens() = delete;

    // Installs the mostrador (not owned; it must outlive its use) and returns the previous one.
    static MostradorMensagens* instalarMostrador(MostradorMensagens* mostrador);
    static void mostrar(const std::string& texto, const std::string& titulo);
};

// Installs itself for its lifetime and records every message instead of showing it.
class RegistroMensagens : public MostradorMensagens {
public:
    struct Mensagem {
        std::string texto;
        std::string titulo;
    };

    RegistroMensagens();
    ~RegistroMensagens() override;
    RegistroMensagens(const RegistroMensagens&) = delete;
    RegistroMensagens& operator=(const RegistroMensagens&) = delete;

    void mostrarMensagem(const std::string& texto, const std::string& titulo) override;
    const std::vector<Mensagem>& getMensagens() const;

private:
    MostradorMensagens* anterior;
    std::vector<Mensagem> mensagens;
};

}
