#pragma once
// What the print system says of printing on this machine: whether it knows a printer at all,
// and the paper of the system's locale (the default paper of documents and printers).

namespace lyrabook {

struct PapelPadrao {
    int larguraMilimetros = 210;
    int alturaMilimetros = 297;
};

// The locale's paper (LC_PAPER: A4, Letter...); A4 when the locale names none.
PapelPadrao papelPadraoSistema();

// True when the print system (CUPS) has at least one printer; false without one or without a
// print server.
bool existeImpressoraSistema();

}
