#pragma once
// What printing needs of the world outside the engine, each behind a small interface so that
// tests and machines without a printer print to PDF and never wait for a click:
// - `Impressora`: a printer with a page size in pixels that prints recorded pages as one
//   document (a real printer of the toolkit, or a PDF file);
// - `DialogoImpressao`: the print dialog, confirmed (with the printer chosen) or cancelled;
// - `DestinoVisualizacao`: the preview form, which receives the page picture it shows.

#include <string>
#include <vector>

namespace lyrabook {

class SuperficieGravada;

class Impressora {
public:
    virtual ~Impressora() = default;

    virtual int getLarguraPagina() const = 0;
    virtual int getAlturaPagina() const = 0;
    // Prints every recorded page as one document of that title. A printer error raises a
    // std::exception; the document is then never left open.
    virtual void imprimir(const std::string& titulo, const SuperficieGravada& paginas) = 0;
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

}
