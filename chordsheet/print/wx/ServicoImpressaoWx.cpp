/*
 * Runs the print and preview commands over the print engine singleton. executar loads the sheet's
 * chords and text into the engine and shows the options form. Its confirmation comes back to
 * confirmar, which either prints, or lays out page 1 at 100 % and shows the preview. Page and zoom
 * changes from the preview come back through visualizar, and its Print button comes back through
 * imprimir. Every form goes through the hook `mostrar`. For the print dialog, dialogoNativo
 * decides whether dialogoWx lets the toolkit show its own dialog or uses the hook.
 */
#include "chordsheet/print/wx/ServicoImpressaoWx.h"

#include <wx/utils.h>

#include "chordsheet/core/GerenciadorInstrumentos.h"
#include "chordsheet/print/GerenciadorImpressao.h"
#include "chordsheet/print/wx/FormImpressao.h"
#include "chordsheet/print/wx/FormVisualizarImpressao.h"
#include "chordsheet/print/wx/ImpressoraWx.h"
#include "chordsheet/print/wx/ProgressoDiagramacao.h"

namespace lyrabook {

namespace {

GerenciadorImpressao& motor() { return *GerenciadorImpressao::getInstancia(); }

// This assumes the instrument manager has a current instrument.
const InstrumentoCordas& instrumentoAtual() { return *GerenciadorInstrumentos::getInstancia()->getInstrumentoAtual(); }

// The engine reports to the progress window while this lives.
class AcompanhamentoInstalado {
public:
    // The guard installs the progress window as the engine's progress reporter for one layout.
    explicit AcompanhamentoInstalado(AcompanhamentoDiagramacao& acompanhamento)
    {
        motor().setAcompanhamento(&acompanhamento);
    }
    // It is cleared on every exit, exceptions included, so the engine never keeps a pointer to the
    // destroyed progress object.
    ~AcompanhamentoInstalado() { motor().setAcompanhamento(nullptr); }
    AcompanhamentoInstalado(const AcompanhamentoInstalado&) = delete;
    AcompanhamentoInstalado& operator=(const AcompanhamentoInstalado&) = delete;
};

}

// dialogoWx's lambdas read `mostrar` and dialogoNativo when they are called, so later calls to
// setMostrarDialogo and setDialogoImpressaoNativo reach the print dialog too.
ServicoImpressaoWx::ServicoImpressaoWx(wxWindow* pai)
    : pai(pai),
      mostrar([](wxDialog& dialogo) { return dialogo.ShowModal(); }),
      relogio(&ProgressoDiagramacao::segundosDoSistema),
      impressora(std::make_unique<ImpressoraWx>()),
      dialogoWx(std::make_unique<DialogoImpressaoWx>(
          pai, *impressora, [this](wxDialog& dialogo) { return mostrar(dialogo); },
          [this] { return dialogoNativo && dialogoNativo(); }))
{
    // By default the toolkit's own print dialog is used.
    dialogoNativo = [] { return true; };
    formImpressao = new FormImpressao(pai, [this](const EscolhaImpressao& escolha) { confirmar(escolha); });
    formVisualizar = new FormVisualizarImpressao(
        pai, [this](int pagina, int zoom) { visualizar(pagina, zoom, formImpressao->getEscolha()); },
        [this] {
            // The current choice on the options form is read again on each print.
            const EscolhaImpressao escolha = formImpressao->getEscolha();
            // Printing can change the paper in the print settings, and the preview takes its page
            // size from them, so the same page is laid out again.
            imprimir(escolha.modo, escolha.rotulo, escolha.teclado);
            // The paper chosen in the print dialog is the preview's too.
            visualizar(formVisualizar->getPagina(), formVisualizar->getZoom(), escolha);
        });
    // Registers the preview form as the engine's preview destination. The destructor unregisters
    // it.
    motor().setDestinoVisualizacao(formVisualizar);
}

ServicoImpressaoWx::~ServicoImpressaoWx() { motor().setDestinoVisualizacao(nullptr); }

void ServicoImpressaoWx::executar(bool visualizar, const std::string& texto, const std::vector<std::string>& trechos)
{
    // The list is cleared first so that chords do not pile up across runs.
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
    // Without a preview the choice goes straight to the printer.
    if (!escolha.visualizar) {
        imprimir(escolha.modo, escolha.rotulo, escolha.teclado);
        return;
    }
    // The zoom list goes back to its first entry, to match the 100 passed below.
    formVisualizar->iniciarZoom();
    // A cancelled layout shows no preview.
    if (!visualizar(1, 100, escolha))
        return;
    formVisualizar->CentreOnScreen();  // where the last preview was left is no matter
    mostrar(*formVisualizar);
}

bool ServicoImpressaoWx::visualizar(int pagina, int zoom, const EscolhaImpressao& escolha)
{
    wxBusyCursor ocupado;
    // The page size is read from the print settings on each layout, so a paper chosen in the print
    // dialog applies.
    motor().setPaginaImpressora(impressora->getLarguraPagina(), impressora->getAlturaPagina());
    // A new progress object per layout starts its one-second clock at this call.
    ProgressoDiagramacao progresso(pai, relogio);
    AcompanhamentoInstalado instalado(progresso);
    return motor().visualizar(escolha.modo, escolha.rotulo, pagina, zoom, motor().getAcordes(), motor().getTexto(),
                              instrumentoAtual(), escolha.teclado);
}

void ServicoImpressaoWx::imprimir(int modo, int rotulo, bool teclado)
{
    motor().setInstrumentoDiagrama(teclado);
    motor().verificarImpressora(dialogo(), modo, rotulo, motor().getAcordes(), motor().getTexto(), instrumentoAtual(),
                                teclado);
}

DialogoImpressao& ServicoImpressaoWx::dialogo()
{
    // A substitute, when one is set, is used in place of the toolkit's dialog.
    if (dialogoSubstituto != nullptr)
        return *dialogoSubstituto;
    return *dialogoWx;
}

void ServicoImpressaoWx::setMostrarDialogo(MostrarDialogo novo)
{
    mostrar = std::move(novo);
    // Once a hook is set, the print dialog goes through it too. A later setDialogoImpressaoNativo
    // can turn the native dialog back on.
    dialogoNativo = [] { return false; };
}

void ServicoImpressaoWx::setDialogoImpressaoNativo(std::function<bool()> nativo) { dialogoNativo = std::move(nativo); }

wxPrintData& ServicoImpressaoWx::getDadosImpressao() { return impressora->getDadosImpressao(); }

void ServicoImpressaoWx::setRelogio(Relogio novo) { relogio = std::move(novo); }

void ServicoImpressaoWx::setDialogoImpressao(DialogoImpressao* substituto) { dialogoSubstituto = substituto; }

FormImpressao& ServicoImpressaoWx::getFormImpressao() { return *formImpressao; }

FormVisualizarImpressao& ServicoImpressaoWx::getFormVisualizar() { return *formVisualizar; }

}
