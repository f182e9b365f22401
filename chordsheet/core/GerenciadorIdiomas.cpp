/*
 * Finds the program's language files in a folder, loads the chosen one and serves its texts and
 * pictures. getInstancia builds the singleton from the installed folder and interaction, or from
 * the defaults, and makes it the text source of Textos, so instalarPasta and instalarInteracao
 * only take effect before that first call. The constructor fills two parallel lists, display names
 * and file base names. selecionarIdioma and escolherIdioma load an entry through carregarIdioma,
 * which remembers the loaded index. Until a language is loaded, getTexto returns empty text and
 * getImagem returns null.
 */
#include "chordsheet/core/GerenciadorIdiomas.h"

#include <algorithm>
#include <filesystem>

#include "chordsheet/core/Utilitarios.h"
#include "platform/vcl/Perfil.h"

namespace lyrabook {

namespace {

InteracaoIdiomas* interacaoInstalada = nullptr;
std::string pastaInstalada;

// Lowercases ASCII letters only; other bytes, including those of UTF-8 accented letters, are left
// unchanged.
std::string minusculas(std::string texto)
{
    for (char& c : texto)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return texto;
}

// The ".idm" files of the folder (extension in either case), in name order.
std::vector<std::string> listarArquivosIdioma(const std::string& pasta)
{
    std::vector<std::string> nomes;
    std::error_code erro;
    // An error while opening or advancing the iterator ends the scan quietly with what was found
    // so far; a folder that does not exist gives an empty list.
    for (std::filesystem::directory_iterator it(pasta, erro), fim; !erro && it != fim;
         it.increment(erro)) {
        const std::string nome = it->path().filename().string();
        // Example: "pt.IDM" passes, but a file named just ".idm" does not, because the name must
        // be longer than four characters.
        if (nome.size() > 4 && minusculas(nome.substr(nome.size() - 4)) == ".idm" &&
            it->is_regular_file(erro))
            nomes.push_back(nome);
    }
    std::sort(nomes.begin(), nomes.end());
    return nomes;
}

InteracaoIdiomas& interacaoAtual()
{
    // A function-local static, so it lives for the whole process, like the singleton that keeps a
    // reference to it.
    static InteracaoIdiomasPadrao padrao;
    return interacaoInstalada != nullptr ? *interacaoInstalada : padrao;
}

}

GerenciadorIdiomas* GerenciadorIdiomas::getInstancia()
{
    static GerenciadorIdiomas* instancia = [] {
        auto* criada = new GerenciadorIdiomas(
            pastaInstalada.empty() ? getCaminhoModulo("Lyrabook.exe") : pastaInstalada,
            interacaoAtual());
        Textos::instalarFonte(criada);
        return criada;
    }();
    return instancia;
}

void GerenciadorIdiomas::instalarInteracao(InteracaoIdiomas* interacao)
{
    interacaoInstalada = interacao;
}

void GerenciadorIdiomas::instalarPasta(const std::string& pasta) { pastaInstalada = pasta; }

GerenciadorIdiomas::GerenciadorIdiomas(const std::string& pasta, InteracaoIdiomas& interacao)
    : pasta(pasta), interacao(interacao), lista(interacao)
{
    for (const std::string& arquivo : listarArquivosIdioma(pasta)) {
        auto especificacao = SecaoPerfil::ler(pasta + arquivo, "EspecificacaoIdioma");
        const std::string nome = especificacao.getValor("nomeIdioma");
        if (!nome.empty() && especificacao.getValor("codAplicacao") == "Lyrabook") {
            nomesIdiomas.push_back(nome);
            // The extension is stripped here, and carregarIdioma adds ".idm" and ".dat" back. Both
            // lists grow together, so index i names the same language in each.
            nomesArquivos.push_back(arquivo.substr(0, arquivo.size() - 4));
        }
    }
    if (nomesIdiomas.empty()) {
        interacao.mostrarMensagem(MensagemSemArquivosIdioma, TituloInternacionalizacao);
        // Construction still finishes after this request, leaving empty lists, which
        // escolherIdioma answers with false.
        interacao.encerrarAplicacao();
    }
}

Idioma* GerenciadorIdiomas::selecionarIdioma(const std::string& nomeIdioma)
{
    for (std::size_t i = 0; i < nomesIdiomas.size(); ++i)
        if (minusculas(nomesIdiomas[i]) == minusculas(nomeIdioma))
            return carregarIdioma(static_cast<int>(i));
    if (escolherIdioma())
        return idiomaAtual.get();
    // Skips the message when the application is already ending, so the user does not see a second
    // message.
    if (!interacao.isAplicacaoEncerrando())
        interacao.mostrarMensagem(MensagemNenhumIdiomaSelecionado, TituloInternacionalizacao);
    interacao.encerrarAplicacao();
    return nullptr;
}

bool GerenciadorIdiomas::escolherIdioma()
{
    if (nomesIdiomas.empty())
        return false;
    if (nomesIdiomas.size() == 1)
        return carregarIdioma(0) != nullptr;
    // The list preselects the loaded language; a negative result counts as no choice.
    int escolhido = lista.mostrarLista(nomesIdiomas, indiceCarregado);
    return escolhido >= 0 && carregarIdioma(escolhido) != nullptr;
}

Idioma* GerenciadorIdiomas::carregarIdioma(int indice)
{
    if (indice < 0 || static_cast<std::size_t>(indice) >= nomesArquivos.size())
        return nullptr;
    // Choosing the loaded index again keeps the existing Idioma instead of reading it anew.
    if (indice == indiceCarregado)
        return idiomaAtual.get();
    const std::string& base = nomesArquivos[static_cast<std::size_t>(indice)];
    auto novo = std::make_unique<Idioma>(pasta, base + ".idm", base + ".dat", interacao);
    // The current language is replaced only after the new one has been built, so a load that
    // raises leaves the previous language and index in place.
    idiomaAtual = std::move(novo);
    indiceCarregado = indice;
    return idiomaAtual.get();
}

std::string GerenciadorIdiomas::getTexto(const std::string& secao, const std::string& chave) const
{
    return idiomaAtual ? idiomaAtual->getTexto(secao, chave) : std::string();
}

std::unique_ptr<ImagemRGB> GerenciadorIdiomas::getImagem(const std::string& secao,
                                                         const std::string& chave)
{
    return idiomaAtual ? idiomaAtual->getImagem(secao, chave) : nullptr;
}

}
