/*
 * Reports a running layout to the user without showing anything during its first SegundosSemJanela
 * seconds. The layout calls continuar with the pages laid out so far and the fraction done. Once
 * that time has passed, the first call creates the progress window and every call updates it. A
 * false answer asks the layout to stop.
 */
#include "chordsheet/print/wx/ProgressoDiagramacao.h"

#include <chrono>

#include <wx/button.h>
#include <wx/progdlg.h>

#include "chordsheet/core/Textos.h"

namespace lyrabook {

namespace {

constexpr int Escala = 1000;  // the bar's steps

wxString texto(const char* secao, const char* chave) { return wxString::FromUTF8(Textos::getTexto(secao, chave)); }

wxString mensagem(int paginas) { return texto("fmVisualizarImpressao", "lblPagina") + wxString::Format(" %d", paginas); }

}

ProgressoDiagramacao::ProgressoDiagramacao(wxWindow* pai, Relogio relogio)
    : pai(pai), relogio(std::move(relogio)), inicio(this->relogio())
{
}

ProgressoDiagramacao::~ProgressoDiagramacao() = default;

double ProgressoDiagramacao::segundosDoSistema()
{
    // The epoch is arbitrary, so only differences between two readings mean anything.
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

bool ProgressoDiagramacao::continuar(int paginas, double fracao)
{
    const double agora = relogio();
    if (!janela) {
        // inicio is read from the same clock at construction, so the window waits for the layout's
        // first second.
        if (agora - inicio <= SegundosSemJanela)
            return true;
        // The texts of the preview: its caption, and its word before the page number.
        janela = std::make_unique<wxGenericProgressDialog>(texto("fmVisualizarImpressao", "titulo"),
                                                           mensagem(paginas), Escala, pai,
                                                           wxPD_APP_MODAL | wxPD_CAN_ABORT);
        if (auto* cancelar = dynamic_cast<wxButton*>(janela->FindWindow(wxID_CANCEL)))
            cancelar->SetLabel(texto("geral", "rotuloBtnCancelar"));
    }
    // The fraction is clamped to 0..1 and scaled to at most Escala − 1, so the bar never reaches
    // the dialog's maximum; 0.5 gives 499.
    const int valor = static_cast<int>(std::min(std::max(fracao, 0.0), 1.0) * (Escala - 1));
    // Update answers false once Cancel is pressed, and WasCancelled is checked as well.
    return janela->Update(valor, mensagem(paginas)) && !janela->WasCancelled();
}

}
