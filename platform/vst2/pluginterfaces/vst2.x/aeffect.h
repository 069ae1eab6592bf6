// The core of the VST 2.4 binary interface: the effect record and the first opcodes of both sides.
//
// These are our own declarations, under the names that JUCE's adapter expects. They hold only what the
// adapter and a small host use, so the numbering has gaps. The file is included inside a namespace and
// therefore includes nothing: <cstdint> must come before it.

#pragma once

using VstInt16 = std::int16_t;
using VstInt32 = std::int32_t;
using VstIntPtr = std::intptr_t;

struct AEffect;

/// The host's side of the conversation. The effect is null for the version query that precedes it.
using audioMasterCallback = VstIntPtr (*)(AEffect* effect, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr,
                                          float opt);

constexpr VstInt32 kEffectMagic = 0x56737450; // "VstP"

/// What VSTPluginMain returns. The plug-in owns it until effClose.
struct AEffect
{
    VstInt32 magic;
    VstIntPtr (*dispatcher)(AEffect*, VstInt32 opcode, VstInt32 index, VstIntPtr value, void* ptr, float opt);
    void (*process)(AEffect*, float** inputs, float** outputs, VstInt32 frames); // obsolete: adds to the outputs
    void (*setParameter)(AEffect*, VstInt32 index, float value);                 // 0 to 1
    float (*getParameter)(AEffect*, VstInt32 index);
    VstInt32 numPrograms;
    VstInt32 numParams;
    VstInt32 numInputs;
    VstInt32 numOutputs;
    VstInt32 flags; // EffectFlags
    VstIntPtr reservedForHost[2];
    VstInt32 initialDelay; // samples
    VstInt32 obsolete[3];
    void* object; // the plug-in's own
    void* user;   // the host's own
    VstInt32 uniqueID;
    VstInt32 version;
    void (*processReplacing)(AEffect*, float** inputs, float** outputs, VstInt32 frames);
    void (*processDoubleReplacing)(AEffect*, double** inputs, double** outputs, VstInt32 frames);
    char reserved[56];
};

static_assert(sizeof(AEffect) == (sizeof(void*) == 8 ? 192 : 144));

enum EffectFlags : VstInt32
{
    effFlagsHasEditor = 1 << 0,
    effFlagsCanReplacing = 1 << 4,
    effFlagsProgramChunks = 1 << 5,
    effFlagsIsSynth = 1 << 8,
    effFlagsNoSoundInStop = 1 << 9,
    effFlagsCanDoubleReplacing = 1 << 12,
};

/// Host to plug-in, through AEffect::dispatcher. The comments name the arguments that each one uses.
enum EffectOpcodes : VstInt32
{
    effOpen = 0,
    effClose = 1,           // frees the effect
    effSetProgram = 2,      // value
    effGetProgram = 3,      // returns the index
    effSetProgramName = 4,  // ptr: text
    effGetProgramName = 5,  // ptr: text buffer
    effGetParamLabel = 6,   // index, ptr: text buffer for the unit
    effGetParamDisplay = 7, // index, ptr: text buffer for the value
    effGetParamName = 8,    // index, ptr: text buffer
    effSetSampleRate = 10,  // opt: Hz
    effSetBlockSize = 11,   // value: most frames in a block
    effMainsChanged = 12,   // value: 1 resumes, 0 suspends
    effEditGetRect = 13,    // ptr: ERect**
    effEditOpen = 14,       // ptr: the parent window
    effEditClose = 15,
    effEditIdle = 19,
    effIdentify = 22,
    effGetChunk = 23, // index: 0 bank, 1 program; ptr: void**; returns the size
    effSetChunk = 24, // index: 0 bank, 1 program; value: size; ptr: bytes
};

/// Plug-in to host, through the audioMasterCallback.
enum AudioMasterOpcodes : VstInt32
{
    audioMasterAutomate = 0, // index, opt: the parameter's new value
    audioMasterVersion = 1,  // returns 2400
    audioMasterCurrentId = 2,
    audioMasterIdle = 3,
};

/// The editor's bounds, in pixels.
struct ERect
{
    VstInt16 top;
    VstInt16 left;
    VstInt16 bottom;
    VstInt16 right;
};
