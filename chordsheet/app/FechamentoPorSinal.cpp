/*
 * Turns an ending signal into a close of the main form: the signal callback only records the
 * request and wakes the loop, and the idle handler closes the form once start-up has been released
 * and no nested loop is running.
 */
#include "chordsheet/app/FechamentoPorSinal.h"

#include <wx/app.h>
#include <wx/frame.h>

namespace lyrabook {

FechamentoPorSinal::FechamentoPorSinal(wxFrame& principal)
    : principal(&principal), sinais([this] { aoSinal(); })
{
    principal.Bind(wxEVT_IDLE, &FechamentoPorSinal::aoOcioso, this);
}

FechamentoPorSinal::~FechamentoPorSinal()
{
    if (principal)
        principal->Unbind(wxEVT_IDLE, &FechamentoPorSinal::aoOcioso, this);
}

void FechamentoPorSinal::liberar()
{
    liberado = true;
    if (fechamentoPedido)
        wxTheApp->WakeUpIdle();
}

void FechamentoPorSinal::aoSinal()
{
    if (!principal) {
        wxTheApp->ExitMainLoop();
        return;
    }
    fechamentoPedido = true;
    // The signal came through a pipe: nothing else may wake the loop for an idle time.
    wxTheApp->WakeUpIdle();
}

void FechamentoPorSinal::aoOcioso(wxIdleEvent& evento)
{
    evento.Skip();
    if (!fechamentoPedido || !liberado || !win::InOutermostLoop())
        return;
    fechamentoPedido = false;
    // When the close is refused (the question's Cancel), signal handling goes on, so a later
    // signal asks again.
    if (!principal->Close())
        win::EndingSignals::GoingOn();
}

}
