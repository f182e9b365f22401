/*
 * Shows the open and save dialogs through a hook that can be replaced. An installed hook answers
 * the request itself; otherwise a wxFileDialog is built with the toolkit's title and the filter
 * rewritten by curingaSemCaixa. The hook lives in a function-local static, so installing one
 * changes every later call until another is installed.
 */
#include "platform/vcl/forms/DialogoArquivo.h"

#include <cctype>
#include <vector>

#include <wx/filedlg.h>
#include <wx/translation.h>

namespace lyrabook {

namespace {

GanchoDialogoArquivo& ganchoAtual()
{
    static GanchoDialogoArquivo gancho;
    return gancho;
}

std::vector<std::string> partes(const std::string& texto, char separador)
{
    std::vector<std::string> resultado;
    std::size_t inicio = 0;
    // Splits at every separator and keeps empty fields: "a||b" gives "a", "", "b", and a text
    // without the separator comes back as one field.
    for (std::size_t fim; (fim = texto.find(separador, inicio)) != std::string::npos; inicio = fim + 1)
        resultado.push_back(texto.substr(inicio, fim - inicio));
    resultado.push_back(texto.substr(inicio));
    return resultado;
}

std::string padraoSemCaixa(const std::string& padrao)
{
    std::string resultado;
    for (char c : padrao) {
        const unsigned char u = static_cast<unsigned char>(c);
        // Only ASCII letters become bracket pairs ("t" -> "[tT]"); bytes of UTF-8 sequences and
        // wildcard characters such as '*' and '.' pass unchanged.
        if (std::isalpha(u) && u < 0x80)
            resultado += std::string("[") + static_cast<char>(std::tolower(u)) +
                         static_cast<char>(std::toupper(u)) + "]";
        else
            resultado += c;
    }
    return resultado;
}

// The program gives its dialogs no title, and the platform's then showed their standard one:
// the toolkit's titles of its own open and save dialogs, in the desktop's language where the
// toolkit has a catalog of it.
wxString tituloPadrao(PedidoDialogoArquivo::Tipo tipo)
{
    return tipo == PedidoDialogoArquivo::Abrir ? _("Open File") : _("Save As");
}

}

std::string curingaSemCaixa(const std::string& filtro)
{
    std::string texto = filtro;
    // Without dropping the trailing '|', "Text|*.txt|" would end in an empty field taken as a
    // further description.
    if (!texto.empty() && texto.back() == '|')
        texto.pop_back();
    std::vector<std::string> campos = partes(texto, '|');
    std::string resultado;
    for (std::size_t i = 0; i < campos.size(); ++i) {
        if (i > 0)
            resultado += '|';
        // Fields alternate description and pattern list: even indexes are kept as written, and odd
        // ones are made case-blind pattern by pattern.
        if (i % 2 == 0) {
            resultado += campos[i]; // a description
            continue;
        }
        std::vector<std::string> padroes = partes(campos[i], ';');
        for (std::size_t p = 0; p < padroes.size(); ++p)
            resultado += (p > 0 ? ";" : "") + padraoSemCaixa(padroes[p]);
    }
    return resultado;
}

std::optional<std::string> mostrarDialogoArquivo(wxWindow* dono, const PedidoDialogoArquivo& pedido)
{
    if (ganchoAtual())
        return ganchoAtual()(pedido);
    const long estilo = pedido.tipo == PedidoDialogoArquivo::Abrir ? wxFD_OPEN | wxFD_FILE_MUST_EXIST
                                                                    : wxFD_SAVE;
    wxFileDialog dialogo(dono, tituloPadrao(pedido.tipo), wxEmptyString, wxEmptyString,
                         wxString::FromUTF8(curingaSemCaixa(pedido.filtro)), estilo);
    if (dialogo.ShowModal() != wxID_OK)
        return std::nullopt;
    return std::string(dialogo.GetPath().utf8_str());
}

GanchoDialogoArquivo instalarGanchoDialogoArquivo(GanchoDialogoArquivo gancho)
{
    GanchoDialogoArquivo anterior = std::move(ganchoAtual());
    ganchoAtual() = std::move(gancho);
    return anterior;
}

}
