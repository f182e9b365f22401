/*
 * Finds the best chord for 12-bin profiles by running batches through one of three vector kernels,
 * chosen at construction, and mapping each winning lane back to a type and a root. All kernels
 * share one set of tables built from the template bank on first use. Profiles the kernel flags as
 * not finite are scored again by ChordScorer.
 */
#include "plugin/LaneChordScorer.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "platform/sonora/PitchClassProfile.h"
#include "plugin/ChordTemplateBank.h"

namespace {

constexpr int kTypes = ChordTemplateBank::kTypeCount;
// Stops the build if the kernels' fixed type, root or bin counts differ from the template bank's.
static_assert(chordlanes::kTypes == kTypes && chordlanes::kRoots == ChordTemplateBank::kRootCount &&
                  chordlanes::kBins == ChordTemplate::kBinCount,
              "the kernels cover the template bank");

// The kernels' tables, built from the template bank once.
const chordlanes::Tables& Tables()
{
    // A function-local static is built once and thread-safely; if the build throws, the next call
    // tries it again.
    static const chordlanes::Tables tables = [] {
        chordlanes::Tables built{};
        const ChordTemplateBank& bank = *ChordTemplateBank::Instance();
        for (int root = 0; root < ChordTemplateBank::kRootCount; ++root)
            for (int type = 0; type < kTypes; ++type)
            {
                const ChordTemplate& chordTemplate = *bank.GetTemplate(type, root);
                // The masked additions equal the literal products only for 0/1 weights.
                if (!chordTemplate.HasBinaryWeights())
                    throw std::logic_error("chord templates must have weights of 0 and 1");
                // For each bin, a root's word gets one bit per type whose template holds that bin,
                // at position kRootsTried × type; e.g. with kRootsTried of 3, type 2 sets bit 6.
                for (int bin : chordTemplate.GetNoteBins())
                    built.typeBits[root][bin] |= 1u << (chordlanes::kRootsTried * type);
            }
        for (int lane = 0; lane < chordlanes::kLaneSlots; ++lane)
        {
            const int type = lane / chordlanes::kRootsTried;
            // Padding lanes past kLanes get NaN, which never equals 4.0, so the check below also
            // keeps them out of the quarter range.
            built.noteCounts[lane] = lane < chordlanes::kLanes
                                         ? bank.GetBaseTemplates()[static_cast<std::size_t>(type)].GetNoteCount()
                                         : std::numeric_limits<double>::quiet_NaN();
            const bool quarter = lane >= chordlanes::kQuarterFirst && lane < chordlanes::kQuarterEnd;
            if (quarter != (built.noteCounts[lane] == 4.0))
                throw std::logic_error("the kernels divide by 4 in the lanes of the four-note types only");
        }
        return built;
    }();
    return tables;
}

chordlanes::Kernel KernelFor(LaneInstructions instructions)
{
    switch (instructions)
    {
    case LaneInstructions::kAvx512:
        return chordlanes::FindBestLanesAvx512;
    case LaneInstructions::kAvx2:
        return chordlanes::FindBestLanesAvx2;
    case LaneInstructions::kBaseline:
        break;
    }
    // Baseline, and any value outside the enum, gets the SSE2 kernel.
    return chordlanes::FindBestLanesBaseline;
}

} // namespace

LaneChordScorer::LaneChordScorer() : LaneChordScorer(Widest()) {}

LaneChordScorer::LaneChordScorer(LaneInstructions instructions)
    : instructions_(instructions), kernel_(KernelFor(instructions))
{
}

bool LaneChordScorer::Supports(LaneInstructions instructions)
{
    switch (instructions)
    {
    case LaneInstructions::kAvx512:
        return __builtin_cpu_supports("avx512f") && __builtin_cpu_supports("avx512dq");
    case LaneInstructions::kAvx2:
        return __builtin_cpu_supports("avx2");
    case LaneInstructions::kBaseline:
        break;
    }
    return true;
}

LaneInstructions LaneChordScorer::Widest()
{
    if (Supports(LaneInstructions::kAvx512))
        return LaneInstructions::kAvx512;
    if (Supports(LaneInstructions::kAvx2))
        return LaneInstructions::kAvx2;
    return LaneInstructions::kBaseline;
}

const char* LaneChordScorer::NameOf(LaneInstructions instructions)
{
    switch (instructions)
    {
    case LaneInstructions::kAvx512:
        return "AVX-512";
    case LaneInstructions::kAvx2:
        return "AVX2";
    case LaneInstructions::kBaseline:
        break;
    }
    return "SSE2";
}

ScoredChord LaneChordScorer::FindBestChord(const double* profile)
{
    ScoredChord best;
    FindBestChords(profile, 1, &best);
    return best;
}

void LaneChordScorer::FindBestChords(const double* profiles, std::size_t count, ScoredChord* best)
{
    // resize keeps the capacity, so repeated batches allocate only when count grows.
    lanes_.resize(count);
    kernel_(profiles, static_cast<int>(count), Tables(), lanes_.data());
    for (std::size_t i = 0; i < count; ++i)
    {
        const chordlanes::BestLane& lane = lanes_[i];
        best[i] = ScoredChord();
        // A negative lane other than kNotFinite leaves this default chord with the lowest finite
        // score.
        best[i].score = -DBL_MAX;
        if (lane.lane >= 0)
        {
            best[i].score = lane.score;
            best[i].type = lane.lane % kTypes;
            // The type is lane % kTypes and the root slot is lane / kTypes; e.g. with 9 types,
            // lane 20 is type 2 with root roots[2].
            best[i].root = lane.roots[lane.lane / kTypes];
        }
        else if (lane.lane == chordlanes::BestLane::kNotFinite)
        {
            // A bin or the spread is not finite: the bins are copied into a 12-division profile,
            // and ChordScorer's full loops decide.
            const double* profile = profiles + i * chordlanes::kBins;
            sonora::PitchClassProfile copy(sonora::PITCH_CLASS_DIVISION_12);
            std::copy(profile, profile + chordlanes::kBins, copy.begin());
            best[i] = fallback_.FindBestChord(copy);
        }
    }
}
