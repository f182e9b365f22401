#include "chordsheet/print/wx/ImpressoraWx.h"

#include <algorithm>
#include <exception>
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

// The toolkit keeps the paper and orientation chosen in its dialog in the page it prints on,
// not in its settings: read back from that page (pixels at the printer's resolution).
void lerPagina(wxPrintData& dados, wxSize pixels, int pontosPorPolegada)
{
    if (pixels.x <= 0 || pixels.y <= 0 || pontosPorPolegada <= 0)
        return;
    dados.SetOrientation(pixels.x > pixels.y ? wxLANDSCAPE : wxPORTRAIT);
    dados.SetQuality(pontosPorPolegada);
    const wxSize decimosMilimetro(wxRound(std::min(pixels.x, pixels.y) * 254.0 / pontosPorPolegada),
                                 wxRound(std::max(pixels.x, pixels.y) * 254.0 / pontosPorPolegada));
    const wxPaperSize id =
        wxThePrintPaperDatabase != nullptr ? wxThePrintPaperDatabase->GetSize(decimosMilimetro) : wxPAPER_NONE;
    dados.SetPaperId(id);
    if (id == wxPAPER_NONE)
        dados.SetPaperSize(wxSize(wxRound(decimosMilimetro.x / 10.0), wxRound(decimosMilimetro.y / 10.0)));
}

// The pages, laid out when the printer has begun and knows its paper: after its dialog.
class Folhas : public wxPrintout {
public:
    Folhas(const std::string& titulo, Diagramacao& diagramacao, const wxPrintData& dados)
        : wxPrintout(wxString::FromUTF8(titulo)), titulo(titulo), diagramacao(diagramacao), dados(dados)
    {
    }

    void OnPreparePrinting() override
    {
        GetPageSizePixels(&pagina.x, &pagina.y);
        int vertical = 0;
        GetPPIPrinter(&pontosPorPolegada, &vertical);
        lerPagina(dados, pagina, pontosPorPolegada);
        tamanho = tamanhoPaginaImpressao(dados);
        // A layout error must not cross the toolkit's callbacks: kept, and raised after.
        try {
            paginas = &diagramacao.diagramar(tamanho.x, tamanho.y);
        } catch (...) {
            erro = std::current_exception();
        }
    }

    bool OnPrintPage(int pagina) override
    {
        wxDC* dc = GetDC();
        if (dc == nullptr || paginas == nullptr)
            return false;
        // The page was laid out at the settings' size: fitted to the page the printer has.
        if (void* cairo = dc->GetHandle()) {  // the cairo context of the toolkit's printer
            gdi::SetPdfTitle(cairo, titulo);  // printing to a file
            // Drawn as the PDF files are: the toolkit's printer context loses its text
            // placement after the first page.
            std::unique_ptr<gdi::Canvas> tela = gdi::Canvas::OnContext(cairo, tamanho.x, tamanho.y);
            SuperficieGdi superficie(*tela);
            paginas->reproduzir(pagina - 1, superficie);
            return true;
        }
        FitThisSizeToPage(tamanho);
        SuperficieWx superficie(*dc);
        paginas->reproduzir(pagina - 1, superficie);
        return true;
    }

    bool HasPage(int pagina) override { return pagina >= 1 && pagina <= quantidade(); }

    void GetPageInfo(int* minimo, int* maximo, int* de, int* ate) override
    {
        *minimo = *de = 1;
        *maximo = *ate = quantidade();
    }

    // The settings chosen, with the paper and orientation of the page printed on.
    wxPrintData comPagina(wxPrintData escolhidos) const
    {
        lerPagina(escolhidos, pagina, pontosPorPolegada);
        return escolhidos;
    }
    std::exception_ptr getErro() const { return erro; }

private:
    int quantidade() const { return paginas != nullptr ? paginas->getQuantidadePaginas() : 0; }

    std::string titulo;
    Diagramacao& diagramacao;
    wxPrintData dados;
    wxSize pagina;
    int pontosPorPolegada = 0;
    wxSize tamanho;
    const SuperficieGravada* paginas = nullptr;
    std::exception_ptr erro;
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

ImpressoraWx::ImpressoraWx() : dados(std::make_unique<wxPrintData>())
{
    // The settings as the toolkit's printer reads them back after its dialog (its resolution,
    // the locale's paper where they name none): the preview lays out as the printer prints.
    dados->ConvertToNative();
    dados->ConvertFromNative();
}

ImpressoraWx::~ImpressoraWx() = default;

int ImpressoraWx::getLarguraPagina() const { return tamanhoPaginaImpressao(*dados).x; }

int ImpressoraWx::getAlturaPagina() const { return tamanhoPaginaImpressao(*dados).y; }

wxPrintData& ImpressoraWx::getDadosImpressao() { return *dados; }

void ImpressoraWx::imprimir(const std::string& titulo, Diagramacao& diagramacao)
{
    // The engine shows the one printer error message: the toolkit logs none of its own.
    wxLogNull semRegistro;
    wxPrintDialogData dadosDialogo(*dados);
    dadosDialogo.SetAllPages(true);
    wxPrinter impressora(&dadosDialogo);
    Folhas folhas(titulo, diagramacao, *dados);
    const bool impresso = impressora.Print(perguntar ? pai : nullptr, &folhas, perguntar);
    if (folhas.getErro())
        std::rethrow_exception(folhas.getErro());
    if (!impresso) {
        if (wxPrinter::GetLastError() == wxPRINTER_CANCELLED)
            return;
        throw std::runtime_error("printer error");
    }
    // The settings chosen stay, for the next print and the preview.
    *dados = folhas.comPagina(impressora.GetPrintDialogData().GetPrintData());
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
