#pragma once
// The chord-name expert of the chord-sheet program: reads a chord name typed in a sheet (Am7,
// C#7(9)/G#, Bbsus4) into a chord code (see CodigoAcorde.h), writes a code back as a name,
// transposes a chord token by semitones, and answers questions about a code.
//
// The current language chooses the grammar and the naming convention at every call: the
// Brazilian ones when its name is "Português (Brasil)", the international ones otherwise
// (see Textos.h). Names are UTF-8; the diminished signs are "º", "°" and "ø". The signs "♭"
// and "♯" read as 'b' and '#' (lerSinaisAcidentes).
//
// Root indexes 0-16 name C C# Db D D# Eb E F F# Gb G G# Ab A A# Bb B. Going up a semitone lands
// on a natural or a sharp name, going down on a natural or a flat name.

#include <string>

#include "chordsheet/core/CodigoAcorde.h"

namespace lyrabook {

class Especialista {
public:
    static Especialista* getInstancia();

    // Raises RaizNaoEncontradaException when the name has no known root (an empty name
    // included) and DataFormatException (message: the whole name) when its suffix holds text
    // the grammar in use does not accept.
    CodigoAcorde getCodigoAcorde(const char* nome) const;
    CodigoAcorde getCodigoAcorde(const std::string& nome) const;
    std::string getNomeAcorde(CodigoAcorde codigo) const;
    // The token with its root (and bass) moved; the rest stays exactly as typed, but for the
    // signs "♭" and "♯", written 'b' and '#'. Raises what getCodigoAcorde raises. A direction
    // other than up or down moves nothing.
    std::string transporAcorde(const std::string& acorde, int semitons,
                               DirecaoTransposicao direcao) const;

    int getRaiz(CodigoAcorde codigo) const;
    // -1 when the chord has no separate bass.
    int getBaixo(CodigoAcorde codigo) const;
    // Bit 26 - n, without folding: numbers 0, 1, 14, 17, 20 and 21 always answer false.
    bool temIntervalo(CodigoAcorde codigo, int numero) const;
    // Pitch class 0-11 of the code's root.
    int getNumeroRaiz(CodigoAcorde codigo) const;

    // Index 0-16 of a note name (case-insensitive), or -1.
    int getIndiceRaiz(const std::string& raiz) const;
    std::string getNomeRaiz(int indice) const;
    int getNumeroNota(int indice) const;
    int getIndiceAcima(int indice) const;
    int getIndiceAbaixo(int indice) const;
    CodigoAcorde setRaiz(CodigoAcorde codigo, int indice) const;
    CodigoAcorde setBaixo(CodigoAcorde codigo, int indice) const;
    // Folds numbers 0, 1, 14, 17, 20 and 21 onto their twins before touching the bit.
    CodigoAcorde setIntervalo(CodigoAcorde codigo, int numero, bool ligado) const;

private:
    Especialista() = default;

    CodigoAcorde getCodigoAcordeBrasileiro(const std::string& nome) const;
    CodigoAcorde getCodigoAcordeInternacional(const std::string& nome) const;
    std::string getNomeAcordeBrasileiro(CodigoAcorde codigo) const;
    std::string getNomeAcordeInternacional(CodigoAcorde codigo) const;
};

// The name with every "♭" written 'b' and every "♯" written '#', as the grammars read them;
// a sign that begins the name stays, since no name begins with one.
std::string lerSinaisAcidentes(const std::string& nome);
// The length of the degree at the position that is read alone because the sign after it
// belongs to the next degree ("C9#11" is 9 and #11, "C13b9" 13 and b9, "E7#9" 7 and #9); 0 when
// there is none. After 7 only '#' and "+5" count: "7#" and "7+" alone, or before another degree
// ("C7+9"), are the major seventh. Both chord-name readers of the program read it so.
std::size_t getGrauAntesDeGrauAlterado(const std::string& nome, std::size_t posicao);
// Whether a plus sign that no suffix row reads stands at the position, ending the name or
// before the bass ("C+", "G+/B"): the augmented fifth, in both chord-name readers.
bool isMaisDeAumentado(const std::string& nome, std::size_t posicao);
// The name as the suffix rows see it at the position: cut after such a degree.
std::string getTextoParaRegras(const std::string& nome, std::size_t posicao);
// Sharp name of the pitch class n mod 12 ("C" ... "B"); n must not be negative.
std::string getNomeNota(int n);
// Label of the distance n mod 12 above a root ("T", "b9", "9", "3m", "3M", "4", "b5", "5",
// "#5", "6", "7", "7M"); n must not be negative.
std::string getNomeIntervalo(int n);

}
