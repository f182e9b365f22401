#pragma once
// SIGTERM and SIGINT (a logout, a shutdown, Ctrl+C) close the main form as its close box
// would: the save-changes question comes and a hand-off file goes. While a command is under way
// (a box, a dialog or a form waiting for an answer) the close waits until it is over, so that
// the form is never pulled away from under it. A second signal meanwhile ends the program at
// once; after the question's Cancel the next signal asks again. A signal during start-up closes
// the form once start-up is over.

#include <wx/frame.h>
#include <wx/weakref.h>

#include "platform/wxhooks/EndingSignals.h"

namespace lyrabook {

class FechamentoPorSinal {
public:
    explicit FechamentoPorSinal(wxFrame& principal);
    ~FechamentoPorSinal();
    FechamentoPorSinal(const FechamentoPorSinal&) = delete;
    FechamentoPorSinal& operator=(const FechamentoPorSinal&) = delete;

    // Start-up is over (the command line's sheet is open): the form may close from now on.
    void liberar();

private:
    void aoSinal();
    void aoOcioso(wxIdleEvent& evento);

    wxWeakRef<wxFrame> principal;
    bool fechamentoPedido = false;
    bool liberado = false;
    win::EndingSignals sinais;
};

}
