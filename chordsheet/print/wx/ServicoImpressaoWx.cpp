#include "chordsheet/print/wx/ServicoImpressaoWx.h"

#include <wx/utils.h>

#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/print/GerenciadorImpressao.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/print/wx/FormVisualizarImpressao.h"
#include "chordsheet/print/wx/ImpressoraWx.h"
#include "platform/vcl/forms/ImpressorasSistema.h"

namespace lyrabook {

namespace {

GerenciadorImpressao& motor() { return *GerenciadorImpressao::getInstancia(); }

const InstrumentoCordas& instrumentoAtual() { return *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual(); }

}

ServicoImpressaoWx::ServicoImpressaoWx(wxWindow* pai)
    : mostrar([](wxDialog& dialogo) { return dialogo.ShowModal(); }),
      impressora(std::make_unique<ImpressoraWx>()),
      dialogoWx(std::make_unique<DialogoImpressaoWx>(
          pai, *impressora, [this](wxDialog& dialogo) { return mostrar(dialogo); },
          [this] { return dialogoNativo && dialogoNativo(); }))
{
    dialogoNativo = [] { return true; };
    paginaImpressora = [this]() -> std::optional<Pagina> {
        if (!existeImpressoraSistema())
            return std::nullopt;
        return Pagina{impressora->getLarguraPagina(), impressora->getAlturaPagina()};
    };
    formImpressao = new FormImpressao(pai, [this](const EscolhaImpressao& escolha) { confirmar(escolha); });
    formVisualizar = new FormVisualizarImpressao(
        pai,
        [this](int pagina, int zoom) {
            wxBusyCursor ocupado;
            motor().atualizarVisualizacao(pagina, zoom, formImpressao->isDiagramaTeclado());
        },
        [this] {
            imprimir(formImpressao->getModoImpressao(), formImpressao->getTipoRotulo(),
                     formImpressao->isDiagramaTeclado());
        });
    motor().setDestinoVisualizacao(formVisualizar);
}

ServicoImpressaoWx::~ServicoImpressaoWx() { motor().setDestinoVisualizacao(nullptr); }

void ServicoImpressaoWx::executar(bool visualizar, const std::string& texto, const std::vector<std::string>& trechos)
{
    motor().limparAcordes();
    for (const std::string& trecho : trechos)
        motor().adicionarAcorde(trecho);
    motor().setTexto(texto);
    formImpressao->CentreOnParent();  // the main form may have moved since
    formImpressao->iniciarOpcoes(0);
    formImpressao->setModoVisualizacao(visualizar);
    mostrar(*formImpressao);
}

void ServicoImpressaoWx::confirmar(const EscolhaImpressao& escolha)
{
    motor().setInstrumentoDiagrama(escolha.teclado);
    if (!escolha.visualizar) {
        imprimir(escolha.modo, escolha.rotulo, escolha.teclado);
        return;
    }
    {
        wxBusyCursor ocupado;
        const std::optional<Pagina> pagina = paginaImpressora();
        motor().setPaginaImpressora(pagina ? pagina->largura : 0, pagina ? pagina->altura : 0);
        motor().visualizar(escolha.modo, escolha.rotulo, 1, 100, motor().getAcordes(), motor().getTexto(),
                           instrumentoAtual(), escolha.teclado);
    }
    mostrar(*formVisualizar);
}

void ServicoImpressaoWx::imprimir(int modo, int rotulo, bool teclado)
{
    motor().setInstrumentoDiagrama(teclado);
    motor().verificarImpressora(dialogo(), modo, rotulo, motor().getAcordes(), motor().getTexto(), instrumentoAtual(),
                                teclado);
}

DialogoImpressao& ServicoImpressaoWx::dialogo()
{
    if (dialogoSubstituto != nullptr)
        return *dialogoSubstituto;
    return *dialogoWx;
}

void ServicoImpressaoWx::setMostrarDialogo(MostrarDialogo novo)
{
    mostrar = std::move(novo);
    dialogoNativo = [] { return false; };
}

void ServicoImpressaoWx::setDialogoImpressaoNativo(std::function<bool()> nativo) { dialogoNativo = std::move(nativo); }

void ServicoImpressaoWx::setPaginaImpressora(PaginaImpressora pagina) { paginaImpressora = std::move(pagina); }

void ServicoImpressaoWx::setDialogoImpressao(DialogoImpressao* substituto) { dialogoSubstituto = substituto; }

FormImpressao& ServicoImpressaoWx::getFormImpressao() { return *formImpressao; }

FormVisualizarImpressao& ServicoImpressaoWx::getFormVisualizar() { return *formVisualizar; }

}
