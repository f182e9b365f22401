/*
 * Loads one language file into a flat map of composite names and serves its texts and, on demand,
 * JPEG pictures cut from the picture file. The constructor reads the whole language file at once.
 * getTexto resolves a section name to its code, then code plus key to the value. getImagem builds
 * on getTexto and reads the picture file only when asked, sending any failure through
 * mostrarErroArquivo, whose flag limits the damaged-file message to one showing per object.
 */
#include "chordsheet/core/Idioma.h"

#include <fstream>
#include <iterator>
#include <limits>

#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/DException.h"
#include "chordsheet/core/InteracaoIdiomas.h"
#include "platform/vcl/Perfil.h"

namespace lyrabook {

const char* const TituloInternacionalizacao = "Internationalization";
const char* const MensagemSemArquivosIdioma =
    "No language files were found. Please, reinstall your software.";
const char* const MensagemNenhumIdiomaSelecionado =
    "The application could not be initialized because no language was selected.";

namespace {

// Where users of a damaged installation are sent.
const char* const ContatoSuporte = "support@norvane.com";

// Each '#' becomes CR LF, so the value "a#b" gives "a", CR, LF, "b"; nothing lets a literal '#'
// through.
std::string quebrasDeLinha(const std::string& valor)
{
    std::string resultado;
    for (char c : valor) {
        if (c == '#')
            resultado += "\r\n";
        else
            resultado += c;
    }
    return resultado;
}

// A decimal number without sign, blanks or anything else; false when it does not fit.
bool lerNumero(const std::string& texto, unsigned long long& numero)
{
    // Eighteen digits at most keep the result below 10^18, well inside unsigned long long, so the
    // loop cannot overflow.
    if (texto.empty() || texto.size() > 18)
        return false;
    numero = 0;
    for (char c : texto) {
        if (c < '0' || c > '9')
            return false;
        numero = numero * 10 + static_cast<unsigned long long>(c - '0');
    }
    return true;
}

// The bytes [inicio, inicio + quantidade) of the file; false when the file is missing or
// shorter than that.
bool lerFaixa(const std::string& caminho, unsigned long long inicio,
              unsigned long long quantidade, std::string& bytes)
{
    // Opened at the end so that tellg gives the file size.
    std::ifstream arquivo(caminho, std::ios::binary | std::ios::ate);
    if (!arquivo)
        return false;
    std::streamoff tamanho = arquivo.tellg();
    // The second test compares quantidade with the bytes left after inicio rather than adding the
    // two, so large values cannot wrap around; for a 100-byte file, inicio 90 with quantidade 20
    // fails.
    if (tamanho < 0 || inicio > static_cast<unsigned long long>(tamanho) ||
        quantidade > static_cast<unsigned long long>(tamanho) - inicio)
        return false;
    bytes.assign(static_cast<std::size_t>(quantidade), '\0');
    arquivo.seekg(static_cast<std::streamoff>(inicio));
    arquivo.read(&bytes[0], static_cast<std::streamsize>(quantidade));
    return arquivo.gcount() == static_cast<std::streamsize>(quantidade);
}

}

std::string mensagemArquivoIdiomaCorrompido()
{
    return std::string("The file of the language you have selected is corrupted. Try to reinstall "
                       "your software.\r\nIf the problem persist, please contact us: ") +
           ContatoSuporte + ".";
}

Idioma::Idioma(const std::string& pasta, const std::string& arquivoIdioma,
               const std::string& arquivoImagens, InteracaoIdiomas& interacao)
    : arquivoImagens(pasta + arquivoImagens), interacao(interacao)
{
    lerArquivo(pasta + arquivoIdioma);
}

void Idioma::adicionarEntrada(const std::string& nome, const std::string& valor)
{
    entradas.emplace(nome, valor);
}

void Idioma::lerArquivo(const std::string& caminho)
{
    std::ifstream arquivo(caminho, std::ios::binary);
    if (!arquivo)
        throw FileNotFoundException("Cannot open file \"" + caminho + "\".", caminho, "Idioma",
                                    "Idioma");
    // The whole file is taken as raw bytes and converted to UTF-8 before it is split into lines.
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    if (arquivo.bad())
        throw FileNotFoundException("Cannot read file \"" + caminho + "\".", caminho, "Idioma",
                                    "Idioma");
    std::string codigoSecao = "CS0";
    int secoes = 0;
    for (const std::string& linha : linhasAparadas(paraUtf8(bytes))) {
        // linha[0] relies on linhasAparadas leaving out empty lines. A section line drops its
        // first and last character, so "[geral]" maps "geral" to "CS1". Because emplace keeps the
        // first entry, a repeated section name still maps to its first code, and keys under the
        // later copy are stored but never found.
        if (linha[0] == '[') {
            codigoSecao = "CS" + std::to_string(++secoes);
            adicionarEntrada(linha.size() >= 2 ? linha.substr(1, linha.size() - 2) : std::string(),
                             codigoSecao);
            continue;
        }
        // A line without '=' is stored with an empty value, which getTexto cannot tell apart from
        // a missing key.
        std::size_t igual = linha.find('=');
        if (igual == std::string::npos)
            adicionarEntrada(codigoSecao + linha, std::string());
        else
            adicionarEntrada(codigoSecao + linha.substr(0, igual),
                             quebrasDeLinha(linha.substr(igual + 1)));
    }
}

std::string Idioma::getTexto(const std::string& secao, const std::string& chave) const
{
    auto codigo = entradas.find(secao);
    if (codigo == entradas.end())
        return std::string();
    auto valor = entradas.find(codigo->second + chave);
    return valor == entradas.end() ? std::string() : valor->second;
}

std::string Idioma::getNomeIdioma() const { return getTexto("EspecificacaoIdioma", "nomeIdioma"); }

std::unique_ptr<ImagemRGB> Idioma::getImagem(const std::string& secao, const std::string& chave)
{
    const std::string valor = getTexto(secao, chave);
    if (valor.empty())
        return nullptr;
    std::size_t virgula = valor.find(',');
    unsigned long long inicio = 0;
    unsigned long long quantidade = 0;
    std::string bytes;
    std::unique_ptr<ImagemRGB> imagem;
    // For "1024,2048" the bytes 1024 to 3071 of the picture file are decoded; a missing comma, a
    // bad number or a short file skips decoding and leaves imagem null.
    if (virgula != std::string::npos && lerNumero(valor.substr(0, virgula), inicio) &&
        lerNumero(valor.substr(virgula + 1), quantidade) &&
        lerFaixa(arquivoImagens, inicio, quantidade, bytes))
        imagem = decodificarJPEG(bytes);
    if (!imagem)
        mostrarErroArquivo();
    return imagem;
}

void Idioma::mostrarErroArquivo()
{
    // The flag is set before the message is shown, so later failures of this object stay silent.
    if (erroArquivoMostrado)
        return;
    erroArquivoMostrado = true;
    interacao.mostrarMensagem(mensagemArquivoIdiomaCorrompido(), TituloInternacionalizacao);
}

}
