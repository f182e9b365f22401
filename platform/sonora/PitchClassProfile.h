#pragma once

#include <utility>
#include <vector>

#include "platform/sonora/SonoraTypes.h"

namespace sonora {

// Energy of a sound folded into the pitch classes of one octave, used as a vector of bins.
// With division 12, bin 0 is C, bin 1 C#, ... bin 11 B; finer divisions split each semitone
// into equal parts, bin 0 still centred on C.
class PitchClassProfile : public std::vector<double> {
public:
    explicit PitchClassProfile(EPitchClassDivision division = PITCH_CLASS_DIVISION_12);

    EPitchClassDivision GetDivision() const { return division_; }

    // Bin-wise sum, a new profile.
    PitchClassProfile operator+(const PitchClassProfile& other) const;
    PitchClassProfile& operator+=(const PitchClassProfile& other);

    // A copy scaled so that its strongest bin equals NormalizedPeak(); an empty or all-zero
    // profile gives all zeros.
    PitchClassProfile CreateNormalizedPCP() const;
    static double NormalizedPeak();

    // (value, bin) pairs, largest value first; equal values keep the lower bin first.
    std::vector<std::pair<double, int>> GetSortedValueIndexes() const;
    // The same into a caller's vector, which keeps its capacity between calls.
    void GetSortedValueIndexes(std::vector<std::pair<double, int>>& pairs) const;

private:
    EPitchClassDivision division_;
};

}  // namespace sonora
