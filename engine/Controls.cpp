#include "engine/Controls.h"

#include "engine/Biquad.h"

#include <algorithm>
#include <cmath>

namespace QMA
{
namespace
{
constexpr double glideSeconds = 0.05;
constexpr double knobRangeDb = 60.0;
constexpr double trackResistance = 100e3;    // Ω
constexpr double gridCapacitance = 4.95e-12; // F

/** Both knobs are linear in decibels and end at 0 dB. */
double wiperFor(double position)
{
    return std::pow(10.0, (std::clamp(position, 0.0, 1.0) - 1.0) * knobRangeDb / 20.0);
}
} // namespace

void Controls::prepare(double sampleRate, int oversampling)
{
    oversampledRate = oversampling * sampleRate;
    smoothingCoef = lagCoefficient(glideSeconds, sampleRate);
}

void Controls::setGain(double position)
{
    targets.gain = position > 0.0 ? wiperFor(position) : 0.0;
    targets.gainCoef = wiperLag(targets.gain);
}

void Controls::setPeakReduction(double position)
{
    targets.peakReduction = wiperFor(position);
    targets.peakCoef = wiperLag(targets.peakReduction);
}

/** The track above the wiper and the grid behind it make a low-pass. */
double Controls::wiperLag(double wiper) const
{
    const double timeConstant = (1.0 - wiper) * trackResistance * gridCapacitance;
    return oversampledRate > 0.0 ? lagCoefficient(timeConstant, oversampledRate) : 1.0;
}
} // namespace QMA
