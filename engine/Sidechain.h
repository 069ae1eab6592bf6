#pragma once

#include "engine/Biquad.h"
#include "engine/Linear.h"
#include "engine/TubeTable.h"

namespace QMA
{
/** A tube's cathode resistor with its bypass capacitor: the bias follows the plate current. */
struct Cathode
{
    double ratio;        // cathode resistance over plate load
    double timeConstant; // s
    double restVoltage;

    double coef = 0.0;
    double voltage = 0.0;

    void prepare(double rate) { coef = lagCoefficient(timeConstant, rate); }
    void reset() { voltage = restVoltage; }
    void follow(double plate) { voltage += ((sidechainSupply - plate) * ratio - voltage) * coef; }
};

/** What lies between the sidechain's tubes: stage 1's plate drives an impedance Z in series with an admittance Y to
    ground, and stage 2 listens to the node between them.
*/
class CouplingNetwork
{
public:
    void prepare(double rate)
    {
        constexpr double exactAt = 100.0; // rad/s
        sidechainAdmittance = bilinear({1.0, 0.0105}, {1e6, 484.1}, exactAt, rate);
        sidechainImpedance = bilinear({1.0, 0.0104841, 1.41e-7}, {0.0, 2e-8, 1e-11}, exactAt, rate);
        loopScale = 1.0 / (1.0 + sidechainAdmittance.b0 * sidechainImpedance.b0);
    }

    /** Z blocks DC, so at rest no current flows and the whole plate voltage lies across it. */
    void reset(double plate)
    {
        admittanceState = {};
        impedanceState.reset(sidechainImpedance, 0.0, plate);
    }

    /** The node's voltage as a function of the plate's: e = plate − Z(Y(e)), solved for e without a delay. */
    Linear node() const
    {
        return {loopScale, -(admittanceState.s1 * sidechainImpedance.b0 + impedanceState.s1) * loopScale};
    }

    void advance(double nodeVoltage)
    {
        impedanceState.process(sidechainImpedance, admittanceState.process(sidechainAdmittance, nodeVoltage));
    }

private:
    Biquad sidechainAdmittance, sidechainImpedance;
    double loopScale = 0.0;

    FirstOrderState<double> admittanceState;
    SecondOrderState impedanceState;
};

/** The two tube stages that drive the light, at the oversampled rate. */
class Sidechain
{
public:
    void prepare(double rate)
    {
        cathode1.prepare(rate);
        cathode2.prepare(rate);
        coupling.prepare(rate);
        sidechainFilter = cascade(rcLowPass(lowPassSeconds, rate), rcHighPass(highPassSeconds, rate));
    }

    void reset()
    {
        sidechainRc = 0.0;
        cathode1.reset();
        cathode2.reset();
        coupling.reset(stage1Table.outputFor(-cathode1.voltage));
        sidechainFilterState.reset(sidechainFilter, stage2Table.outputFor(-cathode2.voltage), 0.0);
    }

    /** Returns the voltage across the light for drive·dividerGain at the wiper. The factors come apart because
        dividerGain is the feedback, and arrives last.
    */
    double process(double drive, double dividerGain, double peakCoef)
    {
        const Linear grid1{drive * peakCoef, sidechainRc * (1.0 - peakCoef)};
        const double plate1 = stage1Table.at(stage1Table.indexOf(grid1 - cathode1.voltage)(dividerGain));

        const Linear node = coupling.node();
        const double plate2 = stage2Table.at(stage2Table.indexOf(node * grid2Divider - cathode2.voltage)(plate1));

        sidechainRc = grid1(dividerGain);
        cathode1.follow(plate1);
        coupling.advance(node(plate1));
        cathode2.follow(plate2);
        return sidechainFilterState.process(sidechainFilter, plate2);
    }

private:
    static constexpr double grid2Divider = 0.35;
    static constexpr double lowPassSeconds = 15e-6, highPassSeconds = 0.028;

    double sidechainRc = 0.0;
    Cathode cathode1{.ratio = 1.0 / 220.0, .timeConstant = 30e-6, .restVoltage = 0.7764993257808589};
    CouplingNetwork coupling;
    Cathode cathode2{.ratio = 0.047, .timeConstant = 0.047, .restVoltage = 5.449111552911088};
    Biquad sidechainFilter;
    SecondOrderState sidechainFilterState;
};
} // namespace QMA
