#pragma once

namespace QMA
{
/** A filter section with a0 = 1. A first-order one has b2 = a2 = 0. */
struct Biquad
{
    double b0 = 0.0, b1 = 0.0, a1 = 0.0, b2 = 0.0, a2 = 0.0;
};

/** c0 + c1·s + c2·s²: one side of an analogue transfer function. */
struct Polynomial
{
    double c0 = 0.0, c1 = 0.0, c2 = 0.0;
};

/** The bilinear transform of numerator / denominator, exact at `omega` (rad/s) or just below Nyquist if that is less.
 */
Biquad bilinear(Polynomial numerator, Polynomial denominator, double omega, double rate);

/** RC sections; time constants in seconds. */
Biquad rcHighPass(double timeConstant, double rate);
Biquad rcLowPass(double timeConstant, double rate);

Biquad secondOrderLowPass(double cornerHz, double q, double rate);

/** Two first-order sections in series, as one. */
Biquad cascade(const Biquad& first, const Biquad& second);

/** The k of y += (x − y)·k for a time constant in seconds; 1, no lag, for a time constant of 0. */
double lagCoefficient(double timeConstant, double rate);

/** A first-order section's state, in transposed direct form II. */
template <typename Sample>
struct FirstOrderState
{
    /** At rest with a constant input and the output that belongs to it. */
    void reset(const Biquad& filter, double input = 0.0, double output = 0.0) { s1 = output - filter.b0 * input; }

    Sample process(const Biquad& filter, Sample x)
    {
        const Sample y = filter.b0 * x + s1;
        s1 = filter.b1 * x - filter.a1 * y;
        return y;
    }

    Sample s1{};
};

/** A second-order section's states, in transposed direct form II. */
struct SecondOrderState
{
    /** At rest with a constant input and the output that belongs to it. */
    void reset(const Biquad& filter, double input, double output)
    {
        s1 = output - filter.b0 * input;
        s2 = filter.b2 * input - filter.a2 * output;
    }

    double process(const Biquad& filter, double x)
    {
        const double y = filter.b0 * x + s1;
        s1 = filter.b1 * x - filter.a1 * y + s2;
        s2 = filter.b2 * x - filter.a2 * y;
        return y;
    }

    double s1 = 0.0, s2 = 0.0;
};
} // namespace QMA
