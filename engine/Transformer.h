#pragma once

#include "engine/Biquad.h"
#include "engine/Pair.h"

#include <numbers>

namespace QMA
{
/** An audio transformer. The core's flux integrates the signal, so loud low notes saturate it first. */
class Transformer
{
public:
    /** `fluxGain` is the flux that a full-scale input builds per second; the core saturates at ±1. */
    void prepare(double sampleRate, double fluxGain)
    {
        transformerHighPass = rcHighPass(1.0 / (2.0 * std::numbers::pi * cornerHz), sampleRate);
        fluxStep = fluxGain / sampleRate;
        fluxLeak = lagCoefficient(fluxDecaySeconds, sampleRate);
    }

    void reset()
    {
        highPassState = {};
        flux = 0.0;
    }

    Pair process(Pair x)
    {
        const Pair flux2 = flux * flux, flux4 = flux2 * flux2;
        const Pair y = highPassState.process(transformerHighPass, (1.0 - flux4 * flux4) * x);
        flux = (flux + (fluxStep * y - fluxLeak * flux)).clamped(-1.0, 1.0);
        return y;
    }

private:
    static constexpr double cornerHz = 0.53;
    static constexpr double fluxDecaySeconds = 1.0;

    Biquad transformerHighPass;
    Pair fluxStep, fluxLeak;

    FirstOrderState<Pair> highPassState;
    Pair flux;
};
} // namespace QMA
