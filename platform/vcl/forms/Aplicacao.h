#pragma once
// The application object of the class library: the core's notices (Avisos) become message
// boxes of the platform (through the message-box hook of platform/win), and an end request
// ends the wx main loop, or, when it comes before the loop runs, keeps the loop from running.

#include <string>

#include "platform/vcl/Avisos.h"

namespace lyrabook {

class DestinoAvisosForms : public DestinoAvisos {
public:
    DestinoAvisosForms();
    ~DestinoAvisosForms() override;
    DestinoAvisosForms(const DestinoAvisosForms&) = delete;
    DestinoAvisosForms& operator=(const DestinoAvisosForms&) = delete;

    void mostrarMensagem(const std::string& texto, const std::string& titulo) override;
    void pedirEncerramento() override;

private:
    DestinoAvisos* anterior;
};

}
