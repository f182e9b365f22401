#include "chordsheet/print/wx/ImpressoraWx.h"

#include <stdexcept>

#include <wx/cmndata.h>
#include <wx/log.h>
#include <wx/paper.h>
#include <wx/print.h>
#include <wx/printdlg.h>
#include <wx/prntbase.h>

#include "chordsheet/print/ImpressoraPdf.h"
#include "chordsheet/print/SuperficieGdi.h"
#include "chordsheet/print/SuperficieGravada.h"
#include "chordsheet/print/wx/SuperficieWx.h"
#include "platform/gdi/GdiCanvas.h"
#include "platform/vcl/forms/ImpressorasSistema.h"

namespace lyrabook {

namespace {

constexpr int ResolucaoPadrao = 600;  // dots per inch when the settings name neither one nor a quality

// Dots per inch of the settings: their resolution, or the one their quality names.
int resolucao(const wxPrintData& dados)
{
    switch (dados.GetQuality()) {
    case wxPRINT_QUALITY_HIGH: return 1200;
    case wxPRINT_QUALITY_LOW: return 300;
    case wxPRINT_QUALITY_DRAFT: return 150;
    default: return dados.GetQuality() > 0 ? dados.GetQuality() : ResolucaoPadrao;
    }
}

// The paper of the settings in tenths of a millimetre; the system's default paper when they
// name none.
wxSize papel(const wxPrintData& dados)
{
    wxSize decimosMilimetro;
    if (dados.GetPaperId() != wxPAPER_NONE && wxThePrintPaperDatabase != nullptr)
        decimosMilimetro = wxThePrintPaperDatabase->GetSize(dados.GetPaperId());
    else if (dados.GetPaperSize().x > 0 && dados.GetPaperSize().y > 0)
        decimosMilimetro = dados.GetPaperSize() * 10;  // in millimetres
    if (decimosMilimetro.x > 0 && decimosMilimetro.y > 0)
        return decimosMilimetro;
    const PapelPadrao padrao = papelPadraoSistema();
    return wxSize(padrao.larguraMilimetros * 10, padrao.alturaMilimetros * 10);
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
        if (void* cairo = dc->GetHandle()) {  // the cairo context of the toolkit's printer
            // Drawn as the PDF files are: the toolkit's printer context loses its text
            // placement after the first page.
            std::unique_ptr<gdi::Canvas> tela = gdi::Canvas::OnContext(cairo, tamanho.x, tamanho.y);
            SuperficieGdi superficie(*tela);
            paginas.reproduzir(pagina - 1, superficie);
            return true;
        }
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

wxSize tamanhoPaginaImpressao(const wxPrintData& dados)
{
    const wxSize decimosMilimetro = papel(dados);
    const int pontos = resolucao(dados);
    wxSize pagina(static_cast<int>(decimosMilimetro.x / 254.0 * pontos),
                  static_cast<int>(decimosMilimetro.y / 254.0 * pontos));
    if (dados.GetOrientation() == wxLANDSCAPE)
        pagina = wxSize(pagina.y, pagina.x);
    return pagina;
}

ImpressoraWx::ImpressoraWx() : dados(std::make_unique<wxPrintData>()) {}

ImpressoraWx::~ImpressoraWx() = default;

int ImpressoraWx::getLarguraPagina() const { return tamanhoPaginaImpressao(*dados).x; }

int ImpressoraWx::getAlturaPagina() const { return tamanhoPaginaImpressao(*dados).y; }

wxPrintData& ImpressoraWx::getDadosImpressao() { return *dados; }

void ImpressoraWx::imprimir(const std::string& titulo, const SuperficieGravada& paginas)
{
    // The engine shows the one printer error message: the toolkit logs none of its own.
    wxLogNull semRegistro;
    wxPrintDialogData dadosDialogo(*dados);
    dadosDialogo.SetAllPages(true);
    wxPrinter impressora(&dadosDialogo);
    Folhas folhas(titulo, paginas, wxSize(getLarguraPagina(), getAlturaPagina()));
    if (!impressora.Print(perguntar ? pai : nullptr, &folhas, perguntar)) {
        if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
            return;
        throw std::runtime_error("printer error");
    }
    if (perguntar)
        *dados = impressora.GetPrintDialogData().GetPrintData();  // the settings chosen stay
}

void ImpressoraWx::setPerguntar(wxWindow* janela, bool sim)
{
    pai = janela;
    perguntar = sim;
}

DialogoImpressaoWx::DialogoImpressaoWx(wxWindow* pai, ImpressoraWx& impressora, MostrarDialogo mostrar,
                                       std::function<bool()> nativo)
    : pai(pai), impressora(impressora), mostrar(std::move(mostrar)), nativo(std::move(nativo))
{
}

DialogoImpressaoWx::~DialogoImpressaoWx() = default;

Impressora* DialogoImpressaoWx::executar()
{
    // The toolkit's own dialog prints as it closes (GTK runs both as one operation): it is
    // shown by the printer, after the layout.
    const bool aoImprimir = nativo && nativo();
    impressora.setPerguntar(pai, aoImprimir);
    if (aoImprimir)
        return &impressora;
    wxPrintDialogData dadosDialogo(impressora.getDadosImpressao());
    // The toolkit's own dialog window (not its wrapper), so that the hook can show it.
    std::unique_ptr<wxPrintDialogBase> dialogo(wxPrintFactory::GetFactory()->CreatePrintDialog(pai, &dadosDialogo));
    if (mostrar(*dialogo) != wxID_OK)
        return nullptr;
    const wxPrintData& escolhidos = dialogo->GetPrintDialogData().GetPrintData();
    impressora.getDadosImpressao() = escolhidos;
    if (escolhidos.GetPrintMode() != wxPRINT_MODE_FILE || escolhidos.GetFilename().empty())
        return &impressora;
    const wxSize pagina = tamanhoPaginaImpressao(escolhidos);
    arquivo = std::make_unique<ImpressoraPdf>(escolhidos.GetFilename().utf8_string(), pagina.x, pagina.y,
                                              resolucao(escolhidos));
    return arquivo.get();
}

}
