#include <vector>

#include "platform/vcl/Codificacao.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Utilitarios.h"

namespace lyrabook {

namespace {

const char* const PalavrasMarcadoras[] = {"tom", "tone", "intro", "ref", "repeat", "repet",
                                          "2x",  "3x",   "4x",    "5x",  "6x"};

// How many characters of a token are searched for marker words.
const std::size_t CaracteresMarcador = 16;

const char* const EspacoInseparavel = "\xC2\xA0";

// Bytes of the separator that starts at posicao, or 0.
std::size_t comprimentoSeparador(const std::string& linha, std::size_t posicao)
{
    const char c = linha[posicao];
    if (c == ' ' || c == '[' || c == ']' || c == '\n' || c == '\r' || c == '\t')
        return 1;
    return linha.compare(posicao, 2, EspacoInseparavel) == 0 ? 2 : 0;
}

bool isLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::string minusculas(std::string texto)
{
    for (char& c : texto) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    return texto;
}

std::vector<std::string> getTokens(const std::string& linha)
{
    std::vector<std::string> tokens;
    for (const Trecho& token : localizarTokens(linha))
        tokens.push_back(linha.substr(token.inicio, token.tamanho));
    return tokens;
}

bool temMarcador(const std::string& token)
{
    const std::string inicio = minusculas(primeirosCaracteres(token, CaracteresMarcador));
    for (const char* marcador : PalavrasMarcadoras) {
        if (inicio.find(marcador) != std::string::npos)
            return true;
    }
    return false;
}

// "x2", "(x2)": play it that many times.
bool isRepeticao(const std::string& token)
{
    const bool parenteses = token.size() >= 2 && token.front() == '(' && token.back() == ')';
    const std::string marca = parenteses ? token.substr(1, token.size() - 2) : token;
    if (marca.size() < 2 || (marca[0] != 'x' && marca[0] != 'X'))
        return false;
    return marca.find_first_not_of("0123456789", 1) == std::string::npos;
}

// Markers stand among the chords but are none: they are neither transposed nor drawn.
bool isMarcador(const std::string& token)
{
    return temMarcador(token) || minusculas(token) == "n.c." || isRepeticao(token);
}

bool isRotulo(const std::string& token) { return token.back() == ':'; }

bool temLetra(const std::string& token)
{
    for (char c : token) {
        if (isLetra(c))
            return true;
    }
    return false;
}

bool isNomeAcorde(const std::string& token)
{
    try {
        Especialista::getInstancia()->getCodigoAcorde(token);
        return true;
    } catch (...) {
        return false;
    }
}

}

std::vector<Trecho> localizarTokens(const std::string& linha)
{
    std::vector<Trecho> tokens;
    std::size_t i = 0;
    while (i < linha.size()) {
        if (const std::size_t separador = comprimentoSeparador(linha, i)) {
            i += separador;
            continue;
        }
        const std::size_t inicio = i;
        while (i < linha.size() && comprimentoSeparador(linha, i) == 0)
            ++i;
        tokens.push_back({inicio, i - inicio});
    }
    return tokens;
}

bool isLinhaAcordes(const std::string& linha)
{
    const std::vector<std::string> tokens = getTokens(linha);
    for (std::size_t i = 0; i < tokens.size(); ++i) {
        if ((i == 0 && isRotulo(tokens[i])) || isMarcador(tokens[i]) || !temLetra(tokens[i]))
            continue;
        if (!isNomeAcorde(tokens[i]))
            return false;
    }
    return true;
}

std::string getRaizTexto(const std::string& acorde)
{
    if (acorde.empty())
        return std::string();
    return acorde.substr(0, acorde.size() >= 2 && (acorde[1] == '#' || acorde[1] == 'b') ? 2 : 1);
}

}
