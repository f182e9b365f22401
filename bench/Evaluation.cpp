/*
 * Scores a recognised chord track against ground truth by sampling both at the midpoint of every
 * 10 ms step and adding 10 ms to each counter a sample satisfies, so every figure is in seconds.
 * Each sample is judged three ways: exact note sets over all time, root plus major/minor class
 * outside diminished truths, and whether the recognised segment's edges lie within one partition
 * of the true chord's edges. Score::Add sums per-song scores, so totals weigh songs by their
 * length.
 */
#include "bench/Evaluation.h"

#include <algorithm>
#include <cmath>

namespace bench {

namespace {

constexpr double kStep = 0.01;

// Pitch classes of a chord as a 12-bit set; 0 for no chord. Chords with the same notes (the
// inversions of a diminished seventh) count as the same chord.
unsigned NoteSet(int root, int type) {
    if (root < 0 || type < 0) return 0;
    unsigned set = 0;
    // Each chord tone sets bit (root + interval) mod 12. For example, C dim (0, 3, 6, 9) and D#
    // dim (3, 6, 9, 0) set the same four bits and so count as equal.
    for (int interval : ChordTypes()[static_cast<std::size_t>(type)].intervals) set |= 1u << ((root + interval) % 12);
    return set;
}

}  // namespace

void Score::Add(const Score& other) {
    majorMinorCorrect += other.majorMinorCorrect;
    majorMinorCounted += other.majorMinorCounted;
    allTypesCorrect += other.allTypesCorrect;
    allTypesCounted += other.allTypesCounted;
    for (int type = 0; type < kTypes; ++type) {
        typeCorrect[type] += other.typeCorrect[type];
        typeCounted[type] += other.typeCounted[type];
    }
    boundariesAgree += other.boundariesAgree;
    boundariesCounted += other.boundariesCounted;
    trueChords += other.trueChords;
    recognisedSegments += other.recognisedSegments;
}

Score Evaluate(const std::vector<TruthSpan>& truth, const std::vector<RecognisedChord>& recognised, double songSeconds) {
    Score score;
    for (const TruthSpan& span : truth)
        if (span.root >= 0) ++score.trueChords;
    for (const RecognisedChord& chord : recognised)
        if (!chord.name.empty()) ++score.recognisedSegments;
    // Sampling covers whichever is longer, the audio or the truth, so time after the last span is
    // still scored.
    const double end = std::max(songSeconds, truth.empty() ? 0.0 : truth.back().end);
    std::size_t truthIndex = 0;
    std::size_t chordIndex = 0;
    // Both tracks must be sorted by time. The two indexes only move forward, so each track is
    // walked once over the whole song.
    for (double t = kStep / 2; t < end; t += kStep) {
        while (truthIndex < truth.size() && truth[truthIndex].end <= t) ++truthIndex;
        int trueRoot = -1;
        int trueType = -1;
        if (truthIndex < truth.size() && truth[truthIndex].start <= t) {
            trueRoot = truth[truthIndex].root;
            trueType = truth[truthIndex].type;
        }
        while (chordIndex + 1 < recognised.size() && recognised[chordIndex + 1].startMs <= t * 1000.0) ++chordIndex;
        int root = -1;
        int type = -1;
        // Before the first recognised start, or for a name that does not parse, root stays -1 and
        // the sample counts as no chord.
        if (!recognised.empty() && recognised[chordIndex].startMs <= t * 1000.0) ParseChordName(recognised[chordIndex].name, root, type);

        // Two no-chord samples both give the empty set, so agreeing silence counts as correct in
        // the all-types figure.
        const bool sameNotes = NoteSet(root, type) == NoteSet(trueRoot, trueType);
        score.allTypesCounted += kStep;
        if (sameNotes) score.allTypesCorrect += kStep;
        if (trueRoot >= 0) {
            score.typeCounted[trueType] += kStep;
            if (sameNotes) score.typeCorrect[trueType] += kStep;
            // The recognised segment holding t runs from its start to the next one's (or the end).
            const double segmentStart = recognised.empty() ? 0.0 : recognised[chordIndex].startMs / 1000.0;
            const double segmentEnd = chordIndex + 1 < recognised.size() ? recognised[chordIndex + 1].startMs / 1000.0 : end;
            score.boundariesCounted += kStep;
            if (std::abs(segmentStart - truth[truthIndex].start) <= kPartitionSeconds &&
                std::abs(segmentEnd - truth[truthIndex].end) <= kPartitionSeconds)
                score.boundariesAgree += kStep;
        }

        // Diminished truths are left out of this figure. A diminished recognition against a major
        // or minor truth still counts as wrong, since its class is 2.
        if (trueRoot >= 0 && MajorMinorClass(trueType) == 2) continue;
        score.majorMinorCounted += kStep;
        const bool bothSilent = trueRoot < 0 && root < 0;
        const bool sameChord = trueRoot >= 0 && root == trueRoot && MajorMinorClass(type) == MajorMinorClass(trueType);
        if (bothSilent || sameChord) score.majorMinorCorrect += kStep;
    }
    return score;
}

}  // namespace bench
