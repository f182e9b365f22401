/*
 * Keeps one program-wide text source as a plain global pointer, swapped by instalarFonte. The
 * scoped installer restores the previous source on destruction.
 */
#include "chordsheet/core/Textos.h"

namespace lyrabook {

namespace {

// The pointer is global, not per thread, so every caller sees the last installed source.
const FonteTextos* fonteAtual = nullptr;

}

const FonteTextos* Textos::instalarFonte(const FonteTextos* fonte)
{
    const FonteTextos* anterior = fonteAtual;
    fonteAtual = fonte;
    return anterior;
}

std::string Textos::getTexto(const std::string& secao, const std::string& chave)
{
    // Without a source every lookup gives an empty string.
    return fonteAtual == nullptr ? std::string() : fonteAtual->getTexto(secao, chave);
}

bool Textos::isPortuguesBrasil()
{
    // Without a source the name is empty, so the check is false.
    return getTexto("EspecificacaoIdioma", "nomeIdioma") == "Portugu\xC3\xAAs (Brasil)";
}

void TabelaTextos::definir(const std::string& secao, const std::string& chave,
                           const std::string& valor)
{
    // Defining the same section and key again replaces the earlier value.
    textos[{secao, chave}] = valor;
}

std::string TabelaTextos::getTexto(const std::string& secao, const std::string& chave) const
{
    auto encontrado = textos.find({secao, chave});
    return encontrado == textos.end() ? std::string() : encontrado->second;
}

FonteTextosInstalada::FonteTextosInstalada(const FonteTextos& fonte)
    : anterior(Textos::instalarFonte(&fonte))
{
}

// Nested installers restore in reverse order, provided they are destroyed in the opposite order of
// creation.
FonteTextosInstalada::~FonteTextosInstalada() { Textos::instalarFonte(anterior); }

}
