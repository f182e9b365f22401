#pragma once
// Language sources for the tests: the grammar follows the language's name.

#include "chordsheet/core/Textos.h"

namespace lyrabook_teste {

inline lyrabook::TabelaTextos linguaBrasileira()
{
    lyrabook::TabelaTextos textos;
    textos.definir("EspecificacaoIdioma", "nomeIdioma", "Portugu\xC3\xAAs (Brasil)");
    textos.definir("exception", "raizAcorde", "raiz: ");
    textos.definir("geral", "erroPermissaoNegada", "Permiss\xC3\xA3o negada");
    textos.definir("geral", "erroEspacoInsuficiente", "Espa\xC3\xA7o insuficiente");
    return textos;
}

inline lyrabook::TabelaTextos linguaInglesa()
{
    lyrabook::TabelaTextos textos;
    textos.definir("EspecificacaoIdioma", "nomeIdioma", "English");
    textos.definir("exception", "raizAcorde", "root: ");
    textos.definir("geral", "erroPermissaoNegada", "Permission denied");
    textos.definir("geral", "erroEspacoInsuficiente", "Not enough space");
    return textos;
}

}
