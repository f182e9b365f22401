// The template-lane kernel for processors with AVX2: four lanes per register. Compiled with
// -mavx2; only called after the processor was found to have it.

#include <immintrin.h>

#include "plugin/ChordLaneKernels.h"

namespace {

#include "plugin/ChordLaneKernel.inc"

// Lane j of mask m is all ones when bit j of m is set.
struct alignas(32) MaskTable
{
    // Sixteen masks of four 64-bit lanes, one for each 4-bit pattern; the 32-byte alignment lets
    // _mm256_load_pd read a row in one aligned load.
    std::uint64_t lanes[16][4];
};

// Built at compile time. For m = 5 (binary 0101), lanes 0 and 2 are all ones and lanes 1 and 3 are
// zero.
constexpr MaskTable MakeMaskTable()
{
    MaskTable table{};
    for (unsigned m = 0; m < 16; ++m)
        for (unsigned j = 0; j < 4; ++j)
            table.lanes[m][j] = (m >> j) & 1u ? ~0ull : 0ull;
    return table;
}

constexpr MaskTable kMasks = MakeMaskTable();

struct Avx2
{
    // Four doubles per __m256d; LaneMask and the lane loop take this many template lanes per
    // register.
    static constexpr int kWidth = 4;
    using Reg = __m256d;
    using Mask = __m256d;

    // mask must be in 0..15, since it indexes the 16 rows of kMasks.
    static __m256d MaskFromBits(unsigned mask) { return _mm256_load_pd(reinterpret_cast<const double*>(kMasks.lanes[mask])); }
    static __m256d Zero() { return _mm256_setzero_pd(); }
    static __m256d Broadcast(double x) { return _mm256_set1_pd(x); }
    static __m256d Load(const double* p) { return _mm256_load_pd(p); }
    static void Store(double* p, __m256d r) { _mm256_store_pd(p, r); }
    // 3 a / n - (c + b) - 1, in the same order of operations as the scalar score, so each lane's
    // result is bit for bit the same.
    static __m256d Score(__m256d a, __m256d b, __m256d c, __m256d n)
    {
        return _mm256_sub_pd(_mm256_sub_pd(_mm256_div_pd(_mm256_mul_pd(_mm256_set1_pd(3.0), a), n), _mm256_add_pd(c, b)),
                             _mm256_set1_pd(1.0));
    }
    // The ordered compare is false for NaN, so NaN lanes, such as the padding lanes whose note
    // count is NaN, become the lowest double and never beat a real score.
    static __m256d AboveLowest(__m256d s)
    {
        const __m256d lowest = _mm256_set1_pd(-1.7976931348623157e308);
        return _mm256_blendv_pd(lowest, s, _mm256_cmp_pd(s, lowest, _CMP_GT_OQ));
    }
    static __m256d Max(__m256d a, __m256d b) { return _mm256_max_pd(a, b); }
    // Folds the upper 128-bit half onto the lower, then the second lane onto the first.
    static double Largest(__m256d r)
    {
        const __m128d half = _mm_max_pd(_mm256_castpd256_pd128(r), _mm256_extractf128_pd(r, 1));
        return _mm_cvtsd_f64(_mm_max_sd(half, _mm_unpackhi_pd(half, half)));
    }
    // Bit j is set when lane j of a equals lane j of b; an ordered compare never counts NaN as
    // equal.
    static unsigned EqualLanes(__m256d a, __m256d b)
    {
        return static_cast<unsigned>(_mm256_movemask_pd(_mm256_cmp_pd(a, b, _CMP_EQ_OQ)));
    }
    static __m256d Subtract(__m256d a, __m256d b) { return _mm256_sub_pd(a, b); }
    static bool StrongestBins(const double* profile, int* roots) { return ScalarStrongestBins(profile, roots); }
    // Register r uses bits 4r to 4r + 3 of the word; for r = 2 these are bits 8 to 11.
    static __m256d LaneMask(const std::uint32_t* word, int r) { return MaskFromBits((*word >> (r * kWidth)) & ((1u << kWidth) - 1u)); }
    // ANDing with the mask turns unselected lanes into +0.0, and adding that leaves the sum
    // unchanged.
    static void AddWhere(__m256d& acc, __m256d mask, __m256d x) { acc = _mm256_add_pd(acc, _mm256_and_pd(mask, x)); }
    static void LaneWords(const std::uint32_t* const* rows, std::uint32_t* notes, std::uint32_t* others)
    {
        ScalarLaneWords(rows, notes, others);
    }
    // Multiplies by 0.25 instead of dividing by the note count of four; the header states that
    // this gives the same quotient.
    static __m256d ScoreQuarter(__m256d a, __m256d b, __m256d c)
    {
        return _mm256_sub_pd(_mm256_sub_pd(_mm256_mul_pd(_mm256_mul_pd(_mm256_set1_pd(3.0), a), _mm256_set1_pd(0.25)), _mm256_add_pd(c, b)),
                         _mm256_set1_pd(1.0));
    }
};

} // namespace

// Runs the kernel template shared through ChordLaneKernel.inc with AVX2 registers.
void chordlanes::FindBestLanesAvx2(const double* profiles, int count, const Tables& tables, BestLane* best)
{
    FindAllBestLanes<Avx2>(profiles, count, tables, best);
}
