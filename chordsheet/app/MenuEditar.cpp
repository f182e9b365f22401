// The Edit menu of the main form: the clipboard, select all and whole-sheet transposition.

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/core/TransposicaoCifra.h"
#include "platform/vcl/forms/AreaTexto.h"

namespace lyrabook {

// The Edit menu's commands act on the main form's text area: clipboard and select-all go straight
// to it, while both transposition commands rewrite the whole sheet through transpor.
void FormPrincipal::aoCopiar(wxCommandEvent&) { memoTextoCifra->Copy(); }

void FormPrincipal::aoColar(wxCommandEvent&) { memoTextoCifra->Paste(); }

void FormPrincipal::aoRecortar(wxCommandEvent&) { memoTextoCifra->Cut(); }

void FormPrincipal::aoSelecionarTudo(wxCommandEvent&) { memoTextoCifra->SelectAll(); }

void FormPrincipal::aoTransporAcima(wxCommandEvent&) { transpor(TransporAcima); }

void FormPrincipal::aoTransporAbaixo(wxCommandEvent&) { transpor(TransporAbaixo); }

void FormPrincipal::transpor(DirecaoTransposicao direcao)
{
    memoTextoCifra->setTexto(transporCifra(getTexto(), direcao));
    // The file is flagged as changed after every transposition, even one that leaves the text as
    // it was.
    arquivo.marcarModificado();
}

}
