#pragma once
// Which of a chord's positions a diagram shows. The position generator lets a shape leave out
// the third and the fifth (an altered fifth counts as the fifth) and lists its shapes from the
// highest bass string up, so the first shape of a list may sound another chord: E7#9 as
// x x 2 0 3 0 sounds E G D, an Em7. A diagram shows instead the first position, in the list's
// own order, that sounds the notes that make the chord: its third, minor or major, and its
// altered fifth, diminished or augmented. Leaving out a perfect fifth or a doubled note stays
// allowed, and a chord without a third (sus2, sus4, a power chord) asks for none. Where no
// position sounds them all, the list's first position stands.
//
// Pitch classes are 0-11 with C as 0; string i at fret f sounds tuning[i] + f (MIDI numbers).

#include <vector>

#include "chordsheet/core/CodigoAcorde.h"
#include "chordsheet/core/ColecaoPtr.h"
#include "chordsheet/core/PosicaoHarmonica.h"

namespace lyrabook {

class InstrumentoCordas;

// The index of the first position of the list that sounds the chord's third and altered fifth
// on the instrument; 0 when none does (or the list is empty).
int escolherPosicao(const ColecaoPtr<PosicaoHarmonica>& posicoes, CodigoAcorde codigo,
                    const InstrumentoCordas& instrumento);

}
