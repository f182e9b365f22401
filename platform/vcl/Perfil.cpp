/*
 * Reads one section of an INI-style file: the bytes become UTF-8 through paraUtf8, are split into
 * trimmed non-empty lines, and are scanned for a "[name]" header equal to the requested section
 * without regard to ASCII case. The "key=value" lines under it fill valores with lowercased keys,
 * and getValor lowercases the key it is asked for, so keys match in any case.
 */
#include "platform/vcl/Perfil.h"

#include <fstream>
#include <iterator>

#include "platform/vcl/Codificacao.h"

namespace lyrabook {

namespace {

// Every byte up to space counts as blank, so control characters are trimmed too; UTF-8 bytes (0x80
// and up) never are.
bool isBrancoOuControle(char c) { return static_cast<unsigned char>(c) <= ' '; }

std::string apararLinha(const std::string& linha)
{
    std::size_t inicio = 0;
    std::size_t fim = linha.size();
    while (inicio < fim && isBrancoOuControle(linha[inicio]))
        ++inicio;
    while (fim > inicio && isBrancoOuControle(linha[fim - 1]))
        --fim;
    return linha.substr(inicio, fim - inicio);
}

// Blanks around a key or value.
std::string aparar(const std::string& texto)
{
    std::size_t inicio = texto.find_first_not_of(" \t");
    if (inicio == std::string::npos)
        return std::string();
    // Cannot be npos here, since inicio found a non-blank character.
    return texto.substr(inicio, texto.find_last_not_of(" \t") - inicio + 1);
}

std::string minusculas(std::string texto)
{
    for (char& c : texto)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
    return texto;
}

}

std::vector<std::string> linhasAparadas(const std::string& texto)
{
    std::vector<std::string> linhas;
    std::size_t inicio = 0;
    while (inicio < texto.size()) {
        // CR and LF each end a line: "a\r\nb" gives "a", an empty line that is dropped, and "b".
        std::size_t fim = texto.find_first_of("\r\n", inicio);
        if (fim == std::string::npos)
            fim = texto.size();
        std::string linha = apararLinha(texto.substr(inicio, fim - inicio));
        if (!linha.empty())
            linhas.push_back(std::move(linha));
        // An empty line between CR and LF is skipped anyway, so CR LF needs no special case.
        inicio = fim + 1;
    }
    return linhas;
}

SecaoPerfil SecaoPerfil::ler(const std::string& caminho, const std::string& secao)
{
    SecaoPerfil resultado;
    std::ifstream arquivo(caminho, std::ios::binary);
    // A file that cannot be opened gives an empty section, so every getValor returns empty.
    if (!arquivo)
        return resultado;
    std::string bytes((std::istreambuf_iterator<char>(arquivo)), std::istreambuf_iterator<char>());
    const std::string procurada = minusculas(secao);
    bool dentro = false;
    for (const std::string& linha : linhasAparadas(paraUtf8(bytes))) {
        // Safe, as linhasAparadas keeps no empty line.
        if (linha[0] == '[') {
            // Reading stops at the header after the matching section, so only the first matching
            // section is used.
            if (dentro)
                break;
            std::size_t fecha = linha.find(']');
            // Without ']' the rest of the line is the name; "[ Geral ]" and "[Geral" both give
            // "Geral".
            std::string nome = aparar(linha.substr(1, fecha == std::string::npos ? std::string::npos
                                                                                   : fecha - 1));
            dentro = minusculas(nome) == procurada;
            continue;
        }
        std::size_t igual = linha.find('=');
        // Lines before a matching header and lines without '=' are ignored; the value is
        // everything after the first '=', so "a = b=c" stores "b=c" under "a".
        if (dentro && igual != std::string::npos)
            resultado.valores.emplace(minusculas(aparar(linha.substr(0, igual))),
                                      aparar(linha.substr(igual + 1)));
    }
    return resultado;
}

std::string SecaoPerfil::getValor(const std::string& chave) const
{
    auto achado = valores.find(minusculas(chave));
    // A missing key and an empty value both give an empty text.
    return achado == valores.end() ? std::string() : achado->second;
}

}
