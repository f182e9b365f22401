#pragma once
// How the core of the chord-sheet program shows a message box (OK button, no icon) and asks the
// program to end; the end takes effect when control returns to the message loop. The program's
// GUI layer installs itself as the destination at start-up. Without one, messages go to stderr
// and the end request is only remembered, which is what the tests look at.

#include <string>
#include <vector>

namespace lyrabook {

class DestinoAvisos {
public:
    virtual ~DestinoAvisos() = default;
    virtual void mostrarMensagem(const std::string& texto, const std::string& titulo) = 0;
    virtual void pedirEncerramento() = 0;
};

class Avisos {
public:
    Avisos() = delete;

    // Installs the destination (not owned) and returns the previous one.
    static DestinoAvisos* instalarDestino(DestinoAvisos* destino);
    static void mostrarMensagem(const std::string& texto, const std::string& titulo);
    static void pedirEncerramento();
    // True once any end request was made in this process.
    static bool isEncerramentoPedido();
};

// Records every message and end request while it is installed (tests).
class RegistroAvisos : public DestinoAvisos {
public:
    struct Mensagem {
        std::string texto;
        std::string titulo;
    };

    RegistroAvisos();
    ~RegistroAvisos() override;
    RegistroAvisos(const RegistroAvisos&) = delete;
    RegistroAvisos& operator=(const RegistroAvisos&) = delete;

    void mostrarMensagem(const std::string& texto, const std::string& titulo) override;
    void pedirEncerramento() override;

    const std::vector<Mensagem>& getMensagens() const;
    int getPedidosEncerramento() const;

private:
    DestinoAvisos* anterior;
    std::vector<Mensagem> mensagens;
    int pedidosEncerramento = 0;
};

}
