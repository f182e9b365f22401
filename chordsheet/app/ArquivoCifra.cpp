#include "chordsheet/app/ArquivoCifra.h"

#include <cstdio>
#include <filesystem>
#include <sys/stat.h>

#include "chordsheet/app/Fachada.h"
#include "chordsheet/app/TelaCifra.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/GerenciadorPersistencia.h"

namespace lyrabook {

namespace {

std::string maiusculas(std::string texto)
{
    for (char& c : texto)
        if (c >= 'a' && c <= 'z')
            c = static_cast<char>(c - 'a' + 'A');
    return texto;
}

std::string parteNome(const std::string& caminho)
{
    std::size_t barra = caminho.find_last_of('/');
    return barra == std::string::npos ? caminho : caminho.substr(barra + 1);
}

// The extension of the file-name part, from its last '.', dot included; empty without one.
std::string extensao(const std::string& caminho)
{
    const std::string nome = parteNome(caminho);
    std::size_t ponto = nome.find_last_of('.');
    return ponto == std::string::npos ? std::string() : nome.substr(ponto);
}

bool existe(const std::string& caminho)
{
    struct stat info;
    return ::stat(caminho.c_str(), &info) == 0;
}

}

bool isArquivoTemporario(const std::string& caminho)
{
    const std::string nome = maiusculas(parteNome(caminho));
    return nome.compare(0, 8, "~VELORIN") == 0 && maiusculas(extensao(caminho)) == ".TMP";
}

ArquivoCifra::ArquivoCifra(TelaCifra& tela) : tela(tela) {}

void ArquivoCifra::iniciar()
{
    atualizarTitulo();
    modificado = false;
}

void ArquivoCifra::atualizarTitulo()
{
    const std::string nome = nomeArquivo.empty() ? textoIdioma("geral", "semTitulo") : parteNome(nomeArquivo);
    tela.setTitulo(nome + " - " + textoIdioma("fmPrincipal", "titulo"));
}

bool ArquivoCifra::carregar(const std::string& caminho, bool mostrarMensagemDaExcecao)
{
    std::string conteudo;
    try {
        conteudo = Fachada::getInstancia()->carregarTexto(caminho);
    } catch (const ArquivoRecusadoException& erro) {
        tela.mostrarMensagem(erro.getMensagem()); // the reason, whoever named the file
        return false;
    } catch (const DException& erro) {
        tela.mostrarMensagem(mostrarMensagemDaExcecao ? erro.getMensagem()
                                                      : textoIdioma("geral", "arquivoInvalido"));
        return false;
    } catch (const std::exception&) {
        tela.mostrarMensagem(textoIdioma("geral", "arquivoInvalido"));
        return false;
    }
    // The file that was open goes only now that the next one is in, and never when it is the
    // very file just read.
    descartarArquivoTemporario(caminho);
    const bool inteiro = tela.setTexto(conteudo);
    // What the form holds is not that file's text: saving it there would cost the rest.
    nomeArquivo = inteiro ? caminho : std::string();
    atualizarTitulo();
    modificado = false;
    if (!inteiro)
        tela.mostrarMensagem(textoIdioma("geral", "textoNaoExibido"));
    if (tela.getLinhasEncurtadas() > 0)
        tela.mostrarMensagem(textoIdioma("geral", "linhasEncurtadas"));
    return true;
}

void ArquivoCifra::abrirArquivoInicial(const std::string& caminho)
{
    carregar(caminho, false);
    // A hand-off file that did not become the sheet's would otherwise stay behind for good.
    if (nomeArquivo != caminho && isArquivoTemporario(caminho))
        std::remove(caminho.c_str());
}

bool ArquivoCifra::confirmarDescarte()
{
    if (!modificado)
        return true;
    switch (tela.perguntar(textoIdioma("geral", "msgSalvarAlter"), true)) {
    case Resposta::Cancelar:
        return false;
    case Resposta::Nao:
        return true;
    case Resposta::Sim:
        break;
    }
    // "Yes, save" keeps the sheet until it is on disk: a save dialog cancelled, a "No" to
    // replacing or to saving, a write that failed all stop the command as Cancel would.
    return salvar();
}

void ArquivoCifra::descartarArquivoTemporario(const std::string& excetoCaminho)
{
    if (!isArquivoTemporario(nomeArquivo))
        return;
    // The same file may be named another way ("./", a link): it is still the one just read.
    std::error_code erro;
    if (!excetoCaminho.empty() && std::filesystem::equivalent(nomeArquivo, excetoCaminho, erro))
        return;
    std::remove(nomeArquivo.c_str());
}

bool ArquivoCifra::novo()
{
    if (!confirmarDescarte())
        return false;
    descartarArquivoTemporario();
    nomeArquivo.clear();
    atualizarTitulo();
    tela.setTexto(std::string());
    modificado = false;
    return true;
}

bool ArquivoCifra::abrir()
{
    if (!confirmarDescarte())
        return false;
    std::optional<std::string> caminho = tela.escolherArquivoParaAbrir();
    return caminho && carregar(*caminho, true);
}

bool ArquivoCifra::salvar()
{
    if (nomeArquivo.empty() || isArquivoTemporario(nomeArquivo))
        return salvarComo();
    if (tela.perguntar(textoIdioma("geral", "msgSalvarMusica"), false) != Resposta::Sim)
        return false;
    return gravar(nomeArquivo);
}

bool ArquivoCifra::salvarComo()
{
    std::optional<std::string> escolhido = tela.escolherArquivoParaSalvar();
    if (!escolhido)
        return false;
    std::string caminho = *escolhido;
    if (maiusculas(extensao(caminho)) != ".TXT")
        caminho += ".txt";
    if (existe(caminho) && tela.perguntar(textoIdioma("geral", "arquivoExiste"), false) != Resposta::Sim)
        return false;
    return gravar(caminho);
}

bool ArquivoCifra::gravar(const std::string& caminho)
{
    const std::string texto = tela.getTexto();
    try {
        Fachada::getInstancia()->salvarTexto(caminho, texto);
    } catch (const DException& erro) {
        tela.mostrarMensagem(erro.getMensagem());
        return false;
    } catch (const std::exception&) {
        tela.mostrarMensagem(textoIdioma("geral", "arquivoInvalido"));
        return false;
    }
    nomeArquivo = caminho;
    atualizarTitulo();
    modificado = false;
    // Written whole all the same: what was typed is on disk, and the user knows why the program
    // will not open it until it is shorter.
    if (tamanhoCifra(texto) > TamanhoMaximoCifra)
        tela.mostrarMensagem(textoIdioma("geral", "textoMaiorQueLimite"));
    return true;
}

bool ArquivoCifra::fechar()
{
    if (!confirmarDescarte())
        return false;
    descartarArquivoTemporario();
    return true;
}

}
