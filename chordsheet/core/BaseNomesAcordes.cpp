#include "chordsheet/core/BaseNomesAcordes.h"

#include <algorithm>

#include "chordsheet/core/Acorde.h"
#include "chordsheet/core/GeradorAcordesTeclado.h"

namespace lyrabook {

namespace {

bool iguaisSemCaixa(const std::string& a, const std::string& b)
{
    auto minuscula = [](char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; };
    return a.size() == b.size() &&
           std::equal(a.begin(), a.end(), b.begin(),
                      [&](char x, char y) { return minuscula(x) == minuscula(y); });
}

std::string parteNome(const std::string& entrada) { return entrada.substr(0, entrada.find('=')); }

// The chord-name order of the guitar chord base, applied to whole entries.
bool antes(const std::string& a, const std::string& b) { return Acorde(a) < Acorde(b); }

}

BaseNomesAcordes* BaseNomesAcordes::getInstancia()
{
    static BaseNomesAcordes* instancia = new BaseNomesAcordes();
    return instancia;
}

int BaseNomesAcordes::addNome(const std::string& nome)
{
    std::string entrada =
        nome + "=" + std::to_string(GeradorAcordesTeclado::getInstancia()->getTipoAcorde(nome));
    nomes.push_back(entrada);
    std::stable_sort(nomes.begin(), nomes.end(), antes);
    return indiceDe(entrada);
}

int BaseNomesAcordes::getIndiceTipo(const std::string& nome) const
{
    std::string tipo = std::to_string(GeradorAcordesTeclado::getInstancia()->getTipoAcorde(nome));
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (getValor(parteNome(nomes[i])) == tipo)
            return static_cast<int>(i);
    }
    return -1;
}

std::string BaseNomesAcordes::getNome(int i) const
{
    if (i < 0 || i >= tamanho())
        return std::string();
    return parteNome(nomes[i]);
}

int BaseNomesAcordes::tamanho() const { return static_cast<int>(nomes.size()); }

int BaseNomesAcordes::indiceDe(const std::string& entrada) const
{
    for (std::size_t i = 0; i < nomes.size(); ++i) {
        if (iguaisSemCaixa(nomes[i], entrada))
            return static_cast<int>(i);
    }
    return -1;
}

// The type of the first entry of that name, letter case aside.
std::string BaseNomesAcordes::getValor(const std::string& nome) const
{
    for (const std::string& entrada : nomes) {
        std::size_t igual = entrada.find('=');
        if (igual != std::string::npos && iguaisSemCaixa(entrada.substr(0, igual), nome))
            return entrada.substr(igual + 1);
    }
    return std::string();
}

}
