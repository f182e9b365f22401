/*
 * Rejoins the arguments with one blank each: {"My", "Song.txt"} gives "My Song.txt".
 */
#include "chordsheet/app/LinhaComando.h"

namespace lyrabook {

std::string caminhoDaLinhaDeComando(const std::vector<std::string>& argumentos)
{
    std::string caminho;
    for (const std::string& argumento : argumentos)
        caminho += (caminho.empty() ? "" : " ") + argumento;
    return caminho;
}

}
