#pragma once

#include "engine/AudioPath.h"
#include "engine/BaseDsp.h"
#include "engine/Block.h"
#include "engine/Controls.h"
#include "engine/GainCell.h"
#include "engine/VuMeter.h"

namespace QMA
{
/** The leveling amplifier.

      in ─┬─ transformer ─ upsampler ─ attenuator ─ gain ─ tubes ─ downsampler ─ transformer ─ crossfade ─ out
          │                             │     ▲                                                    │
          │                     peak reduction ─ sidechain ─ light                                 │
          └─ dry delay ────────────────────────────────────────────────────────────────────────────┘

    Until a prepare() has succeeded, with a rate that is finite and positive, the input passes straight through.
    (Before the first one, no channel is known and the buffers are left alone.)
*/
class OstrelDsp final : public BaseDsp
{
public:
    static constexpr int maxChannels = 8;

    explicit OstrelDsp(BaseProcessor* owner = nullptr);

    /** Brings the model to rest. If any argument differs from the last call's, the parameters return to their defaults.
     */
    void prepare(double sampleRate, int blockSize, int numInputs, int numOutputs) override;
    void setParameter(int parameterIndex, float value) override;

    void process(int numSamples, float** inputs, float** outputs) override;
    void process(int numSamples, double** inputs, double** outputs) override;
    void processBypassed(int numSamples, float** inputs, float** outputs) override;
    void processBypassed(int numSamples, double** inputs, double** outputs) override;

    double getMeterValue(int meterIndex) override;
    double getOutputValue(int outputIndex) override;

private:
    void design();
    void resetParameters();
    void resetState();
    int activeChannels() const;

    template <typename Sample>
    void level(const Block<Sample>& block);
    template <int factor, typename Sample>
    void levelAt(const Block<Sample>& block);
    template <int factor>
    double stepOversampled(int phase, const ControlValues& now);
    template <typename Sample>
    void bypass(const Block<Sample>& block);

    bool prepared = false;
    int oversampling = 1;
    double channelShare = 1.0; // the sidechain hears the mean of the channels
    std::atomic<bool> powerOn = true;

    Controls controls;
    std::vector<AudioPath> paths;
    GainCell gainCell;
    VuMeter meter;
};
} // namespace QMA
