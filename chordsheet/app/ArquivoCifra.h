#pragma once
// The sheet the main form holds: its file, whether it changed, and the commands New, Open,
// Save, Save As and Close with their questions. No window in here: the form (TelaCifra) asks
// and shows, this class decides.
//
// A hand-off file (the print file the media-player plug-in or the editor gives on the command
// line, "~VELORIN*.TMP") can be edited and printed but is never written: Save turns into Save
// As, and the file is deleted once the sheet moves on to another file or the program closes,
// unless Save As has since moved the sheet elsewhere. One that the command line fails to open
// is deleted at once.
//
// A file whose text the form cannot hold whole (a zero byte, say) opens as an untitled sheet,
// with a message, so that no save goes over the file unasked. One with lines the form shows by
// their start only opens as usual, with a message that says so.

#include <string>

namespace lyrabook {

class TelaCifra;

// True when the file-name part of the path begins with "~VELORIN" and ends in ".TMP", in any
// letter case.
bool isArquivoTemporario(const std::string& caminho);

class ArquivoCifra {
public:
    explicit ArquivoCifra(TelaCifra& tela);

    // Sets the title; the text stays (the form put its instructions there).
    void iniciar();
    // The file named on the command line; on failure the "invalid file" message (or the reason
    // of a file refused for one: no right to read it, a folder, a pipe, a device, too large),
    // and the sheet stays untitled.
    void abrirArquivoInicial(const std::string& caminho);

    // Each returns false when the user stopped it or it failed; Save and Save As return true
    // only when they wrote the sheet. A sheet grown longer than the program opens is written
    // whole, and the user is told.
    bool novo();
    bool abrir();
    bool salvar();
    bool salvarComo();
    // True when the program may close (the hand-off file is then gone).
    bool fechar();

    // Any change of the form's text.
    void marcarModificado() { modificado = true; }
    bool isModificado() const { return modificado; }
    const std::string& getNomeArquivo() const { return nomeArquivo; }

private:
    // The save-changes question; false when the command must stop.
    bool confirmarDescarte();
    bool carregar(const std::string& caminho, bool mostrarMensagemDaExcecao);
    bool gravar(const std::string& caminho);
    void descartarArquivoTemporario(const std::string& excetoCaminho = std::string());
    void atualizarTitulo();

    TelaCifra& tela;
    std::string nomeArquivo;
    bool modificado = false;
};

}
