#pragma once
// The print preview: the page picture in a scrolled area, a page spin whose "up" button goes
// one page back (disabled for a one-page preview, and each arrow greyed at its end: up on the
// first page, down on the last), drawn as an up arrow above a down arrow, "of N" beside it, a
// hidden zoom list and a Print button. It receives its pages from the print engine as the
// engine's preview destination; page and zoom changes and the Print button go to its handlers.
// Another page shows from its top. Esc closes it; closing brings the page back to 1.

#include <functional>

#include <wx/dialog.h>

#include "chordsheet/print/Impressora.h"
#include "chordsheet/print/OpcoesImpressao.h"

class wxButton;
class wxChoice;
class wxScrolledWindow;
class wxStaticBitmap;
class wxStaticText;

namespace lyrabook {

class SetasVerticais;

class FormVisualizarImpressao : public wxDialog, public DestinoVisualizacao {
public:
    using MudancaPagina = std::function<void(int pagina, int zoom)>;
    using Impressao = std::function<void()>;

    FormVisualizarImpressao(wxWindow* pai, MudancaPagina aoMudarPagina, Impressao aoImprimir);

    void desenharPaginaVisualizacao(const ImagemPagina& pagina, int quantidadePaginas, int largura, int altura,
                                    double fatorZoom) override;

    int getZoom() const;
    int getPagina() const;
    // The spin's buttons and the zoom list, as the user works them.
    void subirPagina();
    void descerPagina();
    void setZoom(int indice);
    // Back to 100 %, as every new preview starts, without laying anything out.
    void iniciarZoom();
    void fechar();

    SetasVerticais* getSpin() const { return spin; }
    wxStaticText* getRotuloDe() const { return rotuloDe; }
    wxStaticText* getRotuloPagina() const { return numeroPagina; }
    wxStaticBitmap* getImagem() const { return imagem; }
    wxButton* getBotaoImprimir() const { return botaoImprimir; }
    wxScrolledWindow* getArea() const { return area; }

private:
    void mostrarOutraPagina();

    MudancaPagina aoMudarPagina;
    Impressao aoImprimir;
    PaginaVisualizacao pagina;
    wxString palavraDe;
    wxButton* botaoImprimir;
    wxStaticText* numeroPagina;
    SetasVerticais* spin;
    wxStaticText* rotuloDe;
    wxChoice* listaZoom;
    wxScrolledWindow* area;
    wxStaticBitmap* imagem;
};

}
