#pragma once
// The toolkit's printer: the page size comes from the print settings (paper and resolution, so
// it is known without a printer: the locale's paper when they name none, as the toolkit's
// print-to-file printer takes it). Printing lays the sheet out once the printer knows its
// paper (after its dialog) and replays the pages one by one, each fitted to the printer's
// page, in a document the toolkit always closes; a PDF it prints to file gets the title.
// `DialogoImpressaoWx` is the toolkit's print dialog behind the print dialog seam; both share
// one set of print settings, as the print options and the preview forms do.

#include <functional>
#include <memory>
#include <string>

#include "chordsheet/print/Impressora.h"

class wxDialog;
class wxPrintData;
class wxSize;
class wxWindow;

namespace lyrabook {

class ImpressoraWx : public Impressora {
public:
    ImpressoraWx();
    ~ImpressoraWx() override;

    int getLarguraPagina() const override;
    int getAlturaPagina() const override;
    // Raises std::runtime_error with the toolkit's failure (and the layout's error as it was
    // raised); a cancel from the printer's own dialog or progress is no error.
    void imprimir(const std::string& titulo, Diagramacao& paginas) override;
    // Whether printing shows the toolkit's print dialog first (over pai), keeping what the
    // user chose there for the next print and preview.
    void setPerguntar(wxWindow* pai, bool perguntar);

    wxPrintData& getDadosImpressao();

private:
    std::unique_ptr<wxPrintData> dados;
    wxWindow* pai = nullptr;
    bool perguntar = false;
};

// The page of the settings' paper in pixels of their resolution: the paper they name, else the
// system's default paper (the locale's, A4 or Letter); 600 dots per inch unless they say.
wxSize tamanhoPaginaImpressao(const wxPrintData& dados);

// The toolkit's print dialog. While nativo() holds it is the toolkit's own, shown by the
// printer as it prints (the toolkit's dialog cannot be shown apart from printing). Otherwise
// it goes through mostrar (a hook answering it): confirmed with "print to file" (the
// settings' file mode and name), it gives a PDF printer of the settings' paper; confirmed
// otherwise, the toolkit's printer with the settings chosen.
class DialogoImpressaoWx : public DialogoImpressao {
public:
    using MostrarDialogo = std::function<int(wxDialog&)>;

    DialogoImpressaoWx(wxWindow* pai, ImpressoraWx& impressora, MostrarDialogo mostrar,
                       std::function<bool()> nativo = {});
    ~DialogoImpressaoWx() override;
    Impressora* executar() override;

private:
    wxWindow* pai;
    ImpressoraWx& impressora;
    MostrarDialogo mostrar;
    std::function<bool()> nativo;
    std::unique_ptr<Impressora> arquivo;
};

}
