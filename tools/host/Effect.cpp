/*
 * Drives a VST 2 effect from the host's side. Calls to the effect's dispatcher go through
 * dispatch(), and the effect's calls back arrive in the static hostCallback(), which finds its
 * Effect through the record's user field. The constructor opens the effect, resume() must set the
 * format before audio is processed, and the destructor suspends and closes it. The Library has to
 * outlive the Effect, whose code lives in it.
 */
#include "tools/host/Effect.h"

#include <stdexcept>
#include <thread>
#include <vector>

namespace QMA::Host
{
using namespace Vst2;

AEffect* createEffect(const Library& library, audioMasterCallback callback)
{
    const auto entry = reinterpret_cast<AEffect* (*)(audioMasterCallback)>(library.findFunction("VSTPluginMain"));
    if (entry == nullptr)
        throw std::runtime_error("the library has no VSTPluginMain");
    return entry(callback);
}

Effect::Effect(const Library& library) : effect(createEffect(library, hostCallback))
{
    // A throw here skips the destructor, so nothing is dispatched to a record that failed the
    // check.
    if (effect == nullptr || effect->magic != kEffectMagic)
        throw std::runtime_error("the library made no effect");
    // Set before effOpen, so that calls the effect makes while opening already find this object.
    effect->user = this;
    dispatch(effOpen);
}

Effect::~Effect()
{
    // Suspends before closing. The window member is destroyed only after this body, so it still
    // exists during effClose.
    dispatch(effMainsChanged, 0, 0);
    dispatch(effClose);
}

VstIntPtr Effect::hostCallback(AEffect* caller, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt)
{
    // Effects may call from their entry point, before there is a record to pass, so self can be
    // null.
    auto* const self = caller != nullptr ? static_cast<Effect*>(caller->user) : nullptr;
    switch (opcode)
    {
    case audioMasterBeginEdit:
    case audioMasterAutomate:
    case audioMasterEndEdit:
        if (self != nullptr && self->onEdit)
            self->onEdit(opcode == audioMasterAutomate    ? "set"
                         : opcode == audioMasterBeginEdit ? "begin"
                                                          : "end",
                         index, opt);
        return 1;
    // Commonly asked from the entry point, where an effect gives up if the answer is 0.
    case audioMasterVersion:
        return kVstVersion;
    case audioMasterCanDo:
        return std::string_view(static_cast<const char*>(ptr)) == "sizeWindow";
    // The width comes in index and the height in value.
    case audioMasterSizeWindow:
        if (self != nullptr && self->window != nullptr)
            self->window->resize(index, static_cast<int>(value));
        return 1;
    default:
        return 0;
    }
}

std::intptr_t Effect::dispatch(int opcode, int index, std::intptr_t value, void* ptr, float opt)
{
    return effect->dispatcher(effect, opcode, index, value, ptr, opt);
}

std::string Effect::getText(int opcode, int index)
{
    // Zeroed, so that an effect that writes nothing yields an empty string.
    char text[256]{};
    dispatch(opcode, index, 0, text);
    return text;
}

std::string Effect::getChunk()
{
    // The effect points this at its own memory. The copy is made by size, so zero bytes within the
    // chunk survive. Index 0 asks for the whole bank, here and in setChunk().
    char* bytes = nullptr;
    const auto size = dispatch(effGetChunk, 0, 0, &bytes);
    return {bytes, static_cast<std::size_t>(size)};
}

void Effect::setChunk(std::string_view chunk)
{
    std::vector<char> bytes(chunk.begin(), chunk.end()); // no terminator, so that a sanitizer sees any overrun
    dispatch(effSetChunk, 0, std::ssize(bytes), bytes.data());
}

bool Effect::setChannels(int numInputs, int numOutputs)
{
    const auto arrangementOf = [](int numChannels)
    {
        // The channel count is the index, so it must be from 0 to 3.
        constexpr VstInt32 types[]{kSpeakerArrEmpty, kSpeakerArrMono, kSpeakerArrStereo, kSpeakerArr30Cine};
        return VstSpeakerArrangement{types[numChannels], numChannels, {}};
    };
    auto inputs = arrangementOf(numInputs), outputs = arrangementOf(numOutputs);
    return dispatch(effSetSpeakerArrangement, 0, reinterpret_cast<std::intptr_t>(&inputs), &outputs) != 0;
}

void Effect::resume(const Format& format)
{
    // The format may change only while the effect is suspended. If the channels are refused, the
    // throw leaves it suspended.
    dispatch(effMainsChanged, 0, 0);
    dispatch(effSetSampleRate, 0, 0, nullptr, static_cast<float>(format.sampleRate));
    dispatch(effSetBlockSize, 0, format.blockSize);
    dispatch(effSetProcessPrecision, 0, format.doublePrecision ? kVstProcessPrecision64 : kVstProcessPrecision32);
    if (!setChannels(format.numChannels, format.numChannels))
        throw std::runtime_error("the effect refused the channel count");
    dispatch(effMainsChanged, 0, 1);
}

void Effect::openEditor()
{
    // The window comes first, since effEditOpen needs its handle and the effect may ask for a new
    // size while opening.
    window = std::make_unique<Window>();
    ERect* bounds = nullptr;
    if (dispatch(effEditOpen, 0, 0, window->getNativeHandle()) == 0 || dispatch(effEditGetRect, 0, 0, &bounds) == 0)
        throw std::runtime_error("the effect opened no editor");
    window->resize(bounds->right - bounds->left, bounds->bottom - bounds->top);
}

void Effect::closeEditor()
{
    // The editor goes before the window that contains it.
    dispatch(effEditClose);
    window.reset();
}

void Effect::idle(std::chrono::milliseconds duration)
{
    const auto end = std::chrono::steady_clock::now() + duration;
    // Runs at least one pass, even for a duration of zero.
    do
    {
        dispatchMessages();
        dispatch(effEditIdle); // also without a window: JUCE puts off closing an editor that has a dialog open
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    } while (std::chrono::steady_clock::now() < end);
}
} // namespace QMA::Host
