#pragma once

#include <xmmintrin.h>

namespace QMA
{
/** Sets the floating-point mode that the model counts on, and gives the host its own back afterwards.

    In silence the states decay for ever; flushed to zero, they never become slow subnormals.
*/
class ScopedFloatMode
{
public:
    ScopedFloatMode() { _mm_setcsr(_MM_ROUND_NEAREST | _MM_MASK_MASK | _MM_FLUSH_ZERO_ON | subnormalsAreZero); }
    ~ScopedFloatMode() { _mm_setcsr(callersMode); }

    ScopedFloatMode(const ScopedFloatMode&) = delete;
    ScopedFloatMode& operator=(const ScopedFloatMode&) = delete;

private:
    static constexpr unsigned subnormalsAreZero = 0x0040;

    const unsigned callersMode = _mm_getcsr();
};
} // namespace QMA
