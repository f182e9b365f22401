#pragma once
// The inner loop of LaneChordScorer: the best of the 27 chord templates of a 12-bin profile's
// three strongest roots, one template per vector lane. One kernel per instruction set, each in
// its own file compiled for it; LaneChordScorer picks one at run time.
//
// - The three strongest bins: the largest value first, equal values to the lower bin, as a
//   stable sort from the largest puts them in front. The largest bin is the first of them.
// - Lane 3 type + k holds the template of that type on the root of rank k. For bin i = 0..11
//   in order, a lane adds bin i to its sum A when bin i is a note of its template and to B
//   otherwise, and (largest - bin i) to C when it is a note; each sum starts from +0.0. That
//   performs exactly the additions of the literal loops (A += t[i] p[i], B += p[i] u[i],
//   C += t[i] (max - p[i])) except the products with a 0 weight, which are +0 or -0 for finite
//   bins and leave a sum that starts at +0.0 unchanged. The score is then
//   3 A / (note count) - (C + B) - 1, operation for operation; the lanes of four-note types
//   (kQuarterFirst to kQuarterEnd) multiply by 0.25 instead, which gives the same quotient.
// - The best is the one a scan by rank, then type, keeps when it starts from the lowest double
//   and replaces only on a strictly greater score; it is returned as 9 k + type.
//
// These files include no library header but the processor's intrinsics, so that no inline
// function compiled for a wider instruction set can be shared with the rest of the program.

#include <cstdint>

namespace chordlanes {

constexpr int kBins = 12;
constexpr int kRoots = 12;
constexpr int kTypes = 9;
constexpr int kRootsTried = 3;
constexpr int kLanes = kRootsTried * kTypes;
constexpr int kLaneSlots = 32;  // lanes rounded up to a whole number of the widest vectors
// The lanes of the types with four notes (types 2 to 7).
constexpr int kQuarterFirst = 2 * kRootsTried;
constexpr int kQuarterEnd = 8 * kRootsTried;

struct Tables
{
    // Bit 3 type of typeBits[root][bin]: the bin is a note of that type's template on that root.
    // Rows of 16 (the last 4 unused) so that a row fills one 64-byte line.
    alignas(64) std::uint32_t typeBits[kRoots][16];
    // Each lane's note count; NaN in the lanes past kLanes, so that they never score.
    alignas(64) double noteCounts[kLaneSlots];
};

// The best lane of profile[0..11], with its score and the three roots tried (strongest first).
struct BestLane
{
    static constexpr int kNone = -1;       // no score above the lowest double
    static constexpr int kNotFinite = -2;  // a bin, or largest - smallest, is not finite: not scored

    int lane = kNone;  // 9 k + type
    double score = 0.0;
    int roots[kRootsTried] = {0, 0, 0};
};

// The best lanes of count profiles of 12 bins each, side by side in profiles.
using Kernel = void (*)(const double* profiles, int count, const Tables& tables, BestLane* best);

void FindBestLanesBaseline(const double* profiles, int count, const Tables& tables, BestLane* best);
void FindBestLanesAvx2(const double* profiles, int count, const Tables& tables, BestLane* best);
void FindBestLanesAvx512(const double* profiles, int count, const Tables& tables, BestLane* best);

} // namespace chordlanes
