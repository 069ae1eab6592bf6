/*
 * Declares a processor that keeps its signal state apart for each channel in Channel, while the
 * side chain, the two cathodes, the gain cell and the VU meter have one state for the whole
 * object. Parameters that are smoothed exist twice, as a target and as the current value. Audio
 * arrives as float or double buffers, but all the state is double.
 */
#pragma once

#include "engine/BaseDsp.h"
#include "engine/Biquad.h"

#include <array>
#include <atomic>
#include <vector>

namespace QMA::Test
{
/** The model in its plain form: one channel and one textbook formula at a time, nothing folded.

    The tests hold OstrelDsp to it, and the benchmark times the two side by side. They share only the tube tables and
    the resampling filter. It expects a good prepare() and finite input.
*/
class PlainDsp final : public BaseDsp
{
public:
    PlainDsp() : BaseDsp(nullptr) {}

    void prepare(double sampleRate, int blockSize, int numInputs, int numOutputs) override;
    void setParameter(int parameterIndex, float value) override;
    void process(int numSamples, float** inputs, float** outputs) override;
    void process(int numSamples, double** inputs, double** outputs) override;
    void processBypassed(int numSamples, float** inputs, float** outputs) override;
    void processBypassed(int numSamples, double** inputs, double** outputs) override;
    double getMeterValue(int meterIndex) override;
    double getOutputValue(int outputIndex) override;

private:
    struct Ring
    {
        void resize(int newLength);
        void push(double x);
        // The index isn't wrapped, so slots has to hold more than length values: with length 4 and
        // writeIndex 3, ago(1) reads slot 6 and ago(4) reads slot 3.
        double ago(int pushes) const { return slots[writeIndex + length - pushes]; } // 1 to length

        std::vector<double> slots;
        int length = 0, writeIndex = 0;
    };

    struct Channel
    {
        Ring dryDelay, upsamplerHistory, downsamplerHistory;
        double inputFlux = 0, outputFlux = 0, inputHighPassState = 0, outputHighPassState = 0;
        double gainRc = 0, highPass3State = 0, highPass4State = 0, highPass5State = 0, stage5Output = 0;
        double dry = 0, upsampled[4]{}, processed[4]{};
    };

    enum Slot
    {
        power,
        gain,
        gainCoef,
        peakReduction,
        peakCoef,
        seriesResistance,
        // Counts the slots before it and so sizes smoothed and targets; a new slot goes above this
        // line.
        numSmoothed
    };

    template <typename Sample>
    void run(int numSamples, Sample** inputs, Sample** outputs);
    template <typename Sample>
    void delay(int numSamples, Sample** inputs, Sample** outputs);
    // The state comes in by reference, so one const method can serve both inputFlux with
    // inputHighPassState and outputFlux with outputHighPassState.
    double transformer(double x, double fluxGain, double& flux, double& highPassState) const;
    double amplify(Channel& channel, double x) const;
    void stepGainCell(double input);
    void stepMeter(double x);

    int oversampling = 1, vuSource = 1;
    bool powerOn = true;
    // Slot indexes both arrays, so an entry in one belongs to the same entry in the other.
    double smoothingCoef = 0, smoothed[numSmoothed]{}, targets[numSmoothed]{};
    double upsamplerTaps[4][33]{};
    std::vector<double> downsamplerTaps;
    std::vector<Channel> channels;

    Biquad transformerHighPass, sidechainAdmittance, sidechainImpedance, sidechainFilter;
    Biquad highPass3, highPass4, highPass5, vuFilter;
    double samplePeriod = 0, fluxLeak = 0, cathode1Coef = 0, cathode2Coef = 0, attackRate = 0, releaseRate = 0;

    double sidechainRc = 0, cathode1 = 0, cathode2 = 0, cellConductance = 0, dividerGain = 0, attenuatorGain = 0;
    std::array<double, 2> admittanceState{}, impedanceState{}, sidechainFilterState{};
    std::array<double, 4> vuFilterState{};
    // Atomic, so that one thread can read it while another writes; the other members declared here
    // have no such protection.
    std::atomic<double> vuValue = 0;
};
} // namespace QMA::Test
