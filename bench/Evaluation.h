#pragma once

// Compares a recognised chord track with the ground truth, sampling both every 10 ms.

#include <vector>

#include "bench/Corpus.h"
#include "bench/ReferenceRecogniser.h"

namespace bench {

struct Score {
    double majorMinorCorrect = 0.0;  // seconds
    double majorMinorCounted = 0.0;  // seconds (diminished truths left out)
    double allTypesCorrect = 0.0;
    double allTypesCounted = 0.0;
    int trueChords = 0;
    int recognisedSegments = 0;

    void Add(const Score& other);
    double MajorMinor() const { return majorMinorCounted > 0 ? 100.0 * majorMinorCorrect / majorMinorCounted : 0.0; }
    double AllTypes() const { return allTypesCounted > 0 ? 100.0 * allTypesCorrect / allTypesCounted : 0.0; }
};

Score Evaluate(const std::vector<TruthSpan>& truth, const std::vector<RecognisedChord>& recognised, double songSeconds);

}  // namespace bench
