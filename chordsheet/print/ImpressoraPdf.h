#pragma once
// A printer that prints to a PDF file: print-to-file, and the printer of machines and tests
// without one. Its page is A4 at 300 dots per inch unless told otherwise. The file appears
// whole or not at all.

#include <string>

#include "chordsheet/print/Impressora.h"

namespace lyrabook {

class ImpressoraPdf : public Impressora {
public:
    static constexpr int LarguraA4 = 2480;
    static constexpr int AlturaA4 = 3508;
    static constexpr double PontosPorPolegada = 300.0;

    // The page in pixels of pontosPorPolegada dots per inch.
    explicit ImpressoraPdf(const std::string& caminho, int largura = LarguraA4, int altura = AlturaA4,
                           double pontosPorPolegada = PontosPorPolegada);

    int getLarguraPagina() const override;
    int getAlturaPagina() const override;
    // A document of that title. Raises std::runtime_error when the file cannot be written.
    void imprimir(const std::string& titulo, Diagramacao& paginas) override;

private:
    std::string caminho;
    int largura;
    int altura;
    double pontosPorPolegada;
};

}
