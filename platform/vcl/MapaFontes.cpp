/*
 * Looks the name up in a fixed table without regard to ASCII case, so "arial" maps as well; the
 * first matching entry's font is returned and an unlisted name comes back unchanged.
 */
#include "platform/vcl/MapaFontes.h"

#include "platform/vcl/ListaTextos.h"

namespace lyrabook {

std::string fonteInstalada(const std::string& nome)
{
    static const struct {
        const char* original;
        const char* instalada;
    } mapa[] = {
        {"Lucida Console", "Liberation Mono"},
        {"Courier New", "Liberation Mono"},
        {"Times New Roman", "Liberation Serif"},
        {"Arial", "Liberation Sans"},
    };
    for (const auto& entrada : mapa)
        if (compararTextosSemCaixa(nome, entrada.original) == 0)
            return entrada.instalada;
    return nome;
}

}
