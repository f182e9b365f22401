#include "platform/sonora/PitchClassProfile.h"

#include <algorithm>

namespace sonora {

PitchClassProfile::PitchClassProfile(EPitchClassDivision division)
    : std::vector<double>(static_cast<std::size_t>(division), 0.0), division_(division) {}

PitchClassProfile PitchClassProfile::operator+(const PitchClassProfile& other) const {
    PitchClassProfile sum(*this);
    sum += other;
    return sum;
}

PitchClassProfile& PitchClassProfile::operator+=(const PitchClassProfile& other) {
    const std::size_t count = std::min(size(), other.size());
    for (std::size_t i = 0; i < count; ++i) (*this)[i] += other[i];
    return *this;
}

double PitchClassProfile::NormalizedPeak() {
    // The segment choice pays 1 per segment; a strongest bin of this size keeps a real chord
    // change worth its segment without cutting a steady chord into pieces.
    return 1.0;
}

PitchClassProfile PitchClassProfile::CreateNormalizedPCP() const {
    PitchClassProfile normalized(*this);
    double peak = 0.0;
    for (double value : normalized) peak = std::max(peak, value);
    if (!(peak > 0.0)) {
        std::fill(normalized.begin(), normalized.end(), 0.0);
        return normalized;
    }
    const double scale = NormalizedPeak() / peak;
    for (double& value : normalized) value = std::max(0.0, value * scale);
    return normalized;
}

std::vector<std::pair<double, int>> PitchClassProfile::GetSortedValueIndexes() const {
    std::vector<std::pair<double, int>> pairs;
    GetSortedValueIndexes(pairs);
    return pairs;
}

void PitchClassProfile::GetSortedValueIndexes(std::vector<std::pair<double, int>>& pairs) const {
    // Insertion sort: stable, allocation-free, and fastest for a dozen bins. The segment choice
    // calls this once per candidate.
    pairs.resize(size());
    for (std::size_t i = 0; i < size(); ++i) {
        const std::pair<double, int> next((*this)[i], static_cast<int>(i));
        std::size_t j = i;
        while (j > 0 && pairs[j - 1].first < next.first) {
            pairs[j] = pairs[j - 1];
            --j;
        }
        pairs[j] = next;
    }
}

}  // namespace sonora
