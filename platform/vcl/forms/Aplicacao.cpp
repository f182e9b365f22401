#include "platform/vcl/forms/Aplicacao.h"

#include <wx/app.h>

#include "platform/win/MessageBox.h"

namespace lyrabook {

DestinoAvisosForms::DestinoAvisosForms() : anterior(Avisos::instalarDestino(this)) {}

DestinoAvisosForms::~DestinoAvisosForms() { Avisos::instalarDestino(anterior); }

void DestinoAvisosForms::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    win::ShowMessageBox(texto, titulo, win::MB_OK);
}

void DestinoAvisosForms::pedirEncerramento()
{
    // Before the loop runs the request is only remembered (Avisos::isEncerramentoPedido),
    // which the program checks before it enters the loop.
    if (wxTheApp != nullptr && wxTheApp->IsMainLoopRunning())
        wxTheApp->ExitMainLoop();
}

}
