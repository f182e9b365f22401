#pragma once
// The chord-sheet program's start-up, apart from the wx application object so that tests run
// it with a folder and arguments of their own:
//  1. the core's notices become message boxes; the language chooser gets its window;
//  2. the language "English" is loaded (or chosen); without one the program is asked to end;
//  3. the main form is made and shown, and start-up waits until it is on the screen;
//  4. the arguments name the sheet to open (LinhaComando.h);
//  5. the program's folder is written as "Install Path", where the plug-in and the editor find
//     the program.
// From the main form's making on, SIGTERM and SIGINT close it as its close box would (once
// start-up is over).

#include <memory>
#include <string>
#include <vector>

namespace win {
class CloseOnEndingSignal;
}

namespace lyrabook {

class DestinoAvisosForms;
class FormPrincipal;
class InteracaoIdiomasForms;

extern const char* const ChaveRegistroLyrabook; // "SOFTWARE\Norvane\Lyrabook"

class Inicializacao {
public:
    // pasta: the program's folder, ending in '/', where its language files are.
    explicit Inicializacao(const std::string& pasta);
    ~Inicializacao();
    Inicializacao(const Inicializacao&) = delete;
    Inicializacao& operator=(const Inicializacao&) = delete;

    // The main form, shown; null when the program was asked to end during start-up.
    FormPrincipal* iniciar(const std::vector<std::string>& argumentos);

private:
    void registrarPasta();

    std::string pasta;
    std::unique_ptr<DestinoAvisosForms> avisos;
    std::unique_ptr<InteracaoIdiomasForms> interacaoIdiomas;
    std::unique_ptr<win::CloseOnEndingSignal> fechamentoPorSinal;
};

// The message of an exception that reached the top: a DException's own message, else what()
// says, else a general text.
std::string mensagemDaExcecao(std::exception_ptr excecao);

}
