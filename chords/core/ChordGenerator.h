#pragma once

// Builds a chord with the ways to play it on one instrument.

#include "chords/core/ComposedChord.h"

namespace harmokit {

class ChordGenerator
{
public:
    // A new chord owned by the caller.
    virtual ComposedChord* GenerateComposedChord(unsigned id) = 0;

protected:
    ChordGenerator() = default;
    ~ChordGenerator() = default; // never deleted through this base
};

} // namespace harmokit
