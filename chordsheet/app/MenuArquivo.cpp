// The File menu of the main form: New, Open, Save, Save As, Print, Preview and Close.

#include <wx/utils.h>

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/PontoImpressao.h"
#include "chordsheet/core/TransposicaoCifra.h"

namespace lyrabook {

void FormPrincipal::aoNovo(wxCommandEvent&) { arquivo.novo(); }

void FormPrincipal::aoAbrir(wxCommandEvent&) { arquivo.abrir(); }

void FormPrincipal::aoSalvar(wxCommandEvent&) { arquivo.salvar(); }

void FormPrincipal::aoSalvarComo(wxCommandEvent&) { arquivo.salvarComo(); }

void FormPrincipal::aoImprimir(wxCommandEvent&) { imprimir(false); }

void FormPrincipal::aoVisualizar(wxCommandEvent&) { imprimir(true); }

void FormPrincipal::imprimir(bool visualizar)
{
    PedidoImpressao pedido;
    {
        wxBusyCursor ocupado;
        const std::string texto = getTexto();
        pedido.visualizar = visualizar;
        pedido.texto = textoParaImpressao(texto);
        pedido.trechos = colecionarTrechosAcordes(texto);
    }
    impressao->executar(pedido);
}

void FormPrincipal::aoFechar(wxCommandEvent&) { Close(); }

void FormPrincipal::aoFecharJanela(wxCloseEvent& evento)
{
    // The save-changes question runs also when the close cannot be refused; then only its
    // answer is of no use.
    if (!arquivo.fechar() && evento.CanVeto()) {
        evento.Veto();
        return;
    }
    Destroy();
}

}
