#pragma once

// One suffix of a chord name ("m7", "sus4", "(9)") and what it does to a chord id.

#include <string>
#include <vector>

#include "chords/core/ChordTypes.h"

namespace harmokit {

struct ChordRuleAction
{
    EInterval interval;
    bool present; // true sets the interval, false clears it
};

struct ChordRule
{
    std::vector<std::string> tokens;      // spellings of the suffix, tried in this order
    std::vector<ChordRuleAction> actions; // applied in this order
};

} // namespace harmokit
