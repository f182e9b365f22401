#pragma once

// Compares a recognised chord track with the ground truth, sampling both every 10 ms.

#include <vector>

#include "bench/Corpus.h"
#include "bench/ReferenceRecogniser.h"

namespace bench {

struct Score {
    static constexpr int kTypes = 9;

    double majorMinorCorrect = 0.0;  // seconds
    double majorMinorCounted = 0.0;  // seconds (diminished truths left out)
    double allTypesCorrect = 0.0;
    double allTypesCounted = 0.0;
    // The 9-type figure by the true chord's type.
    double typeCorrect[kTypes] = {};
    double typeCounted[kTypes] = {};
    // Time inside a true chord where the recognised segment starts and ends within one
    // partition of the true chord's start and end.
    double boundariesAgree = 0.0;
    double boundariesCounted = 0.0;
    int trueChords = 0;
    int recognisedSegments = 0;

    void Add(const Score& other);
    double MajorMinor() const { return Share(majorMinorCorrect, majorMinorCounted); }
    double AllTypes() const { return Share(allTypesCorrect, allTypesCounted); }
    double OfType(int type) const { return Share(typeCorrect[type], typeCounted[type]); }
    double Segmentation() const { return Share(boundariesAgree, boundariesCounted); }

private:
    static double Share(double part, double whole) { return whole > 0 ? 100.0 * part / whole : 0.0; }
};

// The length of one partition of the analysis (3584 samples at 11025 Hz), the tolerance of the
// segmentation figure.
constexpr double kPartitionSeconds = 3584.0 / 11025.0;

Score Evaluate(const std::vector<TruthSpan>& truth, const std::vector<RecognisedChord>& recognised, double songSeconds);

}  // namespace bench
