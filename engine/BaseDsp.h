#pragma once

namespace QMA
{
class BaseProcessor;

/** What the plug-in framework needs of a product's signal engine.

    prepare() never overlaps the audio thread's calls. getMeterValue() may come from the message thread at any moment.
*/
class BaseDsp
{
public:
    explicit BaseDsp(BaseProcessor* owner) : processor(owner) {}
    virtual ~BaseDsp() = default;

    BaseDsp(const BaseDsp&) = delete;
    BaseDsp& operator=(const BaseDsp&) = delete;

    /** The only call that allocates; throws std::bad_alloc if it can't. */
    virtual void prepare(double sampleRate, int blockSize, int numInputs, int numOutputs) = 0;

    /** Takes the raw value: 0 to 1 for a continuous parameter, the index for a choice. */
    virtual void setParameter(int parameterIndex, float value) = 0;

    /** Inputs and outputs may be the same buffers, as may the first two channels. A block may be of any length. */
    virtual void process(int numSamples, float** inputs, float** outputs) = 0;
    virtual void process(int numSamples, double** inputs, double** outputs) = 0;

    /** Delays by latencySamples and does nothing else, so that the host's delay compensation stays right. */
    virtual void processBypassed(int numSamples, float** inputs, float** outputs) = 0;
    virtual void processBypassed(int numSamples, double** inputs, double** outputs) = 0;

    /** The position of one of the editor's meters, 0 to 1; 0 for an index that the engine doesn't serve. */
    virtual double getMeterValue(int meterIndex) = 0;

    /** The value of one of the host's meter parameters; 0 for an index that the engine doesn't serve. */
    virtual double getOutputValue(int outputIndex) = 0;

    int latencySamples = 0;

    // The arguments of the last prepare().
    int blockSize = 0;
    double sampleRate = 0.0;
    int numInputs = 0;
    int numOutputs = 0;

    BaseProcessor* processor;
};
} // namespace QMA
