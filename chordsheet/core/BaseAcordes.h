#pragma once
// The guitar chord base: the known chords, each a name with the positions stored for it, and a
// parallel list of their names (entry i names chord i). Every chord of the base carries chord
// code 0, so the base finds chords by index and by name (ignoring letter case), never by chord
// equality; the guitar chord manager keeps their codes itself.

#include <string>

#include "chordsheet/core/AcordeComposto.h"
#include "chordsheet/core/ColecaoPtr.h"
#include "platform/vcl/ListaTextos.h"

namespace lyrabook {

class BaseAcordes {
public:
    BaseAcordes() = default;
    virtual ~BaseAcordes() = default;
    BaseAcordes(const BaseAcordes&) = delete;
    BaseAcordes& operator=(const BaseAcordes&) = delete;

    // Loads the chords of a file; called once, on a new, empty base. This one reads nothing.
    virtual void carregarBase(const std::string& caminho);

    // Still owned by the base.
    const ListaTextos& getNomes() const;
    // Chord i, still owned by the base; a bad index raises OutOfBoundsException.
    AcordeComposto* getAcorde(int indice) const;
    int getQuantidade() const;
    // Appends a clone of the chord and its name; the caller keeps the chord.
    void adicionarAcorde(const AcordeComposto* acorde);
    // Takes chord i and name i out; a bad index raises OutOfBoundsException, changing nothing.
    void delAcorde(int indice);
    // Appends a clone of the position to chord i; the caller keeps the position.
    void addPosicao(int indice, const PosicaoHarmonica* posicao);
    // Sorts chords and names together into the chord-name order (compararNomesAcordes).
    void ordenar();

protected:
    // A position read for the named chord: added to the chord of that name (ignoring letter
    // case), or the first of a new chord appended at the end.
    void adicionarPosicaoLida(const std::string& nome, const PosicaoHarmonica& posicao);
    void limpar();

private:
    ColecaoPtr<AcordeComposto> acordes;
    ListaTextos nomes;
};

}
