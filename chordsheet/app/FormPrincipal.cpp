/*
 * Builds the main form and implements the TelaCifra side that ArquivoCifra drives: text in and out
 * of the text area, the title, questions, messages, and the open and save dialogs. Members are
 * built in declaration order, so the text area exists before ArquivoCifra, which holds the form
 * itself, and before the print service. The constructor then builds the menus, binds them to their
 * handlers, puts the instructions in the text area and sets the title. Each text event marks the
 * sheet modified, and that flag is what later makes the file commands ask to save.
 */
#include "chordsheet/app/FormPrincipal.h"

#include <wx/app.h>
#include <wx/menu.h>

#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/IdsControles.h"
#include "chordsheet/app/PontoImpressao.h"
#include "platform/vcl/forms/AreaTexto.h"
#include "platform/vcl/forms/DialogoArquivo.h"
#include "platform/win/MessageBox.h"
#include "platform/wxhooks/WindowOnScreen.h"

namespace lyrabook {

namespace {

wxString wx(const std::string& texto) { return wxString::FromUTF8(texto); }

// A menu caption from the language file with its shortcut.
wxString rotulo(const char* chave, const char* atalho = nullptr)
{
    // The language file's caption comes first; a tab and then the shortcut makes wxWidgets show
    // the shortcut in the menu and register it as the item's accelerator.
    wxString texto = wx(textoIdioma("menu", chave));
    if (atalho != nullptr)
        texto << '\t' << atalho;
    return texto;
}

}

FormPrincipal::FormPrincipal(const std::string& pastaPrograma)
    : wxFrame(nullptr, wxID_ANY, wxEmptyString, wxDefaultPosition, wxSize(750, 550)),
      pastaPrograma(pastaPrograma),
      memoTextoCifra(new AreaTexto(this, ID_MEMO_TEXTO_CIFRA, "Lucida Console", 10)),
      arquivo(*this),
      impressao(criarServicoImpressao(*this))
{
    criarMenus();
    ligarComandos();
    // Set after the text binding, so it may mark the sheet modified; arquivo.iniciar() right after
    // clears the flag, so the instructions never count as an edit.
    memoTextoCifra->setTexto(textoIdioma("fmPrincipal", "textoMemoCifra"));
    memoTextoCifra->SetToolTip(wx(textoIdioma("fmPrincipal", "hintMemoCifra")));
    arquivo.iniciar();
    win::CentreOnScreenWhenShown(*this);
}

FormPrincipal::~FormPrincipal() = default;

void FormPrincipal::criarMenus()
{
    auto* arquivoMenu = new wxMenu();
    arquivoMenu->Append(ID_MENU_NOVO, rotulo("lblNovo", "Ctrl+N"));
    arquivoMenu->Append(ID_MENU_ABRIR, rotulo("lblAbrir"));
    arquivoMenu->AppendSeparator();
    arquivoMenu->Append(ID_MENU_SALVAR, rotulo("lblSalvar", "Ctrl+S"));
    arquivoMenu->Append(ID_MENU_SALVAR_COMO, rotulo("lblSalvarComo"));
    arquivoMenu->AppendSeparator();
    arquivoMenu->Append(ID_MENU_IMPRIMIR, rotulo("lblImprimir"));
    arquivoMenu->Append(ID_MENU_VISUALIZAR, rotulo("lblVisualizarImpressao"));
    arquivoMenu->AppendSeparator();
    arquivoMenu->Append(ID_MENU_FECHAR, rotulo("lblClose"));

    auto* transpor = new wxMenu();
    transpor->Append(ID_MENU_TRANSPOR_ACIMA, rotulo("lblTransporAcima"));
    transpor->Append(ID_MENU_TRANSPOR_ABAIXO, rotulo("lblTransporAbaixo"));
    auto* editar = new wxMenu();
    editar->Append(ID_MENU_COPIAR, rotulo("lblCopiar", "Ctrl+C"));
    editar->Append(ID_MENU_COLAR, rotulo("lblColar", "Ctrl+V"));
    editar->Append(ID_MENU_RECORTAR, rotulo("lblRecortar", "Ctrl+X"));
    editar->Append(ID_MENU_SELECIONAR_TUDO, rotulo("lblSelecionarTudo", "Ctrl+A"));
    editar->AppendSeparator();
    editar->AppendSubMenu(transpor, rotulo("lblTrasposicao"));

    auto* ajuda = new wxMenu();
    ajuda->Append(ID_MENU_INDICE, rotulo("lblIndex", "F1"));
    ajuda->Append(ID_MENU_SOBRE, rotulo("lblSobre"));

    auto* barra = new wxMenuBar();
    barra->Append(arquivoMenu, rotulo("lblArquivo"));
    barra->Append(editar, rotulo("lblEditar"));
    barra->Append(ajuda, rotulo("lblAjuda"));
    SetMenuBar(barra);
}

void FormPrincipal::ligarComandos()
{
    Bind(wxEVT_MENU, &FormPrincipal::aoNovo, this, ID_MENU_NOVO);
    Bind(wxEVT_MENU, &FormPrincipal::aoAbrir, this, ID_MENU_ABRIR);
    Bind(wxEVT_MENU, &FormPrincipal::aoSalvar, this, ID_MENU_SALVAR);
    Bind(wxEVT_MENU, &FormPrincipal::aoSalvarComo, this, ID_MENU_SALVAR_COMO);
    Bind(wxEVT_MENU, &FormPrincipal::aoImprimir, this, ID_MENU_IMPRIMIR);
    Bind(wxEVT_MENU, &FormPrincipal::aoVisualizar, this, ID_MENU_VISUALIZAR);
    Bind(wxEVT_MENU, &FormPrincipal::aoFechar, this, ID_MENU_FECHAR);
    Bind(wxEVT_MENU, &FormPrincipal::aoCopiar, this, ID_MENU_COPIAR);
    Bind(wxEVT_MENU, &FormPrincipal::aoColar, this, ID_MENU_COLAR);
    Bind(wxEVT_MENU, &FormPrincipal::aoRecortar, this, ID_MENU_RECORTAR);
    Bind(wxEVT_MENU, &FormPrincipal::aoSelecionarTudo, this, ID_MENU_SELECIONAR_TUDO);
    Bind(wxEVT_MENU, &FormPrincipal::aoTransporAcima, this, ID_MENU_TRANSPOR_ACIMA);
    Bind(wxEVT_MENU, &FormPrincipal::aoTransporAbaixo, this, ID_MENU_TRANSPOR_ABAIXO);
    Bind(wxEVT_MENU, &FormPrincipal::aoIndice, this, ID_MENU_INDICE);
    Bind(wxEVT_MENU, &FormPrincipal::aoSobre, this, ID_MENU_SOBRE);
    Bind(wxEVT_CLOSE_WINDOW, &FormPrincipal::aoFecharJanela, this);
    // Each text event marks the sheet modified; ArquivoCifra clears the flag after each load, save
    // or new sheet.
    memoTextoCifra->Bind(wxEVT_TEXT, [this](wxCommandEvent&) { arquivo.marcarModificado(); });
    // A paste whose long lines the text area cut short is reported with the same message as a file
    // opened with shortened lines.
    memoTextoCifra->aoEncurtarColando([this] { mostrarMensagem(textoIdioma("geral", "linhasEncurtadas")); });
}

void FormPrincipal::abrirArquivo(const std::string& caminho) { arquivo.abrirArquivoInicial(caminho); }

std::string FormPrincipal::getTexto() const { return memoTextoCifra->getTexto(); }

// False when the text area could not hold the text whole; ArquivoCifra then opens the sheet
// untitled.
bool FormPrincipal::setTexto(const std::string& texto) { return memoTextoCifra->setTexto(texto); }

std::size_t FormPrincipal::getLinhasEncurtadas() const { return memoTextoCifra->getLinhasEncurtadas(); }

void FormPrincipal::setTitulo(const std::string& titulo)
{
    SetTitle(wx(titulo));
    // The application's display name follows the title too; the check covers a form made with no
    // wxApp.
    if (wxTheApp != nullptr)
        wxTheApp->SetAppDisplayName(wx(titulo));
}

Resposta FormPrincipal::perguntar(const std::string& texto, bool comCancelar)
{
    const unsigned estilo = (comCancelar ? win::MB_YESNOCANCEL : win::MB_YESNO) | win::MB_ICONQUESTION;
    switch (win::ShowMessageBox(texto, textoIdioma("geral", "tituloAplicacao"), estilo)) {
    case win::IDYES:
        return Resposta::Sim;
    case win::IDNO:
        return Resposta::Nao;
    default:
        // Any other answer, such as the box being closed, is Cancel when Cancel was offered and No
        // otherwise, so only an explicit Yes goes ahead.
        return comCancelar ? Resposta::Cancelar : Resposta::Nao;
    }
}

void FormPrincipal::mostrarMensagem(const std::string& texto)
{
    win::ShowMessageBox(texto, textoIdioma("geral", "tituloAplicacao"), win::MB_OK);
}

std::optional<std::string> FormPrincipal::escolherArquivoParaAbrir()
{
    // Filters are caption|pattern pairs joined by '|'; the open dialog offers text files first,
    // then all files.
    const std::string filtro = textoIdioma("geral", "arquivoTexto") + " (*.txt)|*.TXT|" +
                               textoIdioma("geral", "todosArquivos") + "(*.*)|*.*|";
    return mostrarDialogoArquivo(this, {PedidoDialogoArquivo::Abrir, filtro});
}

std::optional<std::string> FormPrincipal::escolherArquivoParaSalvar()
{
    // Only the text filter here: salvarComo adds .txt itself to a name that lacks it.
    const std::string filtro = textoIdioma("geral", "arquivoTexto") + " (*.txt)|*.TXT|";
    return mostrarDialogoArquivo(this, {PedidoDialogoArquivo::Salvar, filtro});
}

}
