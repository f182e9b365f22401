// The Help menu of the main form: the help pages and the about box.

#include <sys/stat.h>

#include "chordsheet/app/FormPrincipal.h"
#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/FormSplash.h"
#include "platform/vcl/forms/Modal.h"
#include "platform/win/Process.h"

namespace lyrabook {

namespace {

std::string aparar(const std::string& texto)
{
    const char* brancos = " \t\r\n";
    std::size_t inicio = texto.find_first_not_of(brancos);
    if (inicio == std::string::npos)
        return std::string();
    return texto.substr(inicio, texto.find_last_not_of(brancos) - inicio + 1);
}

}

void FormPrincipal::aoIndice(wxCommandEvent&)
{
    try {
        const std::string caminho =
            aparar(pastaPrograma + textoIdioma("parametros", "caminhoAjuda"));
        struct stat info;
        if (::stat(caminho.c_str(), &info) != 0 || !S_ISREG(info.st_mode)) {
            mostrarMensagem(textoIdioma("geral", "erroEncontrarAjuda"));
            return;
        }
        // The path goes to the opener as one argument: no quotes around it.
        win::OpenDocument(caminho);
    } catch (const std::exception&) {
        mostrarMensagem(textoIdioma("geral", "erroAbrirNavegador"));
    }
}

void FormPrincipal::aoSobre(wxCommandEvent&)
{
    FormSplash splash(this);
    mostrarModal(splash);
}

}
