#include "chordsheet/print/wx/ImpressoraWx.h"

#include <stdexcept>

#include <wx/cmndata.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>

#include "chordsheet/print/SuperficieGravada.h"
#include "chordsheet/print/wx/SuperficieWx.h"

namespace lyrabook {

namespace {

constexpr int ResolucaoPadrao = 300;  // dots per inch when the settings name no resolution

// The paper of the settings in pixels of the printer's resolution.
wxSize tamanhoPagina(const wxPrintData& dados)
{
    wxSize decimosMilimetro = wxThePrintPaperDatabase ? wxThePrintPaperDatabase->GetSize(dados.GetPaperId())
                                                      : wxSize(2100, 2970);
    if (decimosMilimetro.x <= 0 || decimosMilimetro.y <= 0)
        decimosMilimetro = wxSize(2100, 2970);
    int resolucao = dados.GetQuality() > 0 ? dados.GetQuality() : ResolucaoPadrao;
    wxSize pagina(static_cast<int>(decimosMilimetro.x / 254.0 * resolucao),
                  static_cast<int>(decimosMilimetro.y / 254.0 * resolucao));
    if (dados.GetOrientation() == wxLANDSCAPE)
        pagina = wxSize(pagina.y, pagina.x);
    return pagina;
}

class Folhas : public wxPrintout {
public:
    Folhas(const std::string& titulo, const SuperficieGravada& paginas, wxSize tamanho)
        : wxPrintout(wxString::FromUTF8(titulo)), paginas(paginas), tamanho(tamanho)
    {
    }

    bool OnPrintPage(int pagina) override
    {
        wxDC* dc = GetDC();
        if (dc == nullptr)
            return false;
        // The page was laid out at the settings' size: fitted to the page the printer has.
        FitThisSizeToPage(tamanho);
        SuperficieWx superficie(*dc);
        paginas.reproduzir(pagina - 1, superficie);
        return true;
    }

    bool HasPage(int pagina) override { return pagina >= 1 && pagina <= paginas.getQuantidadePaginas(); }

    void GetPageInfo(int* minimo, int* maximo, int* de, int* ate) override
    {
        *minimo = *de = 1;
        *maximo = *ate = paginas.getQuantidadePaginas();
    }

private:
    const SuperficieGravada& paginas;
    wxSize tamanho;
};

}

ImpressoraWx::ImpressoraWx() : dados(std::make_unique<wxPrintData>()) {}

ImpressoraWx::~ImpressoraWx() = default;

int ImpressoraWx::getLarguraPagina() const { return tamanhoPagina(*dados).x; }

int ImpressoraWx::getAlturaPagina() const { return tamanhoPagina(*dados).y; }

wxPrintData& ImpressoraWx::getDadosImpressao() { return *dados; }

void ImpressoraWx::imprimir(const std::string& titulo, const SuperficieGravada& paginas)
{
    // The engine shows the one printer error message: the toolkit logs none of its own.
    wxLogNull semRegistro;
    wxPrintDialogData dadosDialogo(*dados);
    wxPrinter impressora(&dadosDialogo);
    Folhas folhas(titulo, paginas, wxSize(getLarguraPagina(), getAlturaPagina()));
    // The dialog was shown before the layout: the printer is not asked again.
    if (!impressora.Print(nullptr, &folhas, false) && wxPrinter::GetLastError() != wxPRINTER_CANCELLED)
        throw std::runtime_error("printer error");
}

DialogoImpressaoWx::DialogoImpressaoWx(wxWindow* pai, ImpressoraWx& impressora) : pai(pai), impressora(impressora) {}

Impressora* DialogoImpressaoWx::executar()
{
    wxPrintDialogData dadosDialogo(impressora.getDadosImpressao());
    wxPrintDialog dialogo(pai, &dadosDialogo);
    if (dialogo.ShowModal() != wxID_OK)
        return nullptr;
    impressora.getDadosImpressao() = dialogo.GetPrintDialogData().GetPrintData();
    return &impressora;
}

}
