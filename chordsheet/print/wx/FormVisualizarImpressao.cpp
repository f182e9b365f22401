/*
 * Shows the preview pages the print engine hands over, with a page spin, a hidden zoom list and a
 * Print button. desenharPaginaVisualizacao turns each page's RGB bytes into the bitmap, restarts
 * the page state `pagina` with the page count and sets the spin and the "of N" label from it. The
 * spin arrows move `pagina`; when it moves, the area scrolls to the top and aoMudarPagina gets the
 * page number and zoom. setZoom also calls aoMudarPagina. Closing only hides the dialog or ends
 * its modal run, so it stays in place for the next preview.
 */
#include "chordsheet/print/wx/FormVisualizarImpressao.h"

#include <wx/bitmap.h>
#include <wx/button.h>
#include <wx/choice.h>
#include <wx/image.h>
#include <wx/scrolwin.h>
#include <wx/sizer.h>
#include <wx/spinbutt.h>  // the spin events
#include <wx/statbmp.h>
#include <wx/stattext.h>

#include "chordsheet/core/Textos.h"
#include "platform/vcl/forms/SetasVerticais.h"
#include "platform/wxhooks/WindowOnScreen.h"

namespace lyrabook {

namespace {

// Every text is looked up in the preview's section of Textos and read as UTF-8.
wxString texto(const char* chave) { return wxString::FromUTF8(Textos::getTexto("fmVisualizarImpressao", chave)); }

}

// palavraDe is kept because the "of N" label is rebuilt from it on each page drawn.
FormVisualizarImpressao::FormVisualizarImpressao(wxWindow* pai, MudancaPagina aoMudarPagina, Impressao aoImprimir)
    : wxDialog(pai, wxID_ANY, texto("titulo"), wxDefaultPosition, wxDefaultSize,
               wxDEFAULT_DIALOG_STYLE | wxRESIZE_BORDER),
      aoMudarPagina(std::move(aoMudarPagina)),
      aoImprimir(std::move(aoImprimir)),
      palavraDe(texto("lblDe"))
{
    SetBackgroundColour(wxColour(26, 96, 181));
    wxBoxSizer* barra = new wxBoxSizer(wxHORIZONTAL);
    botaoImprimir = new wxButton(this, wxID_ANY, texto("btnImprimir"));
    wxStaticText* rotuloPagina = new wxStaticText(this, wxID_ANY, texto("lblPagina"));
    numeroPagina = new wxStaticText(this, wxID_ANY, "1");
    spin = new SetasVerticais(this, wxID_ANY);
    rotuloDe = new wxStaticText(this, wxID_ANY, palavraDe);
    for (wxStaticText* rotulo : {rotuloPagina, numeroPagina, rotuloDe})
        rotulo->SetForegroundColour(*wxWHITE);
    wxString zooms[] = {"100%", "150%", "200%"};
    listaZoom = new wxChoice(this, wxID_ANY, wxDefaultPosition, wxDefaultSize, 3, zooms);
    listaZoom->SetSelection(0);
    // It starts on "100%" and stays hidden. getZoom still reads its selection, so the zoom only
    // changes through setZoom or iniciarZoom.
    listaZoom->Hide();
    barra->Add(botaoImprimir, 0, wxALL, 8);
    barra->AddStretchSpacer();
    barra->Add(rotuloPagina, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 8);
    barra->Add(numeroPagina, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 6);
    barra->Add(spin, 0, wxALIGN_CENTER_VERTICAL | wxLEFT, 4);
    barra->Add(rotuloDe, 0, wxALIGN_CENTER_VERTICAL | wxLEFT | wxRIGHT, 8);

    area = new wxScrolledWindow(this, wxID_ANY);
    area->SetBackgroundColour(wxColour(192, 192, 192));
    area->SetScrollRate(10, 10);
    // The 1×1 bitmap is a placeholder until the first page arrives. Its 10-pixel offset is the
    // margin that the +20 in the virtual size covers on both sides.
    imagem = new wxStaticBitmap(area, wxID_ANY, wxBitmap(1, 1), wxPoint(10, 10));
    wxBoxSizer* coluna = new wxBoxSizer(wxVERTICAL);
    coluna->Add(barra, 0, wxEXPAND);
    coluna->Add(area, 1, wxEXPAND);
    SetSizer(coluna);
    SetClientSize(630, 623);
    win::CentreWhenFramed(*this, wxCENTRE_ON_SCREEN);

    // The spin's arrows drive the page.
    spin->Bind(wxEVT_SPIN_UP, [this](wxSpinEvent& evento) {
        // The spin's own value is not used. Vetoing keeps the control unchanged, and the page
        // number lives in `pagina`.
        evento.Veto();
        subirPagina();
    });
    spin->Bind(wxEVT_SPIN_DOWN, [this](wxSpinEvent& evento) {
        evento.Veto();
        descerPagina();
    });
    listaZoom->Bind(wxEVT_CHOICE, [this](wxCommandEvent&) { setZoom(listaZoom->GetSelection()); });
    botaoImprimir->Bind(wxEVT_BUTTON, [this](wxCommandEvent&) {
        if (this->aoImprimir)
            this->aoImprimir();
    });
    // A char hook catches Esc whichever child has the focus. Every other key is skipped on to its
    // normal handling.
    Bind(wxEVT_CHAR_HOOK, [this](wxKeyEvent& evento) {
        if (evento.GetKeyCode() == WXK_ESCAPE)
            fechar();
        else
            evento.Skip();
    });
    // Without Skip or Destroy the window is not destroyed. fechar only ends the modal run or hides
    // it, so the pointers to it stay valid.
    Bind(wxEVT_CLOSE_WINDOW, [this](wxCloseEvent&) { fechar(); });
    // It stays disabled until desenharPaginaVisualizacao knows how many pages there are.
    spin->Disable();
}

void FormVisualizarImpressao::desenharPaginaVisualizacao(const ImagemPagina& pagina, int quantidadePaginas, int largura,
                                                         int altura, double fatorZoom)
{
    // The copy assumes rgb holds 3 bytes per pixel for largura × altura, wxImage's RGB layout. An
    // empty rgb leaves the new image as created.
    wxImage quadro(pagina.largura, pagina.altura);
    if (!pagina.rgb.empty())
        std::copy(pagina.rgb.begin(), pagina.rgb.end(), quadro.GetData());
    // For example, 600×800 at factor 1.5 becomes 900×1200. A size of zero or below keeps the
    // page's own size.
    const wxSize tamanho(static_cast<int>(largura * fatorZoom), static_cast<int>(altura * fatorZoom));
    if (tamanho != quadro.GetSize() && tamanho.x > 0 && tamanho.y > 0)
        quadro.Rescale(tamanho.x, tamanho.y, wxIMAGE_QUALITY_HIGH);
    imagem->SetBitmap(wxBitmap(quadro));
    imagem->SetSize(quadro.GetSize());
    area->SetVirtualSize(quadro.GetWidth() + 20, quadro.GetHeight() + 20);

    // The state is restarted with the count on every draw, and the spin's enabling and its two
    // arrows follow it.
    this->pagina.iniciar(quantidadePaginas);
    spin->Enable(this->pagina.isHabilitada());
    spin->habilitarSetas(this->pagina.podeSubir(), this->pagina.podeDescer());
    numeroPagina->SetLabel(wxString::Format("%d", this->pagina.getPagina()));
    // For example, with 3 pages the label becomes palavraDe followed by " 3".
    rotuloDe->SetLabel(palavraDe + " " + wxString::Format("%d", quantidadePaginas));
    // The labels may have changed width, so the bar is laid out again.
    Layout();
}

// The zoom is whatever the free getZoom makes of the selected label, so the list's labels define
// the values.
int FormVisualizarImpressao::getZoom() const { return lyrabook::getZoom(listaZoom->GetStringSelection().ToStdString()); }

int FormVisualizarImpressao::getPagina() const { return pagina.getPagina(); }

void FormVisualizarImpressao::subirPagina()
{
    // Refresh runs even when the page did not move, such as at either end.
    if (pagina.subir())
        mostrarOutraPagina();
    Refresh();
}

void FormVisualizarImpressao::descerPagina()
{
    if (pagina.descer())
        mostrarOutraPagina();
    Refresh();
}

void FormVisualizarImpressao::mostrarOutraPagina()
{
    // Another page is read from its top, wherever the last one was scrolled to.
    area->Scroll(0, 0);
    // The handler gets the page now current and the zoom read from the list.
    if (aoMudarPagina)
        aoMudarPagina(pagina.getPagina(), getZoom());
}

void FormVisualizarImpressao::setZoom(int indice)
{
    // indice is a position in the list's three labels. The handler then lays the page out again at
    // the new zoom.
    listaZoom->SetSelection(indice);
    if (aoMudarPagina)
        aoMudarPagina(pagina.getPagina(), getZoom());
}

// Unlike setZoom, this does not call aoMudarPagina, so nothing is redrawn until the next page
// arrives.
void FormVisualizarImpressao::iniciarZoom() { listaZoom->SetSelection(0); }

void FormVisualizarImpressao::fechar()
{
    pagina.fechar();
    // IsModal tells a ShowModal run, which must end with EndModal, from a plain Show, which is
    // hidden.
    if (IsModal())
        EndModal(wxID_CANCEL);
    else
        Hide();
}

}
