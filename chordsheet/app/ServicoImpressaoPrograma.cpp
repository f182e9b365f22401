// The program's Print and Preview: the main form's request goes to the print service of the
// toolkit side of printing, which shows the print options, the preview and the print dialog.

#include "chordsheet/app/PontoImpressao.h"

#include "chordsheet/print/wx/ServicoImpressaoWx.h"
#include "platform/vcl/forms/Modal.h"

namespace lyrabook {

namespace {

class ServicoImpressaoPrograma : public ServicoImpressao {
public:
    // The print forms are shown through the program's modal hook like every other form.
    explicit ServicoImpressaoPrograma(wxWindow& formPrincipal) : servico(&formPrincipal)
    {
        servico.setMostrarDialogo([](wxDialog& formulario) { return mostrarModal(formulario); });
        // The toolkit's print dialog prints as it closes; only a hook answers it apart.
        servico.setDialogoImpressaoNativo([] { return !isGanchoModalInstalado(); });
    }

    void executar(const PedidoImpressao& pedido) override
    {
        servico.executar(pedido.visualizar, pedido.texto, pedido.trechos);
    }

private:
    ServicoImpressaoWx servico;
};

}

std::unique_ptr<ServicoImpressao> criarServicoImpressao(wxWindow& formPrincipal)
{
    return std::make_unique<ServicoImpressaoPrograma>(formPrincipal);
}

}
