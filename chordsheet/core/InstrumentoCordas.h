#pragma once
// A fretted string instrument: name, strings, frets, hand span and the tuning of each string.
// Tuning entries are MIDI note numbers, lowest-sounding string (index 0) first. The hand span
// (distancia) is the widest difference, in frets, between the highest and the lowest pressed
// fret of one position; open strings do not count. `som` is a MIDI program number, only kept.

#include <string>
#include <vector>

namespace lyrabook {

class InstrumentoCordas {
public:
    InstrumentoCordas(const std::string& nome, const std::string& descricao, int numeroCordas,
                      int numeroCasas, int distancia, int som, const std::vector<int>& afinacao,
                      bool baseViolao);
    InstrumentoCordas(const InstrumentoCordas&) = default;
    virtual ~InstrumentoCordas() = default;

    // Name, strings, frets, span, sound and tuning; description and chord-base flag are ignored.
    virtual bool equals(const InstrumentoCordas& outro) const;
    // The same neck: strings, frets, span and tuning (and sound unless ignorarSom); any name.
    virtual bool mesmoBraco(const InstrumentoCordas& outro, bool ignorarSom) const;
    virtual bool operator==(const InstrumentoCordas& outro) const;
    virtual bool operator!=(const InstrumentoCordas& outro) const;
    virtual InstrumentoCordas& operator=(const InstrumentoCordas& outro);

    std::string getName() const;
    int getNumeroCordas() const;
    int getNumeroCasas() const;
    int getDistancia() const;
    std::vector<int> getAfinacao() const;
    // True when the guitar chord base holds this instrument's chords.
    bool isBaseViolao() const;
    void marcarBaseViolao();

private:
    bool mesmaAfinacao(const InstrumentoCordas& outro) const;

    std::string nome;
    std::string descricao;
    int numeroCordas;
    int numeroCasas;
    int distancia;
    int som;
    std::vector<int> afinacao;
    bool baseViolao;
};

}
