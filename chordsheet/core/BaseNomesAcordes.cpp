#include "chordsheet/core/BaseNomesAcordes.h"

#include "chordsheet/core/GeradorAcordesTeclado.h"

namespace lyrabook {

BaseNomesAcordes* BaseNomesAcordes::getInstancia()
{
    static BaseNomesAcordes* instancia = new BaseNomesAcordes();
    return instancia;
}

int BaseNomesAcordes::addNome(const std::string& nome)
{
    std::string entrada =
        nome + "=" + std::to_string(GeradorAcordesTeclado::getInstancia()->getTipoAcorde(nome));
    nomes.adicionar(entrada);
    // The chord-name order, applied to whole entries.
    nomes.ordenar(compararNomesAcordes);
    return nomes.indiceDe(entrada);
}

int BaseNomesAcordes::getIndiceTipo(const std::string& nome) const
{
    std::string tipo = std::to_string(GeradorAcordesTeclado::getInstancia()->getTipoAcorde(nome));
    // Each entry's own type: a look-up by name would take the first entry of that name in
    // any letter case ("Cm7" for "CM7"), miss the type asked for and register it once more.
    for (int i = 0; i < nomes.getQuantidade(); ++i) {
        const std::string& entrada = nomes.getTexto(i);
        std::size_t igual = entrada.find('=');
        if (igual != std::string::npos && entrada.compare(igual + 1, std::string::npos, tipo) == 0)
            return i;
    }
    return -1;
}

std::string BaseNomesAcordes::getNome(int i) const
{
    if (i < 0 || i >= tamanho())
        return std::string();
    return nomes.getNome(i);
}

int BaseNomesAcordes::tamanho() const { return nomes.getQuantidade(); }

}
