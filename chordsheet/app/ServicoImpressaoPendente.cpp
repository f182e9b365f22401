// Until printing exists, Print and Preview say so instead of doing nothing.

#include "chordsheet/app/PontoImpressao.h"

#include "chordsheet/app/Fachada.h"
#include "platform/win/MessageBox.h"

namespace lyrabook {

namespace {

class ServicoImpressaoPendente : public ServicoImpressao {
public:
    void executar(const PedidoImpressao&) override
    {
        win::ShowMessageBox(textoIdioma("fmImpressao", "erroImpressora"),
                            textoIdioma("geral", "tituloAplicacao"), win::MB_OK);
    }
};

}

std::unique_ptr<ServicoImpressao> criarServicoImpressao(wxWindow&)
{
    return std::make_unique<ServicoImpressaoPendente>();
}

}
