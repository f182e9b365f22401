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
    for (int i = 0; i < nomes.getQuantidade(); ++i) {
        if (nomes.getValor(nomes.getNome(i)) == tipo)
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
