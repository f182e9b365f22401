#include "chordsheet/core/AcordeTeclado.h"

#include "platform/vcl/Avisos.h"
#include "chordsheet/core/Especialista.h"
#include "chordsheet/core/Textos.h"

namespace lyrabook {

AcordeTeclado::AcordeTeclado(const std::string& nome, const ColecaoPosicaoHarmonicaTeclado& posicoes)
    : nome(nome), posicoes(posicoes)
{
    calcularCodigo();
}

bool AcordeTeclado::equals(const AcordeTeclado& outro) const { return codigo == outro.codigo; }

bool AcordeTeclado::operator==(const AcordeTeclado& outro) const { return equals(outro); }

bool AcordeTeclado::operator!=(const AcordeTeclado& outro) const { return !equals(outro); }

ColecaoPosicaoHarmonicaTeclado& AcordeTeclado::getPosicoes() { return posicoes; }

std::string AcordeTeclado::getNome() const { return nome; }

void AcordeTeclado::setNome(const std::string& novoNome) { nome = novoNome; }

CodigoAcorde AcordeTeclado::getCodigo() const { return codigo; }

// The keyboard grammar accepts names the expert does not (Cmaj7 in the Brazilian grammar, for
// one): the user is told, and the chord is still drawn.
void AcordeTeclado::calcularCodigo()
{
    try {
        codigo = Especialista::getInstancia()->getCodigoAcorde(nome);
    } catch (...) {
        codigo = 0;
        Avisos::mostrarMensagem(Textos::getTexto("exp", "msgExpFormatoInvalido"),
                           Textos::getTexto("geral", "nomeAplicacao"));
    }
}

}
