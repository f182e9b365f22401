// The template-lane kernel for the x86-64 baseline (SSE2): two lanes per register.

#include <emmintrin.h>

#include "plugin/ChordLaneKernels.h"

namespace {

#include "plugin/ChordLaneKernel.inc"

// Two doubles per __m128d register; the shared loop therefore takes the template lanes two at a
// time.
struct Sse2
{
    static constexpr int kWidth = 2;
    using Reg = __m128d;
    using Mask = __m128d;

    // Indexed by a 2-bit pattern, so mask must be 0..3. For mask 2, lane 1 is all ones and lane 0
    // is zero.
    static __m128d MaskFromBits(unsigned mask)
    {
        alignas(16) static const std::uint64_t kMasks[4][2] = {
            {0, 0}, {~0ull, 0}, {0, ~0ull}, {~0ull, ~0ull}};
        return _mm_load_pd(reinterpret_cast<const double*>(kMasks[mask]));
    }
    static __m128d Zero() { return _mm_setzero_pd(); }
    static __m128d Broadcast(double x) { return _mm_set1_pd(x); }
    static __m128d Load(const double* p) { return _mm_load_pd(p); }
    static void Store(double* p, __m128d r) { _mm_store_pd(p, r); }
    static __m128d Score(__m128d a, __m128d b, __m128d c, __m128d n)
    {
        return _mm_sub_pd(_mm_sub_pd(_mm_div_pd(_mm_mul_pd(_mm_set1_pd(3.0), a), n), _mm_add_pd(c, b)), _mm_set1_pd(1.0));
    }
    // SSE2 has no blend instruction, so the lanes are chosen with and/andnot/or. A NaN lane
    // compares false and becomes the lowest double.
    static __m128d AboveLowest(__m128d s)
    {
        const __m128d lowest = _mm_set1_pd(-1.7976931348623157e308);
        const __m128d above = _mm_cmpgt_pd(s, lowest);
        return _mm_or_pd(_mm_and_pd(above, s), _mm_andnot_pd(above, lowest));
    }
    static __m128d Max(__m128d a, __m128d b) { return _mm_max_pd(a, b); }
    // The larger of the two lanes: the high lane is brought down and compared with the low one.
    static double Largest(__m128d r) { return _mm_cvtsd_f64(_mm_max_sd(r, _mm_unpackhi_pd(r, r))); }
    // Bit j set when lane j is equal; NaN lanes never count as equal.
    static unsigned EqualLanes(__m128d a, __m128d b) { return static_cast<unsigned>(_mm_movemask_pd(_mm_cmpeq_pd(a, b))); }
    static __m128d Subtract(__m128d a, __m128d b) { return _mm_sub_pd(a, b); }
    static bool StrongestBins(const double* profile, int* roots) { return ScalarStrongestBins(profile, roots); }
    // Register r uses bits 2r and 2r + 1 of the word; for r = 3 these are bits 6 and 7.
    static __m128d LaneMask(const std::uint32_t* word, int r) { return MaskFromBits((*word >> (r * kWidth)) & ((1u << kWidth) - 1u)); }
    static void AddWhere(__m128d& acc, __m128d mask, __m128d x) { acc = _mm_add_pd(acc, _mm_and_pd(mask, x)); }
    static void LaneWords(const std::uint32_t* const* rows, std::uint32_t* notes, std::uint32_t* others)
    {
        ScalarLaneWords(rows, notes, others);
    }
    // Multiplies by 0.25 rather than dividing, for the lanes of four-note types.
    static __m128d ScoreQuarter(__m128d a, __m128d b, __m128d c)
    {
        return _mm_sub_pd(_mm_sub_pd(_mm_mul_pd(_mm_mul_pd(_mm_set1_pd(3.0), a), _mm_set1_pd(0.25)), _mm_add_pd(c, b)),
                         _mm_set1_pd(1.0));
    }
};

} // namespace

// Runs the kernel template shared through ChordLaneKernel.inc with SSE2 registers.
void chordlanes::FindBestLanesBaseline(const double* profiles, int count, const Tables& tables, BestLane* best)
{
    FindAllBestLanes<Sse2>(profiles, count, tables, best);
}
