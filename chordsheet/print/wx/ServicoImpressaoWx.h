#pragma once
// The Print and Preview commands of the chord-sheet program: the sheet's chords and text go to
// the print engine, the print options form asks what to print, then the preview form shows the
// pages or the print dialog leads to the printer. Every dialog is shown through one hook, so
// tests (and nothing else) can answer it without a click.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

class wxDialog;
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
    struct Pagina {
        int largura;
        int altura;
    };
    // The page (pixels) of the printer that will print; none when the machine has no printer.
    using PaginaImpressora = std::function<std::optional<Pagina>()>;

    explicit ServicoImpressaoWx(wxWindow* pai);
    ~ServicoImpressaoWx();

    // texto: every line of the sheet followed by a line feed; trechos: the sheet's chord names.
    void executar(bool visualizar, const std::string& texto, const std::vector<std::string>& trechos);

    // Every form is shown through this; the toolkit's print dialog too, unless it is native.
    void setMostrarDialogo(MostrarDialogo mostrar);
    // Whether the print dialog is the toolkit's own, shown as printing starts (by default
    // while no setMostrarDialogo was made).
    void setDialogoImpressaoNativo(std::function<bool()> nativo);
    // By default the page of the toolkit's print settings while the system has a printer.
    void setPaginaImpressora(PaginaImpressora pagina);
    // Stands in for the toolkit's print dialog (null: the toolkit's again).
    void setDialogoImpressao(DialogoImpressao* dialogo);
    FormImpressao& getFormImpressao();
    FormVisualizarImpressao& getFormVisualizar();

private:
    void confirmar(const EscolhaImpressao& escolha);
    void imprimir(int modo, int rotulo, bool teclado);
    DialogoImpressao& dialogo();

    MostrarDialogo mostrar;
    std::function<bool()> dialogoNativo;
    PaginaImpressora paginaImpressora;
    std::unique_ptr<ImpressoraWx> impressora;
    std::unique_ptr<DialogoImpressaoWx> dialogoWx;
    DialogoImpressao* dialogoSubstituto = nullptr;
    FormImpressao* formImpressao;          // owned by the parent window
    FormVisualizarImpressao* formVisualizar;
};

}
