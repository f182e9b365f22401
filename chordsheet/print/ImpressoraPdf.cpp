/*
 * Prints the engine's pages into a PDF file. It asks the layout for pages at this printer's own
 * pixel size, opens a document of that size and resolution, and replays each recorded page onto a
 * page of the document through a canvas surface. It then closes the document, raising when the
 * file cannot be opened or finished.
 */
#include "chordsheet/print/ImpressoraPdf.h"

#include <stdexcept>

#include "chordsheet/print/SuperficieGdi.h"
#include "chordsheet/print/SuperficieGravada.h"
#include "platform/gdi/GdiCanvas.h"

namespace lyrabook {

ImpressoraPdf::ImpressoraPdf(const std::string& caminho, int largura, int altura, double pontosPorPolegada)
    : caminho(caminho), largura(largura), altura(altura), pontosPorPolegada(pontosPorPolegada)
{
}

int ImpressoraPdf::getLarguraPagina() const { return largura; }

int ImpressoraPdf::getAlturaPagina() const { return altura; }

void ImpressoraPdf::imprimir(const std::string& titulo, Diagramacao& diagramacao)
{
    // The layout runs before the document is opened, so a layout error raises before any file is
    // begun.
    const SuperficieGravada& paginas = diagramacao.diagramar(largura, altura);
    // The document drops its temporary file unless it is closed whole.
    gdi::PdfDocument documento(caminho, largura, altura, pontosPorPolegada, titulo);
    if (!documento.IsValid())
        throw std::runtime_error("cannot write " + caminho);
    for (int pagina = 0; pagina < paginas.getQuantidadePaginas(); ++pagina) {
        if (pagina > 0)
            documento.NewPage();
        SuperficieGdi superficie(documento.Page());
        paginas.reproduzir(pagina, superficie);
    }
    if (!documento.Close())
        throw std::runtime_error("cannot write " + caminho);
}

}
