/*
 * Builds the language chooser and connects it to the language manager: mostrarModal fills the
 * dialog from a ListaIdiomas, runs it, and writes the chosen index back only on OK with an entry
 * selected; messages and the end request go to the application's notices.
 */
#include "chordsheet/app/FormListaIdiomas.h"

#include <wx/button.h>
#include <wx/frame.h>
#include <wx/listbox.h>
#include <wx/sizer.h>

#include "chordsheet/app/IdsControles.h"
#include "chordsheet/core/ListaIdiomas.h"
#include "platform/vcl/Avisos.h"
#include "platform/vcl/forms/Modal.h"

namespace lyrabook {

FormListaIdiomas::FormListaIdiomas()
    : wxDialog(nullptr, wxID_ANY, "Language", wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxCLOSE_BOX | wxFRAME_TOOL_WINDOW),
      listaIdiomas(new wxListBox(this, ID_LISTA_IDIOMAS))
{
    auto* ok = new wxButton(this, wxID_OK, "OK");
    auto* cancelar = new wxButton(this, wxID_CANCEL, "Cancel");
    ok->SetCursor(wxCursor(wxCURSOR_HAND));
    cancelar->SetCursor(wxCursor(wxCURSOR_HAND));
    ok->SetDefault();

    auto* botoes = new wxBoxSizer(wxHORIZONTAL);
    botoes->Add(ok, 1, wxRIGHT, 8);
    botoes->Add(cancelar, 1);
    auto* coluna = new wxBoxSizer(wxVERTICAL);
    coluna->Add(listaIdiomas, 1, wxEXPAND | wxALL, 8);
    coluna->Add(botoes, 0, wxEXPAND | wxLEFT | wxRIGHT | wxBOTTOM, 8);
    SetSizer(coluna);
    SetClientSize(236, 252);
    Layout();
    Centre(wxBOTH);

    // A double click ends the dialog as OK would, with the clicked entry already selected.
    listaIdiomas->Bind(wxEVT_LISTBOX_DCLICK, [this](wxCommandEvent&) { EndModal(wxID_OK); });
    // Focus goes to the list when the dialog opens, so the arrow keys move through the languages
    // at once; Skip keeps the default init handling.
    Bind(wxEVT_INIT_DIALOG, [this](wxInitDialogEvent& evento) {
        listaIdiomas->SetFocus();
        evento.Skip();
    });
}

int FormListaIdiomas::mostrarLista(const std::vector<std::string>& nomes, int selecionado)
{
    listaIdiomas->Clear();
    for (const std::string& nome : nomes)
        listaIdiomas->Append(wxString::FromUTF8(nome));
    // An index out of range, such as 5 for a list of 3, selects nothing instead of failing.
    if (selecionado >= 0 && static_cast<std::size_t>(selecionado) < nomes.size())
        listaIdiomas->SetSelection(selecionado);
    else
        listaIdiomas->SetSelection(wxNOT_FOUND);
    if (mostrarModal(*this) != wxID_OK)
        return -1;
    const int escolhido = listaIdiomas->GetSelection();
    // OK with nothing selected gives -1, the same as Cancel, so callers need not tell the two
    // apart.
    return escolhido == wxNOT_FOUND ? -1 : escolhido;
}

void InteracaoIdiomasForms::mostrarMensagem(const std::string& texto, const std::string& titulo)
{
    Avisos::mostrarMensagem(texto, titulo);
}

bool InteracaoIdiomasForms::mostrarModal(ListaIdiomas& lista)
{
    FormListaIdiomas formulario;
    const int escolhido = formulario.mostrarLista(lista.getNomes(), lista.getIndiceSelecionado());
    // On -1 the list's current selection is left as it was.
    if (escolhido < 0)
        return false;
    lista.selecionar(escolhido);
    return true;
}

void InteracaoIdiomasForms::encerrarAplicacao() { Avisos::pedirEncerramento(); }

bool InteracaoIdiomasForms::isAplicacaoEncerrando() const { return Avisos::isEncerramentoPedido(); }

}
