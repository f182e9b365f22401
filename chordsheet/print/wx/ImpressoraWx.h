#pragma once
// The toolkit's printer: the page size comes from the print settings (paper and resolution, so
// it is known without a printer), and printing replays the recorded pages one by one, each
// fitted to the printer's page, in a document the toolkit always closes.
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
    // Raises std::runtime_error with the toolkit's failure; a cancel from the printer's own
    // progress is no error.
    void imprimir(const std::string& titulo, const SuperficieGravada& paginas) override;

    wxPrintData& getDadosImpressao();

private:
    std::unique_ptr<wxPrintData> dados;
};

// The page of the settings' paper in pixels of their resolution: the paper they name, else the
// system's default paper (the locale's, A4 or Letter); 600 dots per inch unless they say.
wxSize tamanhoPaginaImpressao(const wxPrintData& dados);

// The toolkit's print dialog, shown through the dialog hook. Confirmed with "print to file"
// (the settings' file mode and name), it gives a PDF printer of the settings' paper;
// otherwise the toolkit's printer with the settings chosen.
class DialogoImpressaoWx : public DialogoImpressao {
public:
    using MostrarDialogo = std::function<int(wxDialog&)>;

    DialogoImpressaoWx(wxWindow* pai, ImpressoraWx& impressora, MostrarDialogo mostrar);
    ~DialogoImpressaoWx() override;
    Impressora* executar() override;

private:
    wxWindow* pai;
    ImpressoraWx& impressora;
    MostrarDialogo mostrar;
    std::unique_ptr<Impressora> arquivo;
};

}
