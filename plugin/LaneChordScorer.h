#pragma once
// FindBestChord for the segment choice's running sums, held as 12 plain doubles: the same score,
// type and root as ChordScorer, bit for bit, in a fraction of its time. The three strongest bins
// are selected without a sort, and the 27 templates of their roots are scored side by side, one
// per vector lane, each with the literal additions in bin order (ChordLaneKernels.h). A profile
// with a bin that is not finite, or whose spread (largest - smallest) is not, goes through
// ChordScorer's full loops instead.
//
// Vector instructions beyond the x86-64 baseline are chosen at run time from what the
// processor has.

#include <cstddef>
#include <vector>

#include "plugin/ChordLaneKernels.h"
#include "plugin/TemplateScore.h"

enum class LaneInstructions
{
    kBaseline,  // SSE2, every x86-64 processor
    kAvx2,
    kAvx512,
};

class LaneChordScorer
{
public:
    // Uses the widest instructions this processor has.
    LaneChordScorer();
    // Uses these instructions; the caller has checked Supports.
    explicit LaneChordScorer(LaneInstructions instructions);

    static bool Supports(LaneInstructions instructions);
    static LaneInstructions Widest();
    static const char* NameOf(LaneInstructions instructions);

    LaneInstructions GetInstructions() const { return instructions_; }

    // The best chord of the 12 bins at profile[0..11].
    ScoredChord FindBestChord(const double* profile);
    // The best chords of count profiles of 12 bins each, side by side.
    void FindBestChords(const double* profiles, std::size_t count, ScoredChord* best);

private:
    LaneInstructions instructions_;
    chordlanes::Kernel kernel_;
    std::vector<chordlanes::BestLane> lanes_;
    ChordScorer fallback_;
};
