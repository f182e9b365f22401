#pragma once
// What the main form's file commands need from the form: its text, its title, questions,
// messages and the open and save dialogs. The wx main form implements it; tests use a fake.

#include <cstddef>
#include <optional>
#include <string>

namespace lyrabook {

enum class Resposta { Sim, Nao, Cancelar };

class TelaCifra {
public:
    virtual ~TelaCifra() = default;

    // The sheet as UTF-8 with CR LF between lines.
    virtual std::string getTexto() const = 0;
    // Shows the text from its start; false when the text area could not take all of it (it
    // stops at a zero byte) and holds only a part.
    virtual bool setTexto(const std::string& texto) = 0;
    // How many lines of the text last set the text area shows by their start only (too long to
    // lay out at once); the whole of each stays in the text.
    virtual std::size_t getLinhasEncurtadas() const = 0;
    virtual void setTitulo(const std::string& titulo) = 0;

    // A question with Yes and No, and Cancel when comCancelar; the program's caption.
    virtual Resposta perguntar(const std::string& texto, bool comCancelar) = 0;
    // A message with the OK button and the program's caption.
    virtual void mostrarMensagem(const std::string& texto) = 0;
    // The chosen path; nothing when the dialog was cancelled.
    virtual std::optional<std::string> escolherArquivoParaAbrir() = 0;
    virtual std::optional<std::string> escolherArquivoParaSalvar() = 0;
};

}
