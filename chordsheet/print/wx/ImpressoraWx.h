#pragma once
// The toolkit's printer: the page size comes from the print settings (paper and resolution, so
// it is known without a printer), and printing replays the recorded pages one by one, each
// fitted to the printer's page, in a document the toolkit always closes.
// `DialogoImpressaoWx` is the toolkit's print dialog behind the print dialog seam; both share
// one set of print settings, as the print options and the preview forms do.

#include <memory>
#include <string>

#include "chordsheet/print/Impressora.h"

class wxPrintData;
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

class DialogoImpressaoWx : public DialogoImpressao {
public:
    DialogoImpressaoWx(wxWindow* pai, ImpressoraWx& impressora);
    Impressora* executar() override;

private:
    wxWindow* pai;
    ImpressoraWx& impressora;
};

}
