#pragma once
// The paper of the system's locale: the default paper of documents and printers, the one the
// toolkit's print-to-file printer takes.

namespace lyrabook {

struct PapelPadrao {
    int larguraMilimetros = 210;
    int alturaMilimetros = 297;
};

// The locale's paper (LC_PAPER: A4, Letter...); A4 when the locale names none.
PapelPadrao papelPadraoSistema();

}
