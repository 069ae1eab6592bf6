#pragma once

#include "engine/BaseDsp.h"

#include <juce_audio_processors/juce_audio_processors.h>

#include <span>

namespace QMA
{
inline constexpr int maxParameters = 64; // of either direction
inline constexpr int maxPresets = 32;

struct Preset
{
    int index = 0;
    juce::String name;
    std::array<float, maxParameters> values{}; // normalised, by parameter index
    int numValues = 0;
};

/** What every product's processor does for the host: parameters, programs, state, and running the engine.

    A parameter index numbers the user's parameters and an output index the meters, as the engine knows them. Neither is
    the host's index, which counts both kinds in the order of their creation. A parameter's identifier is its name.
*/
class BaseProcessor : public juce::AudioProcessor
{
public:
    const juce::String getName() const override;
    bool supportsDoublePrecisionProcessing() const override { return true; }
    double getTailLengthSeconds() const override { return 0.0; }
    bool acceptsMidi() const override { return false; }
    bool producesMidi() const override { return false; }
    bool isBusesLayoutSupported(const BusesLayout& layout) const override;

    bool hasEditor() const override { return true; }
    juce::AudioProcessorEditor* createEditor() override;

    void prepareToPlay(double sampleRate, int blockSize) override;
    void releaseResources() override {}
    void processBlock(juce::AudioBuffer<float>& buffer, juce::MidiBuffer&) override;
    void processBlock(juce::AudioBuffer<double>& buffer, juce::MidiBuffer&) override;
    void processBlockBypassed(juce::AudioBuffer<float>& buffer, juce::MidiBuffer& midi) override;
    void processBlockBypassed(juce::AudioBuffer<double>& buffer, juce::MidiBuffer& midi) override;

    int getNumPrograms() override { return numPresets; }
    int getCurrentProgram() override { return currentPreset; }
    void setCurrentProgram(int index) override;
    const juce::String getProgramName(int index) override { return presets[nearestPreset(index)].name; }
    void changeProgramName(int, const juce::String&) override {}

    void getStateInformation(juce::MemoryBlock& destination) override;
    void setStateInformation(const void* data, int sizeInBytes) override;

    /** Sets a normalised value as if the user had moved the control. */
    virtual void setParameterNotifyingHost(int parameterIndex, float value);

    std::unique_ptr<BaseDsp> dsp;
    juce::AudioProcessorValueTreeState valueTreeState{*this, nullptr};
    std::array<juce::String, maxParameters> inputParameterIDs;

    std::array<Preset, maxPresets> presets;
    int numPresets = 0;

    // The last prepareToPlay(), for any thread to read; all 0 before the first.
    std::atomic<double> lastSampleRate = 0.0;
    std::atomic<int> lastBlockSize = 0, lastNumInputChannels = 0, lastNumOutputChannels = 0;

protected:
    BaseProcessor();

    /** For the product's constructor to call, once: takes the engine, then asks for the parameters and presets. */
    void initialise(std::unique_ptr<BaseDsp> engine);

    virtual void createParameters() = 0;
    virtual void createPresets() {}

    /** Called on the audio thread after each raw value that has gone to the engine. */
    virtual void onParameterSent(int /*parameterIndex*/, float /*value*/) {}

    // For createParameters(). Each kind of index must count from 0 without gaps, and the defaults must be the engine's.
    void createFloatParameter(int parameterIndex, const juce::String& name, float displayMinimum, float displayMaximum,
                              float defaultValue, const juce::String& label);
    void createChoiceParameter(int parameterIndex, const juce::String& name, const juce::StringArray& choices,
                               int defaultIndex);
    void createOutputParameter(int outputIndex, const juce::String& name);

    /** For createPresets(): normalised values by parameter index. */
    void addPreset(const juce::String& name, std::span<const float> values);

private:
    void addInputParameter(int parameterIndex, std::unique_ptr<juce::RangedAudioParameter> parameter);
    void setInOneGesture(const juce::String& parameterID, float value);
    int nearestPreset(int index) const { return std::max(0, std::min(index, numPresets - 1)); }
    void updateParameters();

    template <typename Sample>
    void process(juce::AudioBuffer<Sample>& buffer);
    template <typename Sample>
    void bypass(juce::AudioBuffer<Sample>& buffer, juce::MidiBuffer& midi);

    // Some hosts select program 0 right after they have restored a project, which would undo the restore.
    std::atomic<bool> ignoreNextProgramChange = true;
    std::atomic<int> currentPreset = 0;

    std::atomic<bool> forceParameterResend = false;
    bool anyParameterSent = false, lastPrepareFailed = false;

    std::array<std::atomic<float>*, maxParameters> inputParameterValues{};
    std::array<float, maxParameters> lastSentValues{};
    int numInputParameters = 0;

    std::array<juce::String, maxParameters> outputParameterIDs;
    int numOutputParameters = 0;
};
} // namespace QMA
