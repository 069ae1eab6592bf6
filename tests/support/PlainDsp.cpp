/*
 * Computes a tube compressor sample by sample in double precision. Each channel passes an input
 * transformer, is upsampled, attenuated, amplified by three table stages, downsampled and sent
 * through an output transformer, then blended with a delayed dry signal. The gain cell is shared:
 * it is driven by the mean of the channels and by its own last gain. prepare must come first, as
 * it sizes the histories and computes the coefficients, while setParameter only sets targets that
 * run then approaches.
 */
#include "tests/support/PlainDsp.h"

#include "engine/ResamplingFilter.h"
#include "engine/TubeTable.h"
#include "engine/VuMeter.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace QMA::Test
{
namespace
{
using std::numbers::pi;

constexpr double restGain = 0.4214376590330789, voltageScale = 8.70142984443495;
constexpr double peakMeterScale = 5.623320761297995, gainMeterScale = 1.70595;

// The share of the remaining distance to cover per sample, so that about 63% is covered after the
// given time.
double lag(double seconds, double rate)
{
    return 1 - std::exp(-1 / (seconds * rate));
}

Biquad firstOrder(bool highPass, double hertz, double rate)
{
    // Capped just below half the rate. At exactly half, the sine is 0 and the cosine -1, and d
    // would be 0.
    const double w = 2 * pi * std::min(hertz, rate * 0.995 * 0.5) / rate;
    const double c = std::cos(w), s = std::sin(w), d = s + 1 + c;
    // The fields of Biquad run b0, b1, a1, b2, a2, so these three fill a first-order filter.
    return {(highPass ? c + 1 : s) / d, (highPass ? -1 - c : s) / d, (s - 1 - c) / d};
}

double tick(const Biquad& f, double& state, double x)
{
    const double y = f.b0 * x + state;
    state = f.b1 * x - f.a1 * y;
    return y;
}

double tick(const Biquad& f, std::array<double, 2>& state, double x)
{
    const double y = f.b0 * x + state[0];
    // The right side is complete before it is assigned, so it still reads the old state[1].
    state = {f.b1 * x - f.a1 * y + state[1], f.b2 * x - f.a2 * y};
    return y;
}

double lookup(const TubeTable& table, double t)
{
    // Input outside 0 to 1 sticks to the table's ends. At t = 1 both i and the neighbour's index
    // are 2047, so nothing is read past the end.
    const double p = t > 1 ? 2047 : t < 0 ? 0 : t * 2047;
    const int i = static_cast<int>(p);
    return table.values[i] + (table.values[std::min(i, 2046) + 1] - table.values[i]) * (p - i);
}
} // namespace

void PlainDsp::Ring::resize(int newLength)
{
    length = newLength;
    slots.assign(2 * length, 0.0);
}

void PlainDsp::Ring::push(double x)
{
    // Each value is written twice, so the last `length` values always lie in one run from
    // writeIndex, oldest first. With length 3, pushing a, b, c, d leaves d b c d b c and
    // writeIndex 1, where b c d begins.
    slots[writeIndex] = slots[writeIndex + length] = x;
    if (++writeIndex == length)
        writeIndex = 0;
}

void PlainDsp::prepare(double fs, int, int inputs, int outputs)
{
    sampleRate = fs;
    // 44100 runs at 176400, 96000 at 192000, and rates from 100000 up as they are.
    oversampling = fs < 50000 ? 4 : fs < 100000 ? 2 : 1;
    const double fo = oversampling * fs;

    downsamplerTaps = designResamplingFilter(oversampling);
    // Deals the filter's 32 * oversampling + 1 taps out to the phases. Only phase 0 has a 33rd: at
    // 4x the last tap is 128, and phase 1 would ask for 129. The factor makes up for each phase
    // having only its share of the taps.
    for (int p = 0; p < oversampling; ++p)
        for (int k = 0; k <= 32; ++k)
            upsamplerTaps[p][k] = p > 0 && k == 32 ? 0 : downsamplerTaps[p + k * oversampling] * oversampling;

    smoothingCoef = lag(0.05, fs);
    samplePeriod = 1 / fs;
    fluxLeak = lag(1, fs);
    cathode1Coef = lag(3e-5, fo);
    cathode2Coef = lag(0.047, fo);
    attackRate = 1757.7999770641327 / fo;
    releaseRate = -384701.4608410001 / fo;

    transformerHighPass = firstOrder(true, 0.53, fs);
    highPass3 = firstOrder(true, 3.3862753849339433, fo);
    highPass4 = firstOrder(true, 16.931376924669717, fo);
    highPass5 = firstOrder(true, 3.183098861837906, fo);

    const Biquad low = firstOrder(false, 10610.32953945969, fo), high = firstOrder(true, 5.6841051104248335, fo);
    // The product of the two first-order filters, multiplied out into one second-order filter.
    sidechainFilter = {low.b0 * high.b0, low.b0 * high.b1 + low.b1 * high.b0, low.a1 + high.a1, low.b1 * high.b1,
                       low.a1 * high.a1};

    // k is the bilinear transform's factor, matched at 100 radians per second. At 176400 Hz it is
    // close to 352800, twice the rate.
    const double k = 100 / std::tan(50 / fo), ny = 1 / (484.1 * k + 1e6), nz = 1 / (2e-8 * k + 1e-11 * k * k);
    sidechainAdmittance = {ny * (1 + 0.0105 * k), ny * (1 - 0.0105 * k), ny * (1e6 - 484.1 * k)};
    sidechainImpedance = {nz * (1 + 0.0104841 * k + 1.41e-7 * k * k), nz * 2 * (1 - 1.41e-7 * k * k),
                          nz * 2 * -(1e-11 * k * k), nz * (1 - 0.0104841 * k + 1.41e-7 * k * k),
                          nz * (1e-11 * k * k - 2e-8 * k)};

    // A second-order low-pass at 2 Hz with a Q of 0.45, which passes a constant unchanged.
    const double c = std::cos(4 * pi / fs), alpha = std::sin(4 * pi / fs) / 0.9, n = 1 / (1 + alpha);
    vuFilter = {0.5 * (1 - c) * n, (1 - c) * n, -2 * c * n, 0.5 * (1 - c) * n, (1 - alpha) * n};

    // Needs the rate and oversampling set above. Parameters set before prepare are lost, and
    // copying the targets makes the first block start without a glide.
    int index = 0;
    for (const float value : {1.0f, 0.25f, 0.0f, 0.0f, 1.0f})
        setParameter(index++, value);
    std::ranges::copy(targets, smoothed);

    // From here the state is that of a circuit long at rest, so silence stays silent from the
    // first sample. For example, highPass5 first yields b0 * follower minus the same amount, which
    // is 0.
    constexpr double plate1 = 104.17014832821104, plate2 = 159.06145635989265, plate3 = 102.61143561665;
    constexpr double plate4 = 123.78149518705, follower = 201.6684667897521;
    sidechainRc = cellConductance = 0;
    cathode1 = 0.7764993257808589;
    cathode2 = 5.449111552911088;
    admittanceState = {};
    impedanceState = {plate1, -sidechainImpedance.a2 * plate1};
    sidechainFilterState = {-sidechainFilter.b0 * plate2, sidechainFilter.b2 * plate2};
    dividerGain = attenuatorGain = restGain;
    vuFilterState.fill(vuValue = restGain * gainMeterScale);

    Channel idle;
    idle.dryDelay.resize(32);
    idle.upsamplerHistory.resize(33);
    idle.downsamplerHistory.resize(32 * oversampling + 1);
    idle.highPass3State = -highPass3.b0 * plate3;
    idle.highPass4State = -highPass4.b0 * (plate4 - follower);
    idle.highPass5State = -highPass5.b0 * follower;
    idle.stage5Output = follower;
    channels.assign(std::min(inputs, outputs), idle);
}

void PlainDsp::setParameter(int parameterIndex, float value)
{
    // Runs from -60 dB to 0 dB: 0.5 gives -30 dB, about 0.032. Gain at 0 is cut to true silence
    // below, while peak reduction keeps 0.001.
    const double wiper = std::pow(10.0, (value * 60.0 - 60) * 0.05);
    // With the wiper at 1 the time is 0 and lag returns 1, so the signal passes without delay.
    const auto rc = [this](double x) { return lag((1 - x) * 100000 * 5e-14 * 99, oversampling * sampleRate); };

    if (parameterIndex == 0)
        targets[power] = powerOn = value > 0.5f;
    if (parameterIndex == 1)
        targets[gainCoef] = rc(targets[gain] = value <= 0 ? 0 : wiper);
    if (parameterIndex == 2)
        targets[peakCoef] = rc(targets[peakReduction] = wiper);
    if (parameterIndex == 3)
        targets[seriesResistance] = value > 0.5f ? 2700 : 0;
    if (parameterIndex == 4)
        vuSource = std::clamp(static_cast<int>(value), 0, 2);
}

double PlainDsp::transformer(double x, double fluxGain, double& flux, double& highPassState) const
{
    const double s2 = flux * flux, s4 = s2 * s2;
    // The gain falls with the eighth power of the flux: at 0.5 it loses 0.4%, at 0.9 about 43%.
    // The clamp below keeps the factor between 0 and 1.
    const double y = tick(transformerHighPass, highPassState, (1 - s4 * s4) * x);
    flux = std::clamp(flux + (samplePeriod * y * fluxGain - fluxLeak * flux), -1.0, 1.0);
    return y;
}

void PlainDsp::stepGainCell(double input)
{
    // dividerGain is still that of the previous step, which closes the feedback loop without
    // having to solve it.
    sidechainRc += (input * smoothed[peakReduction] * dividerGain - sidechainRc) * smoothed[peakCoef];
    const double q1 = lookup(stage1Table, (sidechainRc - cathode1) * 0.0714285714 + 0.5);
    cathode1 += ((275 - q1) * (1.0 / 220) - cathode1) * cathode1Coef;

    // e depends on the impedance's output in this same step, so it is solved from the stored
    // states first. The ticks after it only bring those states up to date.
    const double e = (q1 - (admittanceState[0] * sidechainImpedance.b0 + impedanceState[0])) /
                     (1 + sidechainAdmittance.b0 * sidechainImpedance.b0);
    tick(sidechainImpedance, impedanceState, tick(sidechainAdmittance, admittanceState, e));

    const double q2 = lookup(stage2Table, (e * 0.35 - cathode2) * 0.025 + 0.5);
    cathode2 += ((275 - q2) * 0.047 - cathode2) * cathode2Coef;

    const double y = tick(sidechainFilter, sidechainFilterState, q2);
    // The tiny addend prevents a division by zero, and silence gives a target of 0. releaseRate is
    // negative, so a negative d lowers the conductance, which the next line stops at 0.
    const double d = 0.005916079783099616 * std::exp(-20 / (std::abs(y) + 2.220446049250313e-16)) - cellConductance;
    cellConductance = std::max(0.0, cellConductance + d * d * (d > 0 ? attackRate : releaseRate));

    const double r = 1 / (cellConductance + 1 / 5.3e6);
    const double rp = r * 100000 / (r + 100000);
    // Without series resistance both gains are equal. With 2700 the sidechain sees more level than
    // the audio does.
    const double rs = smoothed[seriesResistance] + rp;
    const double rt = rs * 100000 / (rs + 100000);
    dividerGain = rt / (rt + 68000);
    attenuatorGain = dividerGain * (rp / rs);
}

double PlainDsp::amplify(Channel& c, double x) const
{
    c.gainRc += (x * attenuatorGain * smoothed[gain] - c.gainRc) * smoothed[gainCoef];
    const double h3 = tick(highPass3, c.highPass3State, lookup(stage3Table, c.gainRc * 0.0555555556 + 0.5));
    // Both this line and the next need the stage's previous output, so it is overwritten last.
    const double h4 = tick(highPass4, c.highPass4State, lookup(stage4Table, h3 * 0.0555555556 + 0.5) - c.stage5Output);
    c.stage5Output = lookup(stage5Table, (h4 + c.stage5Output) * 0.0036363636);
    return tick(highPass5, c.highPass5State, c.stage5Output);
}

void PlainDsp::stepMeter(double x)
{
    const auto [x1, x2, y1, y2] = vuFilterState;
    const double y = vuFilter.b0 * x + vuFilter.b1 * x1 + vuFilter.b2 * x2 - vuFilter.a1 * y1 - vuFilter.a2 * y2;
    // The filter feeds back the clamped value, but the meter gets the unclamped one.
    vuFilterState = {x, x1, std::clamp(y, 0.0, 1.0), y1};
    vuValue.store(y, std::memory_order_relaxed);
}

template <typename Sample>
void PlainDsp::run(int numSamples, Sample** inputs, Sample** outputs)
{
    const int numChannels = static_cast<int>(channels.size()), numTaps = 32 * oversampling + 1;
    const double channelShare = 1.0 / numChannels;

    for (int n = 0; n < numSamples; ++n)
    {
        for (int k = 0; k < numSmoothed; ++k)
            smoothed[k] += (targets[k] - smoothed[k]) * smoothingCoef;

        double inputPeak = 0, minimumGain = 1, outputPeak = 0, sidechainInput[4]{};
        for (int ch = 0; ch < numChannels; ++ch)
        {
            Channel& c = channels[ch];
            const double x = inputs[ch][n];
            // Read before the push, which makes the delay exactly 32 samples.
            c.dry = c.dryDelay.ago(32);
            c.dryDelay.push(x);
            inputPeak = std::max(inputPeak, std::abs(x * peakMeterScale));

            c.upsamplerHistory.push(transformer(x, 48.3412769135275, c.inputFlux, c.inputHighPassState) * voltageScale);
            for (int p = 0; p < oversampling; ++p)
            {
                double sum = 0;
                for (int k = 0; k <= 32; ++k)
                    sum += upsamplerTaps[p][k] * c.upsamplerHistory.ago(k + 1);
                c.upsampled[p] = sum;
                // Averaging gives all channels the same gain reduction.
                sidechainInput[p] += sum * channelShare;
            }
        }

        for (int p = 0; p < oversampling; ++p)
        {
            stepGainCell(sidechainInput[p]);
            for (Channel& c : channels)
                c.processed[p] = amplify(c, c.upsampled[p]);
            minimumGain = std::min(minimumGain, attenuatorGain * gainMeterScale);
        }

        for (int ch = 0; ch < numChannels; ++ch)
        {
            Channel& c = channels[ch];
            // Summed before this sample's values are pushed, so ago(k) lies k oversampled steps
            // back.
            double sum = downsamplerTaps[0] * c.downsamplerHistory.ago(numTaps);
            for (int k = 1; k < numTaps; ++k)
                sum += downsamplerTaps[k] * c.downsamplerHistory.ago(k);
            for (int p = 0; p < oversampling; ++p)
                c.downsamplerHistory.push(c.processed[p]);

            // The division undoes the voltage scale applied at the input, and the factor is -12
            // dB.
            const double wet = 0.25118864315095796 *
                               transformer(sum / voltageScale, 2.122299962057305, c.outputFlux, c.outputHighPassState);
            outputPeak = std::max(outputPeak, std::abs(wet * peakMeterScale));
            // Switching power fades between dry and wet. Both keep running, so neither has to
            // start afresh.
            outputs[ch][n] = static_cast<Sample>(c.dry + (wet - c.dry) * smoothed[power]);
        }

        stepMeter(vuSource == 0 ? inputPeak : vuSource == 1 ? minimumGain : outputPeak);
    }
}

template <typename Sample>
void PlainDsp::delay(int numSamples, Sample** inputs, Sample** outputs)
{
    for (std::size_t ch = 0; ch < channels.size(); ++ch)
        for (int n = 0; n < numSamples; ++n)
        {
            // Advances the same dry delay as run does, so going in or out of bypass keeps the
            // delayed signal continuous.
            const double dry = channels[ch].dryDelay.ago(32);
            channels[ch].dryDelay.push(inputs[ch][n]);
            outputs[ch][n] = static_cast<Sample>(dry);
        }
}

void PlainDsp::process(int numSamples, float** inputs, float** outputs)
{
    run(numSamples, inputs, outputs);
}

void PlainDsp::process(int numSamples, double** inputs, double** outputs)
{
    run(numSamples, inputs, outputs);
}

void PlainDsp::processBypassed(int numSamples, float** inputs, float** outputs)
{
    delay(numSamples, inputs, outputs);
}

void PlainDsp::processBypassed(int numSamples, double** inputs, double** outputs)
{
    delay(numSamples, inputs, outputs);
}

double PlainDsp::getMeterValue(int)
{
    return powerOn ? needlePosition(vuValue) : 0;
}

double PlainDsp::getOutputValue(int)
{
    // 0 at rest, rising towards 1 as the cell attenuates.
    return powerOn ? 1 - attenuatorGain / restGain : 0;
}
} // namespace QMA::Test
