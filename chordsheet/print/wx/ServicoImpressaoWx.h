#pragma once
// The Print and Preview commands of the chord-sheet program: the sheet's chords and text go to
// the print engine, the print options form asks what to print, then the preview form shows the
// pages or the print dialog leads to the printer. Every dialog is shown through one hook, so
// tests (and nothing else) can answer it without a click.
//
// The preview lays out on the page of the printer that prints: the paper of the print settings
// the print dialog fills in (without a physical printer, the page the toolkit's print-to-file
// printer takes: the locale's A4 or Letter). A layout longer than a second shows its progress
// and can be cancelled; then no preview shows.

#include <functional>
#include <memory>
#include <string>
#include <vector>

class wxDialog;
class wxPrintData;
class wxWindow;

namespace lyrabook {

class DialogoImpressao;
class DialogoImpressaoWx;
class FormImpressao;
class FormVisualizarImpressao;
class ImpressoraWx;
struct EscolhaImpressao;

class ServicoImpressaoWx {
public:
    // Shows a dialog and answers as ShowModal would.
    using MostrarDialogo = std::function<int(wxDialog&)>;
    // Seconds on a clock that never goes back (the progress window's).
    using Relogio = std::function<double()>;

    explicit ServicoImpressaoWx(wxWindow* pai);
    ~ServicoImpressaoWx();

    // texto: every line of the sheet followed by a line feed; trechos: the sheet's chord names.
    void executar(bool visualizar, const std::string& texto, const std::vector<std::string>& trechos);

    // Every form is shown through this; the toolkit's print dialog too, unless it is native.
    void setMostrarDialogo(MostrarDialogo mostrar);
    // Whether the print dialog is the toolkit's own, shown as printing starts (by default
    // while no setMostrarDialogo was made).
    void setDialogoImpressaoNativo(std::function<bool()> nativo);
    // The print settings the preview and the printer share.
    wxPrintData& getDadosImpressao();
    void setRelogio(Relogio relogio);
    // Stands in for the toolkit's print dialog (null: the toolkit's again).
    void setDialogoImpressao(DialogoImpressao* dialogo);
    FormImpressao& getFormImpressao();
    FormVisualizarImpressao& getFormVisualizar();

private:
    void confirmar(const EscolhaImpressao& escolha);
    void imprimir(int modo, int rotulo, bool teclado);
    // Page pagina of the preview at the zoom, laid out again when something changed; false
    // when the layout was cancelled.
    bool visualizar(int pagina, int zoom, const EscolhaImpressao& escolha);
    DialogoImpressao& dialogo();

    wxWindow* pai;
    MostrarDialogo mostrar;
    std::function<bool()> dialogoNativo;
    Relogio relogio;
    std::unique_ptr<ImpressoraWx> impressora;
    std::unique_ptr<DialogoImpressaoWx> dialogoWx;
    DialogoImpressao* dialogoSubstituto = nullptr;
    FormImpressao* formImpressao;          // owned by the parent window
    FormVisualizarImpressao* formVisualizar;
};

}
