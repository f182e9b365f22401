/*
 * Stores a keyboard position as one key per finger, padded to five entries, with the bit set of
 * its keys as position id. An indexed collection holds positions by value and checks bounds in one
 * place.
 */
#include "chordsheet/core/PosicaoHarmonicaTeclado.h"

#include "chordsheet/core/DException.h"

namespace lyrabook {

// Five fingers playing nothing; idPosicao keeps its default 0, which matches the id of no keys.
PosicaoHarmonicaTeclado::PosicaoHarmonicaTeclado() : teclas(NumeroDedos, -1) {}

PosicaoHarmonicaTeclado::PosicaoHarmonicaTeclado(const std::vector<int>& teclasDados)
    : teclas(teclasDados)
{
    // Example: {4, 7} becomes {4, 7, -1, -1, -1}; a list of seven keeps its first five. The id is
    // computed from the resized list.
    teclas.resize(NumeroDedos, -1);
    idPosicao = calcularIdPosicao(teclas);
}

// The base is default-built first; the assignment then copies the chord part, keys and id.
PosicaoHarmonicaTeclado::PosicaoHarmonicaTeclado(const PosicaoHarmonicaTeclado& outra)
    : PosicaoHarmonica()
{
    *this = outra;
}

PosicaoHarmonicaTeclado* PosicaoHarmonicaTeclado::clone() const
{
    return new PosicaoHarmonicaTeclado(*this);
}

PosicaoHarmonicaTeclado& PosicaoHarmonicaTeclado::operator=(const PosicaoHarmonicaTeclado& outra)
{
    Acorde::operator=(outra);
    teclas = outra.teclas;
    idPosicao = outra.idPosicao;
    return *this;
}

bool PosicaoHarmonicaTeclado::operator==(const Acorde&) const { return true; }

bool PosicaoHarmonicaTeclado::operator!=(const Acorde&) const { return false; }

bool PosicaoHarmonicaTeclado::operator<(const Acorde& outro) const
{
    const auto* outra = dynamic_cast<const PosicaoHarmonicaTeclado*>(&outro);
    if (outra == nullptr)
        return false;
    // The keys 0-24 fit in 25 bits, so ids built by calcularIdPosicao lose nothing when cut to 32
    // bits.
    return static_cast<std::uint32_t>(idPosicao) < static_cast<std::uint32_t>(outra->idPosicao);
}

std::int64_t PosicaoHarmonicaTeclado::getIdPosicao() const { return idPosicao; }

int PosicaoHarmonicaTeclado::getTecla(int i) const
{
    return i >= 0 && i < NumeroDedos ? teclas[i] : -1;
}

std::vector<int> PosicaoHarmonicaTeclado::getTeclas() const { return teclas; }

std::int64_t PosicaoHarmonicaTeclado::calcularIdPosicao(const std::vector<int>& teclas)
{
    std::int64_t id = 0;
    for (int tecla : teclas) {
        // A key given twice sets the same bit once. Example: {0, 4, 7} gives 1 + 16 + 128 = 145.
        if (tecla >= 0 && tecla < 25)
            id |= std::int64_t{1} << tecla;
    }
    return id;
}

void ColecaoPosicaoHarmonicaTeclado::adicionar(const PosicaoHarmonicaTeclado& posicao)
{
    posicoes.push_back(posicao);
}

int ColecaoPosicaoHarmonicaTeclado::tamanho() const { return static_cast<int>(posicoes.size()); }

PosicaoHarmonicaTeclado& ColecaoPosicaoHarmonicaTeclado::getElemento(int i)
{
    const auto& constante = *this;
    // The non-const form goes through the const one, so the bounds check lives only there.
    return const_cast<PosicaoHarmonicaTeclado&>(constante.getElemento(i));
}

const PosicaoHarmonicaTeclado& ColecaoPosicaoHarmonicaTeclado::getElemento(int i) const
{
    if (i < 0 || i >= tamanho())
        throw OutOfBoundsException("Indice inv\xC3\xA1lido", i, "ColecaoPosicaoHarmonicaTeclado",
                                   "getElemento(int)");
    return posicoes[i];
}

}
