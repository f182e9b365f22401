#pragma once
// The chord-sheet program's main form: the sheet's text area under the File, Edit and Help
// menus. The file commands' decisions live in ArquivoCifra and the sheet operations in
// TransposicaoCifra; the form shows, asks and forwards. The handlers of each menu are in a
// file of their own (MenuArquivo.cpp, MenuEditar.cpp, MenuAjuda.cpp).

#include <memory>
#include <optional>
#include <string>

#include <wx/frame.h>

#include "chordsheet/app/ArquivoCifra.h"
#include "chordsheet/app/TelaCifra.h"
#include "chordsheet/core/CodigoAcorde.h"

class wxCloseEvent;
class wxCommandEvent;

namespace lyrabook {

class AreaTexto;
class ServicoImpressao;

class FormPrincipal : public wxFrame, public TelaCifra {
public:
    // pastaPrograma: the program's folder (ending in '/'), where the help pages are.
    explicit FormPrincipal(const std::string& pastaPrograma);
    ~FormPrincipal() override;

    // The file named on the command line.
    void abrirArquivo(const std::string& caminho);

    AreaTexto& getAreaTexto() { return *memoTextoCifra; }
    ArquivoCifra& getArquivo() { return arquivo; }

    // TelaCifra
    std::string getTexto() const override;
    bool setTexto(const std::string& texto) override;
    std::size_t getLinhasEncurtadas() const override;
    void setTitulo(const std::string& titulo) override;
    Resposta perguntar(const std::string& texto, bool comCancelar) override;
    void mostrarMensagem(const std::string& texto) override;
    std::optional<std::string> escolherArquivoParaAbrir() override;
    std::optional<std::string> escolherArquivoParaSalvar() override;

private:
    void criarMenus();
    void ligarComandos();

    // File menu (MenuArquivo.cpp)
    void aoNovo(wxCommandEvent&);
    void aoAbrir(wxCommandEvent&);
    void aoSalvar(wxCommandEvent&);
    void aoSalvarComo(wxCommandEvent&);
    void aoImprimir(wxCommandEvent&);
    void aoVisualizar(wxCommandEvent&);
    void aoFechar(wxCommandEvent&);
    void aoFecharJanela(wxCloseEvent& evento);
    void imprimir(bool visualizar);

    // Edit menu (MenuEditar.cpp)
    void aoCopiar(wxCommandEvent&);
    void aoColar(wxCommandEvent&);
    void aoRecortar(wxCommandEvent&);
    void aoSelecionarTudo(wxCommandEvent&);
    void aoTransporAcima(wxCommandEvent&);
    void aoTransporAbaixo(wxCommandEvent&);
    void transpor(DirecaoTransposicao direcao);

    // Help menu (MenuAjuda.cpp)
    void aoIndice(wxCommandEvent&);
    void aoSobre(wxCommandEvent&);

    std::string pastaPrograma;
    AreaTexto* memoTextoCifra; // owned by the window
    ArquivoCifra arquivo;
    std::unique_ptr<ServicoImpressao> impressao;
};

}
