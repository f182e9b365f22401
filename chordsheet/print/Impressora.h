#pragma once
// What printing needs of the world outside the engine, each behind a small interface so that
// tests and machines without a printer print to PDF and never wait for a click:
// - `Impressora`: a printer with a page size in pixels that prints recorded pages as one
//   document (a real printer of the toolkit, or a PDF file);
// - `Diagramacao`: the engine's layout, which a printer asks for once it knows the page it
//   prints on (the toolkit's printer only learns the paper chosen in its dialog as it prints);
// - `DialogoImpressao`: the print dialog, confirmed (with the printer chosen) or cancelled;
// - `DestinoVisualizacao`: the preview form, which receives the page picture it shows;
// - `AcompanhamentoDiagramacao`: told how a long layout goes, and able to stop it.

#include <string>
#include <vector>

namespace lyrabook {

class SuperficieGravada;

class Diagramacao {
public:
    virtual ~Diagramacao() = default;
    // The sheet's pages laid out on a page of that many pixels. Raises what the layout raises.
    virtual const SuperficieGravada& diagramar(int largura, int altura) = 0;
};

class Impressora {
public:
    virtual ~Impressora() = default;

    virtual int getLarguraPagina() const = 0;
    virtual int getAlturaPagina() const = 0;
    // Lays the sheet out on the page it prints on, before its document begins, and prints every
    // page as one document of that title. A printer or layout error raises a std::exception;
    // the document is then never left open.
    virtual void imprimir(const std::string& titulo, Diagramacao& paginas) = 0;
};

class DialogoImpressao {
public:
    virtual ~DialogoImpressao() = default;
    // Shows the dialog; the printer chosen when the user confirms, null when cancelled. The
    // printer stays the dialog's.
    virtual Impressora* executar() = 0;
};

// A preview page as packed 8-bit R, G, B rows.
struct ImagemPagina {
    int largura = 0;
    int altura = 0;
    std::vector<unsigned char> rgb;
};

class DestinoVisualizacao {
public:
    virtual ~DestinoVisualizacao() = default;
    // The page shown, the page count, the page size and the zoom factor (zoom x 0.01).
    virtual void desenharPaginaVisualizacao(const ImagemPagina& pagina, int quantidadePaginas, int largura,
                                            int altura, double fatorZoom) = 0;
};

class AcompanhamentoDiagramacao {
public:
    virtual ~AcompanhamentoDiagramacao() = default;
    // Called now and then while a layout runs: the pages laid out so far and the share of the
    // sheet's text behind them (0 to 1). False stops the layout.
    virtual bool continuar(int paginas, double fracao) = 0;
};

}
