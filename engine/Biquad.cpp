/*
 * Designs digital filter sections from analogue prototypes. The RC and second-order designs
 * describe a prototype with its corner at 1 and leave the scaling to withCornerAt(); all of them
 * end in bilinear(), which substitutes for s and divides by the leading denominator coefficient.
 */
#include "engine/Biquad.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QMA
{
namespace
{
/** Radians per sample, kept where the tangent is finite. */
double normalisedFrequency(double omega, double rate)
{
    constexpr double highest = 0.995 * std::numbers::pi;
    return std::min(omega / rate, highest);
}

/** A section whose prototype has its corner at s = 1. */
Biquad withCornerAt(double omega, double rate, Polynomial numerator, Polynomial denominator)
{
    // With a frequency of 1 and a rate of 1/w, bilinear() gets back w as its radians per sample
    // and k = 1/tan(w/2), which puts s = 1 exactly at the wanted corner.
    return bilinear(numerator, denominator, 1.0, 1.0 / normalisedFrequency(omega, rate));
}
} // namespace

Biquad bilinear(Polynomial numerator, Polynomial denominator, double omega, double rate)
{
    const double w = normalisedFrequency(omega, rate);
    // At w the substitution gives s = j·k·tan(w/2), so this k makes the digital and analogue
    // frequencies agree there.
    const double k = w * rate / std::tan(w / 2.0);
    const bool firstOrder = numerator.c2 == 0.0 && denominator.c2 == 0.0;

    // s = k·(1 − z⁻¹)/(1 + z⁻¹), multiplied out into powers of z⁻¹.
    const auto substitute = [&](Polynomial p) -> Polynomial
    {
        const double linear = p.c1 * k, square = p.c2 * k * k;
        // The second-order formula would give a first-order section a needless common factor of 1
        // + z⁻¹, a pole on the unit circle.
        if (firstOrder)
            return {p.c0 + linear, p.c0 - linear};
        return {p.c0 + linear + square, 2.0 * (p.c0 - square), p.c0 - linear + square};
    };

    const auto b = substitute(numerator), a = substitute(denominator);
    return {.b0 = b.c0 / a.c0, .b1 = b.c1 / a.c0, .a1 = a.c1 / a.c0, .b2 = b.c2 / a.c0, .a2 = a.c2 / a.c0};
}

Biquad rcHighPass(double timeConstant, double rate)
{
    return withCornerAt(1.0 / timeConstant, rate, {0.0, 1.0}, {1.0, 1.0});
}

Biquad rcLowPass(double timeConstant, double rate)
{
    return withCornerAt(1.0 / timeConstant, rate, {1.0}, {1.0, 1.0});
}

Biquad secondOrderLowPass(double cornerHz, double q, double rate)
{
    return withCornerAt(2.0 * std::numbers::pi * cornerHz, rate, {1.0}, {1.0, 1.0 / q, 1.0});
}

Biquad cascade(const Biquad& first, const Biquad& second)
{
    // Multiplies out the two numerators and the two denominators; b2 and a2 of the inputs are
    // ignored, so both must be first-order.
    return {.b0 = first.b0 * second.b0,
            .b1 = first.b0 * second.b1 + first.b1 * second.b0,
            .a1 = first.a1 + second.a1,
            .b2 = first.b1 * second.b1,
            .a2 = first.a1 * second.a1};
}

double lagCoefficient(double timeConstant, double rate)
{
    // A time constant of one sample gives 1 − 1/e, about 0.632.
    return timeConstant > 0.0 ? 1.0 - std::exp(-1.0 / (timeConstant * rate)) : 1.0;
}
} // namespace QMA
