// The template-lane kernel for processors with AVX-512F and DQ: eight lanes per register and
// masked additions. Compiled with -mavx512f -mavx512dq; only called after the processor was
// found to have both.

// GCC 12's AVX-512 intrinsics fill unused lanes from a variable initialised with itself, which
// -Wuninitialized reports when they are inlined here.
#pragma GCC diagnostic ignored "-Wuninitialized"
#pragma GCC diagnostic ignored "-Wmaybe-uninitialized"
#include <immintrin.h>

#include "plugin/ChordLaneKernels.h"

namespace {

#include "plugin/ChordLaneKernel.inc"

struct Avx512
{
    static constexpr int kWidth = 8;
    using Reg = __m512d;
    using Mask = __mmask8;

    static __m512d Zero() { return _mm512_setzero_pd(); }
    static __m512d Broadcast(double x) { return _mm512_set1_pd(x); }
    static __m512d Load(const double* p) { return _mm512_load_pd(p); }
    static void Store(double* p, __m512d r) { _mm512_store_pd(p, r); }
    // Register r's eight lanes are byte r of the word: a mask register loaded straight from it.
    static __mmask8 LaneMask(const std::uint32_t* word, int r)
    {
        return _load_mask8(reinterpret_cast<__mmask8*>(const_cast<std::uint32_t*>(word)) + r);
    }
    static void AddWhere(__m512d& acc, __mmask8 mask, __m512d x) { acc = _mm512_mask_add_pd(acc, mask, acc, x); }
    static __m512d Score(__m512d a, __m512d b, __m512d c, __m512d n)
    {
        return _mm512_sub_pd(_mm512_sub_pd(_mm512_div_pd(_mm512_mul_pd(_mm512_set1_pd(3.0), a), n), _mm512_add_pd(c, b)),
                             _mm512_set1_pd(1.0));
    }
    static __m512d AboveLowest(__m512d s)
    {
        const __m512d lowest = _mm512_set1_pd(-1.7976931348623157e308);
        return _mm512_mask_blend_pd(_mm512_cmp_pd_mask(s, lowest, _CMP_GT_OQ), lowest, s);
    }
    static __m512d Max(__m512d a, __m512d b) { return _mm512_max_pd(a, b); }
    static double Largest(__m512d r) { return _mm512_reduce_max_pd(r); }
    static unsigned EqualLanes(__m512d a, __m512d b) { return _mm512_cmp_pd_mask(a, b, _CMP_EQ_OQ); }
    static __m512d Subtract(__m512d a, __m512d b) { return _mm512_sub_pd(a, b); }

    // The twelve bins in two registers, the unused lanes out of the race; three rounds of
    // "the largest value, the first lane holding it, then that lane out".
    static bool StrongestBins(const double* profile, int* roots)
    {
        const __m512d minusInfinity = _mm512_set1_pd(-__builtin_inf());
        const __m512d zero = _mm512_setzero_pd();
        __m512d low = _mm512_loadu_pd(profile);
        __m512d high = _mm512_mask_loadu_pd(minusInfinity, 0x0F, profile + 8);
        // x - x is 0 exactly for a finite x.
        if (_mm512_cmp_pd_mask(_mm512_sub_pd(low, low), zero, _CMP_EQ_OQ) != 0xFF ||
            _mm512_mask_cmp_pd_mask(0x0F, _mm512_sub_pd(high, high), zero, _CMP_EQ_OQ) != 0x0F)
            return false;
        const double smallest = _mm512_reduce_min_pd(_mm512_min_pd(low, _mm512_mask_blend_pd(0x0F, _mm512_set1_pd(__builtin_inf()), high)));
        for (int k = 0; k < chordlanes::kRootsTried; ++k)
        {
            const __m512d most = _mm512_set1_pd(_mm512_reduce_max_pd(_mm512_max_pd(low, high)));
            const unsigned equal = static_cast<unsigned>(_mm512_cmp_pd_mask(low, most, _CMP_EQ_OQ)) |
                                   static_cast<unsigned>(_mm512_cmp_pd_mask(high, most, _CMP_EQ_OQ)) << 8;
            const int bin = __builtin_ctz(equal);
            roots[k] = bin;
            low = _mm512_mask_mov_pd(low, static_cast<__mmask8>(bin < 8 ? 1u << bin : 0u), minusInfinity);
            high = _mm512_mask_mov_pd(high, static_cast<__mmask8>(bin >= 8 ? 1u << (bin - 8) : 0u), minusInfinity);
        }
        const double spread = profile[roots[0]] - smallest;
        return spread - spread == 0.0;
    }
    // All twelve bins at once: one row per register, shifted into place and merged.
    static void LaneWords(const std::uint32_t* const* rows, std::uint32_t* notes, std::uint32_t* others)
    {
        const __m512i first = _mm512_load_si512(rows[0]);
        const __m512i second = _mm512_slli_epi32(_mm512_load_si512(rows[1]), 1);
        const __m512i third = _mm512_slli_epi32(_mm512_load_si512(rows[2]), 2);
        const __m512i merged = _mm512_or_si512(first, _mm512_or_si512(second, third));
        _mm512_store_si512(notes, merged);
        _mm512_store_si512(others, _mm512_xor_si512(merged, _mm512_set1_epi32(-1)));
    }
    static __m512d ScoreQuarter(__m512d a, __m512d b, __m512d c)
    {
        return _mm512_sub_pd(_mm512_sub_pd(_mm512_mul_pd(_mm512_mul_pd(_mm512_set1_pd(3.0), a), _mm512_set1_pd(0.25)), _mm512_add_pd(c, b)),
                         _mm512_set1_pd(1.0));
    }
};

} // namespace

void chordlanes::FindBestLanesAvx512(const double* profiles, int count, const Tables& tables, BestLane* best)
{
    FindAllBestLanes<Avx512>(profiles, count, tables, best);
}
