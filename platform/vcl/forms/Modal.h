#pragma once
// Every modal form of the chord-sheet program is shown through one hook, so that tests answer
// a form (pick an entry, press a button) instead of waiting for a click. Without a hook the
// form is shown with ShowModal.

#include <functional>

class wxDialog;

namespace lyrabook {

// Gets the form ready to show (texts set, controls filled) and returns its modal result,
// usually wxID_OK or wxID_CANCEL.
using GanchoModal = std::function<int(wxDialog& formulario)>;

int mostrarModal(wxDialog& formulario);
// Installs the hook (an empty one restores ShowModal) and returns the previous one.
GanchoModal instalarGanchoModal(GanchoModal gancho);
bool isGanchoModalInstalado();

}
