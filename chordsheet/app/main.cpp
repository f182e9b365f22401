// Lyrabook, the chord-sheet program: `lyrabook [SHEET]`. Every argument together, joined by
// blanks, names the sheet to open.

#include <wx/app.h>
#include <wx/translation.h>

#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/Inicializacao.h"
#include "chordsheet/core/Utilitarios.h"
#include "platform/win/MessageBox.h"
#include "platform/wxhooks/WxHooks.h"

namespace lyrabook {

class AplicacaoLyrabook : public wxApp {
public:
    bool OnInit() override
    {
        // The toolkit's own texts (the titles of the open and save dialogs) in the desktop's
        // language where the toolkit has a catalog of it, as the platform's dialogs spoke it.
        wxTranslations::Set(new wxTranslations());
        wxTranslations::Get()->AddStdCatalog();
        // Message boxes and questions become the toolkit's dialogs for as long as the program runs.
        ganchos = std::make_unique<win::WxHooks>();
        std::vector<std::string> argumentos;
        for (int i = 1; i < argc; ++i)
            argumentos.emplace_back(argv[i].utf8_str());
        inicializacao = std::make_unique<Inicializacao>(getCaminhoModulo("Lyrabook.exe"));
        try {
            return inicializacao->iniciar(argumentos) != nullptr;
        } catch (...) {
            mostrarExcecao();
            return false;
        }
    }

    int OnExit() override
    {
        inicializacao.reset();
        ganchos.reset();
        return wxApp::OnExit();
    }

    // An exception that reaches the loop is shown with its own message; the program goes on.
    bool OnExceptionInMainLoop() override
    {
        mostrarExcecao();
        return true;
    }

private:
    // Shows the exception being handled with its own message.
    static void mostrarExcecao()
    {
        win::ShowMessageBox(mensagemDaExcecao(std::current_exception()),
                            textoIdioma("geral", "tituloAplicacao"), win::MB_OK | win::MB_ICONERROR);
    }

    std::unique_ptr<win::WxHooks> ganchos;
    std::unique_ptr<Inicializacao> inicializacao;
};

}

wxIMPLEMENT_APP(lyrabook::AplicacaoLyrabook);
