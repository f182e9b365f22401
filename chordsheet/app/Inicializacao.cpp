/*
 * Runs the program's start-up: the constructor hands the language manager its folder and the
 * form-based interaction before any language text is asked for. iniciar then picks the language,
 * records the folder in the registry, shows the main form and opens the sheet named on the command
 * line.
 */
#include "chordsheet/app/Inicializacao.h"

#include <wx/app.h>

#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/FormListaIdiomas.h"
#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/LinhaComando.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/GerenciadorIdiomas.h"
#include "platform/vcl/forms/Aplicacao.h"
#include "platform/win/MessageBox.h"
#include "platform/win/Registry.h"
#include "platform/wxhooks/CloseOnEndingSignal.h"
#include "platform/wxhooks/WindowOnScreen.h"

namespace lyrabook {

const char* const ChaveRegistroLyrabook = "SOFTWARE\\Norvane\\Lyrabook";

Inicializacao::Inicializacao(const std::string& pasta)
    : pasta(pasta),
      avisos(std::make_unique<DestinoAvisosForms>()),
      interacaoIdiomas(std::make_unique<InteracaoIdiomasForms>())
{
    GerenciadorIdiomas::instalarInteracao(interacaoIdiomas.get());
    GerenciadorIdiomas::instalarPasta(pasta);
}

Inicializacao::~Inicializacao() = default;

FormPrincipal* Inicializacao::iniciar(const std::vector<std::string>& argumentos)
{
    Fachada::getInstancia()->selecionarIdiomaPadrao();
    registrarPasta();
    // Choosing the language can end in an end request when no language could be had; no form is
    // made then, and the null return tells the caller.
    if (Avisos::isEncerramentoPedido())
        return nullptr;

    auto* principal = new FormPrincipal(pasta);
    wxTheApp->SetTopWindow(principal);
    // A logout closes the forms up as on Cancel rather than wait on a preview nobody looks at.
    fechamentoPorSinal = std::make_unique<win::CloseOnEndingSignal>(*principal);
    // On the screen before the sheet of the command line: a box it raises stands above it.
    win::ShowOnScreen(*principal);
    const std::string caminho = caminhoDaLinhaDeComando(argumentos);
    if (!caminho.empty())
        principal->abrirArquivo(caminho);
    // Only from here may a signal close the form; a signal that came during the opening above is
    // acted on now.
    fechamentoPorSinal->StartupOver();
    return principal;
}

void Inicializacao::registrarPasta()
{
    // A failed write only shows a warning; start-up goes on.
    if (!win::Registry::SetString(win::RegistryRoot::CurrentUser, ChaveRegistroLyrabook,
                                  "Install Path", pasta))
        win::ShowMessageBox(textoIdioma("geral", "erroCriarChave"),
                            textoIdioma("fmPrincipal", "titulo"), win::MB_OK);
}

std::string mensagemDaExcecao(std::exception_ptr excecao)
{
    try {
        std::rethrow_exception(excecao);
    } catch (const DException& erro) {
        return erro.getMensagem();
    } catch (const std::exception& erro) {
        return erro.what();
    } catch (...) {
        // An exception of any other type gets the generic invalid-file text.
        return textoIdioma("geral", "arquivoInvalido");
    }
}

}
