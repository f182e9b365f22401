#pragma once
// The print options form: what to print (lyrics, chords, diagrams), diagrams for which
// instrument (the keyboard first, selected at the start) and with which labels. OK hands the
// choice to its handler (preview or print) and closes the form; the label list is enabled
// exactly while the diagrams box is ticked. The form is wide enough for each of its captions.
// The mode logic lives in OpcoesImpressao.h.

#include <functional>

#include <wx/dialog.h>

class wxCheckBox;
class wxChoice;
class wxComboBox;

namespace lyrabook {

struct EscolhaImpressao {
    bool visualizar = false;
    int modo = 0;
    int rotulo = 0;
    bool teclado = true;
};

class FormImpressao : public wxDialog {
public:
    using Confirmacao = std::function<void(const EscolhaImpressao&)>;

    FormImpressao(wxWindow* pai, Confirmacao aoConfirmar);

    // 0: all three boxes ticked; 1: diagrams only.
    void iniciarOpcoes(int opcao);
    // The caption and what OK does: the preview or the printer.
    void setModoVisualizacao(bool visualizar);
    int getModoImpressao() const;
    int getTipoRotulo() const;
    bool isDiagramaTeclado() const;
    EscolhaImpressao getEscolha() const;

    // What the OK button does (the form then closes).
    void confirmar();

    wxCheckBox* getCaixaLetra() const { return caixaLetra; }
    wxCheckBox* getCaixaAcordes() const { return caixaAcordes; }
    wxCheckBox* getCaixaDiagramas() const { return caixaDiagramas; }
    wxComboBox* getListaInstrumento() const { return listaInstrumento; }
    wxChoice* getListaRotulo() const { return listaRotulo; }

private:
    void atualizarListaRotulo();

    Confirmacao aoConfirmar;
    bool visualizar = false;
    wxComboBox* listaInstrumento;
    wxCheckBox* caixaLetra;
    wxCheckBox* caixaAcordes;
    wxCheckBox* caixaDiagramas;
    wxChoice* listaRotulo;
};

}
