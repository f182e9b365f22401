/*
 * Keeps texts in a vector in the order they were added and answers look-ups with
 * compararTextosSemCaixa, which lowers each byte with std::tolower before comparing. Look-ups are
 * linear scans that return the first match; getValor finds its entry through indiceDoNome and
 * splits it at the first '='.
 */
#include "platform/vcl/ListaTextos.h"

#include <algorithm>
#include <cctype>
#include <stdexcept>

namespace lyrabook {

namespace {

int minuscula(char c) { return std::tolower(static_cast<unsigned char>(c)); }

}

int compararTextosSemCaixa(const std::string& a, const std::string& b)
{
    std::size_t comum = std::min(a.size(), b.size());
    for (std::size_t i = 0; i < comum; ++i) {
        // The first differing lowered byte decides: "Abc" against "abd" gives 'c' - 'd' = -1.
        int diferenca = minuscula(a[i]) - minuscula(b[i]);
        if (diferenca != 0)
            return diferenca;
    }
    // With an equal common prefix the shorter text comes first: "ab" before "abc".
    return a.size() < b.size() ? -1 : a.size() > b.size() ? 1 : 0;
}

int ListaTextos::adicionar(const std::string& texto)
{
    textos.push_back(texto);
    return static_cast<int>(textos.size()) - 1;
}

void ListaTextos::verificarIndice(int indice) const
{
    // Checked as int, so negative indexes and those at or past the count throw before the vector
    // is indexed.
    if (indice < 0 || indice >= getQuantidade())
        throw std::out_of_range("ListaTextos: index " + std::to_string(indice) +
                                " outside the list");
}

const std::string& ListaTextos::getTexto(int indice) const
{
    verificarIndice(indice);
    return textos[indice];
}

void ListaTextos::remover(int indice)
{
    verificarIndice(indice);
    textos.erase(textos.begin() + indice);
}

void ListaTextos::limpar() { textos.clear(); }

int ListaTextos::getQuantidade() const { return static_cast<int>(textos.size()); }

int ListaTextos::indiceDe(const std::string& texto) const
{
    for (std::size_t i = 0; i < textos.size(); ++i) {
        if (compararTextosSemCaixa(textos[i], texto) == 0)
            return static_cast<int>(i);
    }
    return -1;
}

std::string ListaTextos::getNome(int indice) const
{
    const std::string& texto = getTexto(indice);
    // When there is no '=', npos makes substr take the whole text.
    return texto.substr(0, texto.find('='));
}

int ListaTextos::indiceDoNome(const std::string& nome) const
{
    for (int i = 0; i < getQuantidade(); ++i) {
        if (compararTextosSemCaixa(getNome(i), nome) == 0)
            return i;
    }
    return -1;
}

std::string ListaTextos::getValor(const std::string& nome) const
{
    int indice = indiceDoNome(nome);
    if (indice < 0)
        return std::string();
    std::string::size_type igual = textos[indice].find('=');
    // For "Tom=Sol", getValor("tom") gives "Sol"; a matching entry with no '=' gives empty, the
    // same as a missing name.
    return igual == std::string::npos ? std::string() : textos[indice].substr(igual + 1);
}

void ListaTextos::ordenar(
    const std::function<int(const std::string&, const std::string&)>& comparacao)
{
    // Only a negative result puts a before b; the comparison must order consistently for
    // stable_sort.
    std::stable_sort(textos.begin(), textos.end(), [&](const std::string& a, const std::string& b) {
        return comparacao(a, b) < 0;
    });
}

}
