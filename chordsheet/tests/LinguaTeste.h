/*
 * Builds text tables for the tests, each with four entries (a language's name, a chord-root label
 * and two error messages), so code reading those keys can run in Brazilian Portuguese or English.
 */
#pragma once
// Language sources for the tests: the grammar follows the language's name.

#include <string>

#include "chordsheet/core/Textos.h"

namespace lyrabook_teste {

inline lyrabook::TabelaTextos lingua(const std::string& nome, const std::string& raiz,
                                     const std::string& permissaoNegada,
                                     const std::string& espacoInsuficiente)
{
    lyrabook::TabelaTextos textos;
    textos.definir("EspecificacaoIdioma", "nomeIdioma", nome);
    textos.definir("exception", "raizAcorde", raiz);
    textos.definir("geral", "erroPermissaoNegada", permissaoNegada);
    textos.definir("geral", "erroEspacoInsuficiente", espacoInsuficiente);
    return textos;
}

inline lyrabook::TabelaTextos linguaBrasileira()
{
    // Non-ASCII letters are written as UTF-8 byte escapes, so the stored bytes do not depend on
    // the source file's encoding.
    return lingua("Portugu\xC3\xAAs (Brasil)", "raiz: ", "Permiss\xC3\xA3o negada",
                  "Espa\xC3\xA7o insuficiente");
}

inline lyrabook::TabelaTextos linguaInglesa()
{
    return lingua("English", "root: ", "Permission denied", "Not enough space");
}

}
