/*
 * Builds the print options dialog as one column: the instrument list, the lyrics, chords and
 * diagrams boxes, the label list, then OK and Cancel. All captions come from the texts tables. The
 * reading methods turn the widgets' state into an EscolhaImpressao through the helpers of
 * OpcoesImpressao. confirmar takes that snapshot, closes the form and then calls the handler.
 * iniciarOpcoes and the diagrams box both keep the label list enabled only while diagrams are
 * ticked.
 */
#include "chordsheet/print/wx/FormImpressao.h"

#include <wx/button.h>
#include <wx/checkbox.h>
#include <wx/choice.h>
#include <wx/combobox.h>
#include <wx/panel.h>
#include <wx/sizer.h>
#include <wx/stattext.h>

#include "chordsheet/core/Textos.h"
#include "chordsheet/print/OpcoesImpressao.h"
#include "platform/wxhooks/WindowOnScreen.h"

namespace lyrabook {

namespace {

// Looks the key up in the form's own "fmImpressao" section, read as UTF-8.
wxString texto(const char* chave) { return wxString::FromUTF8(Textos::getTexto("fmImpressao", chave)); }

}

FormImpressao::FormImpressao(wxWindow* pai, Confirmacao aoConfirmar)
    : wxDialog(pai, wxID_ANY, texto("tituloImpressao"), wxDefaultPosition, wxDefaultSize,
               wxCAPTION | wxSYSTEM_MENU | wxCLOSE_BOX),
      aoConfirmar(std::move(aoConfirmar))
{
    wxPanel* fundo = new wxPanel(this);
    wxBoxSizer* coluna = new wxBoxSizer(wxVERTICAL);
    coluna->Add(new wxStaticText(fundo, wxID_ANY, texto("lblInstrument")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    wxString instrumentos[] = {texto("comboKeyboard"), texto("comboGuitar")};
    // Being a drop-down combo, its text can be typed; the selection is then -1, which
    // isDiagramaTeclado takes as the guitar.
    listaInstrumento = new wxComboBox(fundo, wxID_ANY, instrumentos[0], wxDefaultPosition, wxDefaultSize, 2,
                                      instrumentos, wxCB_DROPDOWN);
    listaInstrumento->SetSelection(0);
    coluna->Add(listaInstrumento, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);
    caixaLetra = new wxCheckBox(fundo, wxID_ANY, texto("lblLetra"));
    caixaAcordes = new wxCheckBox(fundo, wxID_ANY, texto("lblAcordes"));
    caixaDiagramas = new wxCheckBox(fundo, wxID_ANY, texto("lblDiagramas"));
    // All three boxes start ticked, which is mode 0.
    for (wxCheckBox* caixa : {caixaLetra, caixaAcordes, caixaDiagramas}) {
        caixa->SetValue(true);
        coluna->Add(caixa, 0, wxLEFT | wxRIGHT | wxTOP, 10);
    }
    // Only the diagrams box matters here, since only it enables the label list.
    caixaDiagramas->Bind(wxEVT_CHECKBOX, [this](wxCommandEvent&) { atualizarListaRotulo(); });
    coluna->Add(new wxStaticText(fundo, wxID_ANY, texto("lblExplicacaoRotulo")), 0, wxLEFT | wxRIGHT | wxTOP, 10);
    wxString rotulos[] = {texto("comboRotuloItem1"), texto("comboRotuloItem2"), texto("comboRotuloItem3")};
    listaRotulo = new wxChoice(fundo, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, rotulos);
    listaRotulo->SetSelection(0);
    coluna->Add(listaRotulo, 0, wxEXPAND | wxLEFT | wxRIGHT | wxTOP, 10);

    wxBoxSizer* botoes = new wxBoxSizer(wxHORIZONTAL);
    wxButton* ok = new wxButton(fundo, wxID_OK, "OK");
    wxButton* cancelar =
        new wxButton(fundo, wxID_CANCEL, wxString::FromUTF8(Textos::getTexto("geral", "rotuloBtnCancelar")));
    botoes->Add(ok, 0, wxRIGHT, 10);
    botoes->Add(cancelar);
    coluna->Add(botoes, 0, wxALIGN_RIGHT | wxALL, 10);
    // This handler doesn't skip the event, so wxDialog's own OK handling doesn't run; confirmar
    // closes the form itself. Cancel keeps the dialog's default handling of wxID_CANCEL.
    ok->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) { confirmar(); });
    fundo->SetSizer(coluna);
    wxBoxSizer* tudo = new wxBoxSizer(wxVERTICAL);
    tudo->Add(fundo, 1, wxEXPAND);
    // Fits the form to its content before it is widened for the longest caption.
    SetSizerAndFit(tudo);
    // The caption changes with the mode ("Visualizar impressão" is wider than the form).
    win::WidenForCaptions(*this, {texto("tituloImpressao"), texto("tituloPrint"), texto("tituloPreview")});
    win::CentreWhenFramed(*this, 0);
}

void FormImpressao::iniciarOpcoes(int opcao)
{
    // Option 0 ticks all three boxes; any other value leaves only diagrams, mode 3.
    caixaLetra->SetValue(opcao == 0);
    caixaAcordes->SetValue(opcao == 0);
    caixaDiagramas->SetValue(true);
    // SetValue sends no checkbox event, so the label list has to be updated by hand.
    atualizarListaRotulo();
}

void FormImpressao::setModoVisualizacao(bool novo)
{
    visualizar = novo;
    SetTitle(texto(visualizar ? "tituloPreview" : "tituloPrint"));
}

int FormImpressao::getModoImpressao() const
{
    return lyrabook::getModoImpressao(caixaLetra->GetValue(), caixaAcordes->GetValue(), caixaDiagramas->GetValue());
}

int FormImpressao::getTipoRotulo() const { return listaRotulo->GetSelection(); }

bool FormImpressao::isDiagramaTeclado() const { return lyrabook::isDiagramaTeclado(listaInstrumento->GetSelection()); }

EscolhaImpressao FormImpressao::getEscolha() const
{
    return {visualizar, getModoImpressao(), getTipoRotulo(), isDiagramaTeclado()};
}

void FormImpressao::confirmar()
{
    // The choice is taken first, then the form closes, and only then does the handler run, so a
    // preview or print starts with the form already gone.
    EscolhaImpressao escolha = getEscolha();
    // Shown modally, ShowModal returns wxID_OK; shown modelessly, the form is just hidden.
    if (IsModal())
        EndModal(wxID_OK);
    else
        Hide();
    // With no handler, OK only closes the form.
    if (aoConfirmar)
        aoConfirmar(escolha);
}

void FormImpressao::atualizarListaRotulo() { listaRotulo->Enable(caixaDiagramas->GetValue()); }

}
