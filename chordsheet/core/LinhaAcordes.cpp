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

bool isSeparador(char c)
{
    return c == ' ' || c == '[' || c == ']' || c == '\n' || c == '\r' || c == '\t';
}

bool isLetra(char c) { return (c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z'); }

std::vector<std::string> getTokens(const std::string& linha)
{
    std::vector<std::string> tokens;
    std::string atual;
    for (char c : linha) {
        if (!isSeparador(c)) {
            atual += c;
        } else if (!atual.empty()) {
            tokens.push_back(atual);
            atual.clear();
        }
    }
    if (!atual.empty())
        tokens.push_back(atual);
    return tokens;
}

bool temMarcador(const std::string& token)
{
    std::string inicio = primeirosCaracteres(token, CaracteresMarcador);
    for (char& c : inicio) {
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    }
    for (const char* marcador : PalavrasMarcadoras) {
        if (inicio.find(marcador) != std::string::npos)
            return true;
    }
    return false;
}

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

bool isLinhaAcordes(const std::string& linha)
{
    for (const std::string& token : getTokens(linha)) {
        if (temMarcador(token) || !temLetra(token))
            continue;
        if (!isNomeAcorde(token))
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
