#pragma once
// A named chord: the base of every chord object of the chord-sheet program. Two chords are
// equal when their chord codes are equal; they are ordered by name (see operator<).

#include <string>

#include "chordsheet/core/CodigoAcorde.h"

namespace lyrabook {

// The chord-name order: at the second character a name without accidental ('#' or 'b') comes
// before one with it (C7 before C#); otherwise characters compare as signed bytes, and a prefix
// comes first. Negative when a comes first, zero for equal names, else positive.
int compararNomesAcordes(const std::string& a, const std::string& b);

class Acorde {
public:
    Acorde() = default;
    explicit Acorde(const std::string& nome);
    Acorde(const Acorde&) = default;
    virtual ~Acorde() = default;

    // A new copy with the same code, name and complement; the caller owns it. Derived classes
    // override it with their own type, which ColecaoPtr<Derived> relies on.
    virtual Acorde* clone() const;
    virtual bool equals(const Acorde& outro) const;
    virtual Acorde& operator=(const Acorde& outro);
    virtual bool operator==(const Acorde& outro) const;
    virtual bool operator!=(const Acorde& outro) const;
    // Name order (compararNomesAcordes).
    virtual bool operator<(const Acorde& outro) const;

    std::string getName() const;
    // Sets the name and clears the code and the complement.
    void setNome(const std::string& nome);
    CodigoAcorde getCodigo() const;

protected:
    CodigoAcorde codigo = 0;
    std::string nome;
    std::string complemento;
};

}
