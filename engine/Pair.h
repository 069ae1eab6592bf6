/*
 * Does branch-free arithmetic on two channels at once, so that filters and tube stages can be
 * written as if for one. The lanes stay independent of each other until sum() or peak() combines
 * them into one double.
 */
#pragma once

#include <emmintrin.h>

#include <algorithm>
#include <limits>

namespace QMA
{
/** One sample of two channels, computed together in an SSE2 register. A double converts to both channels. */
class Pair
{
public:
    Pair() = default;
    Pair(double both) : lanes(_mm_set1_pd(both)) {}
    Pair(double first, double second) : lanes(_mm_setr_pd(first, second)) {}

    double first() const { return _mm_cvtsd_f64(lanes); }
    double second() const { return _mm_cvtsd_f64(_mm_unpackhi_pd(lanes, lanes)); }

    friend Pair operator+(Pair a, Pair b) { return Pair(_mm_add_pd(a.lanes, b.lanes)); }
    friend Pair operator-(Pair a, Pair b) { return Pair(_mm_sub_pd(a.lanes, b.lanes)); }
    friend Pair operator*(Pair a, Pair b) { return Pair(_mm_mul_pd(a.lanes, b.lanes)); }
    Pair& operator+=(Pair other) { return *this = *this + other; }

    // Only the sign bit is set in -0.0, so clearing that bit gives the magnitude; NaN stays NaN.
    Pair abs() const { return Pair(_mm_andnot_pd(_mm_set1_pd(-0.0), lanes)); }

    /** NaN becomes low. */
    Pair clamped(Pair low, Pair high) const { return Pair(_mm_min_pd(_mm_max_pd(lanes, low.lanes), high.lanes)); }

    Pair finiteOrZero() const
    {
        // False for NaN and both infinities, whose mask is then all zeros; a finite lane keeps its
        // bits whatever the other holds.
        const auto isFinite = _mm_cmple_pd(abs().lanes, _mm_set1_pd(std::numeric_limits<double>::max()));
        return Pair(_mm_and_pd(lanes, isFinite));
    }

    double sum() const { return first() + second(); }
    double peak() const { return std::max(abs().first(), abs().second()); }

private:
    explicit Pair(__m128d value) : lanes(value) {}

    // Zero by default, so a fresh Pair can start a running sum.
    __m128d lanes = _mm_setzero_pd();
};
} // namespace QMA
