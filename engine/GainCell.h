#pragma once

#include "engine/Controls.h"
#include "engine/LightLaw.h"
#include "engine/Sidechain.h"

#include <algorithm>

namespace QMA
{
/** The light and its photoresistor. The conductance moves with the square of its distance from the target, so both
    attack and release start fast and end in a long tail.
*/
class Photocell
{
public:
    void prepare(double rate)
    {
        attackRate = attackPerSecond / rate;
        releaseRate = releasePerSecond / rate;
    }

    void reset() { cellConductance = 0.0; }

    /** Volts across the light in, siemens out. */
    double process(double voltage)
    {
        // The rates differ in sign, so the larger product picks attack or release without a branch to mispredict.
        const double distance = lightLaw(voltage) - cellConductance;
        const double moved = cellConductance + distance * std::max(distance * attackRate, distance * releaseRate);
        return cellConductance = std::max(0.0, moved);
    }

private:
    static constexpr double attackPerSecond = 1757.7999770641327, releasePerSecond = -384701.4608410001; // 1/(S·s)

    LightLaw lightLaw;
    double attackRate = 0.0, releaseRate = 0.0;
    double cellConductance = 0.0;
};

/** The optical attenuator with the sidechain that lights it, at the oversampled rate. All channels share one.

        in ── inputResistance ──┬── seriesResistance ──┬───────────────┬── audio (attenuatorGain)
                                │                      │               │
      sidechain (dividerGain) ──┤                legResistance   photoresistor
                          legResistance                │               │
                                ┴                      ┴               ┴
*/
class GainCell
{
public:
    /** Both gains in the dark, with no series resistance. */
    static constexpr double restGain = 0.4214376590330789;

    void prepare(double rate)
    {
        sidechain.prepare(rate);
        photocell.prepare(rate);
    }

    void reset()
    {
        sidechain.reset();
        photocell.reset();
        attenuatorGain = dividerGain = restGain;
    }

    /** Takes the volts before the attenuator and returns its gain for this same step. */
    double stepGainCell(double input, const ControlValues& controls)
    {
        // The sidechain hears the junction one oversampled step late, which keeps the loop computable.
        const double drive = input * controls.peakReduction;
        const double cellConductance = photocell.process(sidechain.process(drive, dividerGain, controls.peakCoef));

        // Walk the ladder backwards from 1 V at the audio tap, and the whole network takes one division.
        const Linear tapCurrent{1.0, darkConductance + 1.0 / legResistance};
        const Linear junction = tapCurrent * controls.seriesResistance + 1.0;
        const Linear source = junction * (1.0 + inputResistance / legResistance) + tapCurrent * inputResistance;

        attenuatorGain = 1.0 / source(cellConductance);
        dividerGain = junction(cellConductance) * attenuatorGain;
        return attenuatorGain;
    }

    double getAttenuatorGain() const { return attenuatorGain; }

private:
    static constexpr double inputResistance = 68e3, legResistance = 100e3; // Ω
    static constexpr double darkConductance = 1.0 / 5.3e6;                 // S

    Sidechain sidechain;
    Photocell photocell;
    double attenuatorGain = restGain, dividerGain = restGain;
};
} // namespace QMA
