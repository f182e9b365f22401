/*
 * Sends every modal form through one hook kept in a function-local static: mostrarModal returns
 * the hook's result when a hook is installed, and ShowModal's result otherwise.
 */
#include "platform/vcl/forms/Modal.h"

#include <wx/dialog.h>

namespace lyrabook {

namespace {

GanchoModal& ganchoAtual()
{
    static GanchoModal gancho;
    return gancho;
}

}

int mostrarModal(wxDialog& formulario)
{
    if (ganchoAtual())
        return ganchoAtual()(formulario);
    return formulario.ShowModal();
}

bool isGanchoModalInstalado() { return static_cast<bool>(ganchoAtual()); }

GanchoModal instalarGanchoModal(GanchoModal gancho)
{
    GanchoModal anterior = std::move(ganchoAtual());
    ganchoAtual() = std::move(gancho);
    return anterior;
}

}
