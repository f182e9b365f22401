/*
 * Turns a chord name into its first keyboard position through the keyboard generator and the
 * chord-name base, keeping the built chord, the name index and the position index between calls.
 * getAcordeTeclado builds the chord, finds or registers the name's index, renames the chord and
 * its first position, and reports any failure as one exception.
 */
#include "chordsheet/core/GerenciadorAcordesTeclado.h"

#include "chordsheet/core/DException.h"

namespace lyrabook {

GerenciadorAcordesTeclado::GerenciadorAcordesTeclado()
    : base(BaseNomesAcordes::getInstancia()), gerador(GeradorAcordesTeclado::getInstancia())
{
}

GerenciadorAcordesTeclado* GerenciadorAcordesTeclado::getInstancia()
{
    static GerenciadorAcordesTeclado* instancia = new GerenciadorAcordesTeclado();
    return instancia;
}

PosicaoHarmonicaTeclado* GerenciadorAcordesTeclado::getAcordeTeclado(const char* nome)
{
    return getAcordeTeclado(std::string(nome == nullptr ? "" : nome));
}

PosicaoHarmonicaTeclado* GerenciadorAcordesTeclado::getAcordeTeclado(const std::string& nome)
{
    try {
        // gerarAcordeTeclado raises before the assignment, so its failure leaves the previous
        // chord in place.
        acordeAtual = gerador->gerarAcordeTeclado(nome);
        indiceNome = base->getIndiceTipo(nome);
        if (indiceNome == -1)
            indiceNome = base->addNome(nome);
        // The chord is shown under the first name registered for its type.
        acordeAtual->setNome(base->getNome(indiceNome));
        indicePosicao = 0;
        PosicaoHarmonicaTeclado& posicao = acordeAtual->getPosicoes().getElemento(0);
        posicao.setNome(nome);
        return &posicao;
    } catch (...) {
        // -1 tells callers of getIndiceNome that the last call failed.
        indiceNome = -1;
        throw FormatoInvalidoException(nome);
    }
}

AcordeTeclado* GerenciadorAcordesTeclado::getAcordeAtual() const { return acordeAtual.get(); }

int GerenciadorAcordesTeclado::getIndiceNome() const { return indiceNome; }

}
