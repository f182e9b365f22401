/*
 * Builds a string-instrument chord position from parallel lists of frets and fingers, packs them
 * into a 64-bit position id, and compares, orders and assigns positions through that id. Equality
 * needs both sides to be string positions. Ordering accepts any position and compares ids,
 * whatever their packing.
 */
#include "chordsheet/core/PosicaoHarmonicaInstrumentoCordas.h"

#include "chordsheet/core/DException.h"

namespace lyrabook {

namespace {

// The finger code that marks a string as not played.
constexpr int DedoCordaSolta = 6;
// Only the first six strings enter the id, so positions that differ only beyond them get the same
// id.
constexpr std::size_t MaximoCordasId = 6;

}

PosicaoHarmonicaInstrumentoCordas::PosicaoHarmonicaInstrumentoCordas(const std::string& nome,
                                                                     const std::vector<int>& casas,
                                                                     const std::vector<int>& dedos)
    : PosicaoHarmonica(nome)
{
    if (casas.size() != dedos.size())
        throw OutOfBoundsException("O tamanho dos parametros precisam ser iguais", -1,
                                   "PosicaoHarmonicaInstrumentoCordas", "ConstrutorInterno");
    this->casas = casas;
    this->dedos = dedos;
    // The fret is forced to -1 before the id is computed, so a string with finger 6 always packs
    // as fret field 0.
    for (std::size_t i = 0; i < this->dedos.size(); ++i) {
        if (this->dedos[i] == DedoCordaSolta)
            this->casas[i] = -1;
    }
    idPosicao = calcularIdPosicao(this->casas, this->dedos);
}

std::int64_t PosicaoHarmonicaInstrumentoCordas::calcularIdPosicao(const std::vector<int>& casas,
                                                                  const std::vector<int>& dedos)
{
    // Values outside their fields are masked, so the id stays non-negative whatever comes in.
    std::uint64_t id = 0;
    for (std::size_t i = 0; i < casas.size() && i < dedos.size() && i < MaximoCordasId; ++i) {
        // Example: string 1 with fret 3 and finger 2 puts 4 << 4 (0x40) into the fret bits and 3
        // << 27 into the finger bits. At most bit 41 is used (24 + 3·5 + 2), so the signed result
        // stays non-negative.
        std::uint64_t casa = static_cast<std::uint64_t>(casas[i] + 1) & 0xF;
        std::uint64_t dedo = static_cast<std::uint64_t>(dedos[i] + 1) & 0x7;
        id |= casa << (4 * i);
        id |= dedo << (24 + 3 * i);
    }
    return static_cast<std::int64_t>(id);
}

PosicaoHarmonicaInstrumentoCordas* PosicaoHarmonicaInstrumentoCordas::clone() const
{
    return new PosicaoHarmonicaInstrumentoCordas(*this);
}

bool PosicaoHarmonicaInstrumentoCordas::equals(const Acorde& outro) const
{
    auto outra = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro);
    // A keyboard position or any other kind of chord is never equal, even with the same id.
    return outra != nullptr && outra->idPosicao == idPosicao;
}

Acorde& PosicaoHarmonicaInstrumentoCordas::operator=(const Acorde& outro)
{
    if (auto outra = dynamic_cast<const PosicaoHarmonicaInstrumentoCordas*>(&outro))
        return *this = *outra;
    Acorde::operator=(outro);
    return *this;
}

PosicaoHarmonicaInstrumentoCordas&
PosicaoHarmonicaInstrumentoCordas::operator=(const PosicaoHarmonicaInstrumentoCordas& outra)
{
    Acorde::operator=(outra);
    casas = outra.casas;
    dedos = outra.dedos;
    cordaTonica = outra.cordaTonica;
    idPosicao = outra.idPosicao;
    return *this;
}

bool PosicaoHarmonicaInstrumentoCordas::operator==(const Acorde& outro) const { return equals(outro); }

bool PosicaoHarmonicaInstrumentoCordas::operator!=(const Acorde& outro) const { return !equals(outro); }

bool PosicaoHarmonicaInstrumentoCordas::operator<(const Acorde& outro) const
{
    // The cast is to the general position, so a keyboard position is compared by its key-bit id
    // against this fret/finger id.
    auto outra = dynamic_cast<const PosicaoHarmonica*>(&outro);
    return outra != nullptr && idPosicao < outra->getIdPosicao();
}

std::int64_t PosicaoHarmonicaInstrumentoCordas::getIdPosicao() const { return idPosicao; }

std::vector<int> PosicaoHarmonicaInstrumentoCordas::getCasas() const { return casas; }

std::vector<int> PosicaoHarmonicaInstrumentoCordas::getDedos() const { return dedos; }

int PosicaoHarmonicaInstrumentoCordas::getCordaTonica() const { return cordaTonica; }

bool PosicaoHarmonicaInstrumentoCordas::menorSomaCasas(const PosicaoHarmonicaInstrumentoCordas* a,
                                                      const PosicaoHarmonicaInstrumentoCordas* b)
{
    if (a == nullptr || b == nullptr)
        return false;
    return somaCasas(*a) < somaCasas(*b);
}

int PosicaoHarmonicaInstrumentoCordas::somaCasas(const PosicaoHarmonicaInstrumentoCordas& posicao)
{
    int soma = 0;
    // Only frets above 0 count; open (0) and unplayed (-1) strings add nothing. Example: {-1, 3,
    // 2, 0, 1, 0} sums to 6.
    for (int casa : posicao.casas) {
        if (casa > 0)
            soma += casa;
    }
    return soma;
}

}
