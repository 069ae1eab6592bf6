/*
 * Designs a windowed-sinc low-pass at the oversampled rate: the sinc places the cut-off and the
 * window holds the side lobes down. The caller takes the factor from oversamplingFor() and passes
 * it to designResamplingFilter().
 */
#include "engine/ResamplingFilter.h"

#include <cmath>
#include <numbers>

namespace QMA
{
namespace
{
using std::numbers::pi;

constexpr double sidelobeAttenuationDb = 72.0;
constexpr double cutOffOverNyquist = 0.95; // of the base rate

// Needs x ≥ −1, below which acos gives NaN; the window's arguments stay positive.
double chebyshevPolynomial(int degree, double x)
{
    return x <= 1.0 ? std::cos(degree * std::acos(x)) : std::cosh(degree * std::acosh(x));
}

/** Dolph-Chebyshev window of order + 1 points, 1 at its centre: the inverse DFT of an equiripple spectrum. */
std::vector<double> chebyshevWindow(int order)
{
    const int length = order + 1, centre = order / 2;
    const double mainLobe = std::pow(10.0, sidelobeAttenuationDb / 20.0);
    // At x0 the polynomial reaches mainLobe, about 3981, while the side lobes stay within ±1.
    const double x0 = std::cosh(std::acosh(mainLobe) / order);

    // Starts as the DC bin; each later bin stands for itself and its mirror, hence the factor 2.
    std::vector<double> window(length, mainLobe);
    for (int m = 1; m <= centre; ++m)
    {
        const double bin = chebyshevPolynomial(order, x0 * std::cos(m * pi / length));
        for (int n = 0; n < length; ++n)
            window[n] += 2.0 * bin * std::cos(2.0 * pi * m * (n - centre) / length);
    }

    const double peak = window[centre];
    for (double& w : window)
        w /= peak;
    return window;
}
} // namespace

int oversamplingFor(double sampleRate)
{
    // 44100 Hz gives 4, so the model runs at 176400 Hz; 96000 Hz gives 2 and 192000 Hz.
    return sampleRate < 50000.0 ? 4 : sampleRate < 100000.0 ? 2 : 1;
}

std::vector<double> designResamplingFilter(int oversampling)
{
    const int order = resamplingSpan * oversampling, centre = order / 2;
    // At bandwidth 1 the sinc's zeros fall on every tap but the centre, which lets the resamplers
    // read that one alone.
    const double bandwidth = oversampling > 1 ? cutOffOverNyquist / oversampling : 1.0;

    auto taps = chebyshevWindow(order);
    for (int n = 0; n <= order; ++n)
    {
        const double u = (n - centre) * bandwidth * pi;
        taps[n] *= bandwidth * (n == centre ? 1.0 : std::sin(u) / u);
    }
    return taps;
}
} // namespace QMA
