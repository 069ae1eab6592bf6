#pragma once

#include "tools/host/Platform.h"

#include <chrono>
#include <cstdint>
#include <functional>

namespace Vst2
{
#include <pluginterfaces/vst2.x/aeffectx.h>
}

namespace QMA::Host
{
/** Calls the library's VSTPluginMain. */
Vst2::AEffect* createEffect(const Library& library, Vst2::audioMasterCallback callback);

/** One open effect, driven as a workstation would: through its effect record and nothing else. */
class Effect
{
public:
    struct Format
    {
        double sampleRate = 44100.0;
        int blockSize = 512;
        int numChannels = 2;
        bool doublePrecision = false;
    };

    /** Throws std::runtime_error if the library makes no effect. */
    explicit Effect(const Library& library);
    ~Effect();

    Effect(const Effect&) = delete;
    Effect& operator=(const Effect&) = delete;

    const Vst2::AEffect& record() const { return *effect; }

    std::intptr_t dispatch(int opcode, int index = 0, std::intptr_t value = 0, void* ptr = nullptr, float opt = 0.0f);
    std::intptr_t sendText(int opcode, int index, std::string text) { return dispatch(opcode, index, 0, text.data()); }
    std::string getText(int opcode, int index = 0);

    float getParameter(int index) { return effect->getParameter(effect, index); }
    void setParameter(int index, float value) { effect->setParameter(effect, index, value); }
    void setProgram(int index) { dispatch(Vst2::effSetProgram, 0, index); }
    void setBypass(bool on) { dispatch(Vst2::effSetBypass, 0, on); }

    std::string getChunk();
    void setChunk(std::string_view chunk);

    /** A careful host suspends first. Returns whether the effect agreed. */
    bool setChannels(int numInputs, int numOutputs);

    /** Suspends, sets the format and resumes. */
    void resume(const Format& format);

    void process(int numSamples, float** channels) { effect->processReplacing(effect, channels, channels, numSamples); }
    void process(int numSamples, double** channels)
    {
        effect->processDoubleReplacing(effect, channels, channels, numSamples);
    }

    void openEditor();
    void closeEditor();

    /** Gives the effect the user-interface thread's time. */
    void idle(std::chrono::milliseconds duration);

    /** Hears the effect "begin" a gesture, "set" a parameter and "end" the gesture, on whichever thread it does so. */
    std::function<void(std::string_view event, int index, float value)> onEdit;

private:
    static Vst2::VstIntPtr hostCallback(Vst2::AEffect*, Vst2::VstInt32 opcode, Vst2::VstInt32 index,
                                        Vst2::VstIntPtr value, void* ptr, float opt);

    Vst2::AEffect* effect;
    std::unique_ptr<Window> window;
};
} // namespace QMA::Host
