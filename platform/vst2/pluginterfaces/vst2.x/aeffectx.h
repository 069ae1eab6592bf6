// The rest of the VST 2.4 binary interface: the later opcodes and the records that they pass.
// See aeffect.h for how these files are included.

#pragma once

#include "aeffect.h"

// A macro, because the adapter uses it outside the namespace.
#define kVstVersion 2400

/// Host to plug-in, continued.
enum EffectOpcodesX : VstInt32
{
    effProcessEvents = 25,         // ptr: VstEvents
    effCanBeAutomated = 26,        // index
    effString2Parameter = 27,      // index, ptr: text
    effGetProgramNameIndexed = 29, // index, ptr: text buffer
    effGetInputProperties = 33,    // index, ptr: VstPinProperties
    effGetOutputProperties = 34,   // index, ptr: VstPinProperties
    effGetPlugCategory = 35,       // returns a PlugCategory
    effSetSpeakerArrangement = 42, // value: the inputs' VstSpeakerArrangement*, ptr: the outputs'
    effSetBypass = 44,             // value: 1 bypasses
    effGetEffectName = 45,         // ptr: text buffer
    effGetVendorString = 47,       // ptr: text buffer
    effGetProductString = 48,      // ptr: text buffer
    effGetVendorVersion = 49,
    effVendorSpecific = 50,
    effCanDo = 51,       // ptr: text; returns 1 for yes, -1 for no, 0 for unknown
    effGetTailSize = 52, // returns samples
    effKeysRequired = 57,
    effGetVstVersion = 58,
    effGetCurrentMidiProgram = 63,
    effGetMidiKeyName = 66,        // index: channel, ptr: MidiKeyName
    effGetSpeakerArrangement = 69, // value: the inputs' VstSpeakerArrangement**, ptr: the outputs'
    effStartProcess = 71,
    effStopProcess = 72,
    effSetTotalSampleToProcess = 73, // value
    effSetProcessPrecision = 77,     // value: a ProcessPrecision; only while suspended
    effGetNumMidiInputChannels = 78,
    effGetNumMidiOutputChannels = 79,
};

/// Plug-in to host, continued.
enum AudioMasterOpcodesX : VstInt32
{
    audioMasterWantMidi = 6,
    audioMasterGetTime = 7,       // value: the TimeInfoFlags wanted; returns a VstTimeInfo* or null
    audioMasterProcessEvents = 8, // ptr: VstEvents
    audioMasterIOChanged = 13,    // the latency or the channels have changed
    audioMasterSizeWindow = 15,   // index: width, value: height
    audioMasterGetSampleRate = 16,
    audioMasterGetBlockSize = 17,
    audioMasterGetCurrentProcessLevel = 23, // returns a ProcessLevel
    audioMasterGetVendorString = 32,        // ptr: text buffer
    audioMasterGetProductString = 33,       // ptr: text buffer
    audioMasterGetVendorVersion = 34,
    audioMasterVendorSpecific = 35,
    audioMasterCanDo = 37,         // ptr: text
    audioMasterUpdateDisplay = 42, // the program or the parameters' names have changed
    audioMasterBeginEdit = 43,     // index
    audioMasterEndEdit = 44,       // index
};

enum PlugCategory : VstInt32
{
    kPlugCategUnknown = 0,
    kPlugCategEffect = 1,
    kPlugCategSynth = 2,
};

enum ProcessPrecision : VstInt32
{
    kVstProcessPrecision32 = 0,
    kVstProcessPrecision64 = 1,
};

enum ProcessLevel : VstInt32
{
    kVstProcessLevelUnknown = 0,
    kVstProcessLevelUser = 1,
    kVstProcessLevelRealtime = 2,
    kVstProcessLevelOffline = 4,
};

// Sizes of the texts inside records, in bytes.
constexpr VstInt32 kVstMaxNameLen = 64;
constexpr VstInt32 kVstMaxLabelLen = 64;
constexpr VstInt32 kVstMaxShortLabelLen = 8;

// ---- Transport

struct VstTimeInfo
{
    double samplePos;
    double sampleRate;
    double nanoSeconds; // system time
    double ppqPos;      // quarter notes, like the bar and cycle positions
    double tempo;       // beats per minute
    double barStartPos;
    double cycleStartPos;
    double cycleEndPos;
    VstInt32 timeSigNumerator;
    VstInt32 timeSigDenominator;
    VstInt32 smpteOffset;    // eightieths of a frame
    VstInt32 smpteFrameRate; // SmpteFrameRate
    VstInt32 samplesToNextClock;
    VstInt32 flags; // TimeInfoFlags
};

static_assert(sizeof(VstTimeInfo) == 88);

enum TimeInfoFlags : VstInt32
{
    kVstTransportChanged = 1 << 0,
    kVstTransportPlaying = 1 << 1,
    kVstTransportCycleActive = 1 << 2,
    kVstTransportRecording = 1 << 3,
    kVstNanosValid = 1 << 8,
    kVstPpqPosValid = 1 << 9,
    kVstTempoValid = 1 << 10,
    kVstBarsValid = 1 << 11,
    kVstCyclePosValid = 1 << 12,
    kVstTimeSigValid = 1 << 13,
    kVstSmpteValid = 1 << 14,
    kVstClockValid = 1 << 15,
};

enum SmpteFrameRate : VstInt32
{
    kVstSmpte24fps = 0,
    kVstSmpte25fps = 1,
    kVstSmpte2997fps = 2,
    kVstSmpte30fps = 3,
    kVstSmpte2997dfps = 4,
    kVstSmpte30dfps = 5,
    kVstSmpteFilm16mm = 6,
    kVstSmpteFilm35mm = 7,
    kVstSmpte239fps = 10,
    kVstSmpte249fps = 11,
    kVstSmpte599fps = 12,
    kVstSmpte60fps = 13,
};

// ---- Channels

struct VstPinProperties
{
    char label[kVstMaxLabelLen];
    VstInt32 flags;           // PinFlags
    VstInt32 arrangementType; // SpeakerArrangementType
    char shortLabel[kVstMaxShortLabelLen];
    char reserved[48];
};

static_assert(sizeof(VstPinProperties) == 128);

enum PinFlags : VstInt32
{
    kVstPinIsActive = 1 << 0,
    kVstPinIsStereo = 1 << 1, // the first pin of a pair
    kVstPinUseSpeaker = 1 << 2,
};

struct VstSpeakerProperties
{
    float azimuth;
    float elevation;
    float radius;
    float unused;
    char name[kVstMaxNameLen];
    VstInt32 type; // SpeakerType
    char reserved[28];
};

static_assert(sizeof(VstSpeakerProperties) == 112);

struct VstSpeakerArrangement
{
    VstInt32 type; // SpeakerArrangementType
    VstInt32 numChannels;
    VstSpeakerProperties speakers[8]; // allocated to fit numChannels
};

enum SpeakerType : VstInt32
{
    kSpeakerM = 0,
    kSpeakerL = 1,
    kSpeakerR = 2,
    kSpeakerC = 3,
    kSpeakerLfe = 4,
    kSpeakerLs = 5,
    kSpeakerRs = 6,
    kSpeakerLc = 7,
    kSpeakerRc = 8,
    kSpeakerS = 9,
    kSpeakerSl = 10,
    kSpeakerSr = 11,
    kSpeakerTm = 12,
    kSpeakerTfl = 13,
    kSpeakerTfc = 14,
    kSpeakerTfr = 15,
    kSpeakerTrl = 16,
    kSpeakerTrc = 17,
    kSpeakerTrr = 18,
    kSpeakerLfe2 = 19,
};

enum SpeakerArrangementType : VstInt32
{
    kSpeakerArrUserDefined = -2,
    kSpeakerArrEmpty = -1,
    kSpeakerArrMono = 0,
    kSpeakerArrStereo = 1,
    kSpeakerArrStereoSurround = 2,
    kSpeakerArrStereoCenter = 3,
    kSpeakerArrStereoSide = 4,
    kSpeakerArrStereoCLfe = 5,
    kSpeakerArr30Cine = 6,
    kSpeakerArr30Music = 7,
    kSpeakerArr31Cine = 8,
    kSpeakerArr31Music = 9,
    kSpeakerArr40Cine = 10,
    kSpeakerArr40Music = 11,
    kSpeakerArr41Cine = 12,
    kSpeakerArr41Music = 13,
    kSpeakerArr50 = 14,
    kSpeakerArr51 = 15,
    kSpeakerArr60Cine = 16,
    kSpeakerArr60Music = 17,
    kSpeakerArr61Cine = 18,
    kSpeakerArr61Music = 19,
    kSpeakerArr70Cine = 20,
    kSpeakerArr70Music = 21,
    kSpeakerArr71Cine = 22,
    kSpeakerArr71Music = 23,
    kSpeakerArr80Cine = 24,
    kSpeakerArr80Music = 25,
    kSpeakerArr81Cine = 26,
    kSpeakerArr81Music = 27,
    kSpeakerArr102 = 28,
};

// ---- MIDI, which the adapter compiles whether or not the plug-in takes any

enum EventType : VstInt32
{
    kVstMidiType = 1,
    kVstSysExType = 6,
};

/// What every event begins with; its type tells which record it really is.
struct VstEvent
{
    VstInt32 type; // EventType
    VstInt32 byteSize;
    VstInt32 deltaFrames; // from the start of the block
    VstInt32 flags;
    char data[16];
};

struct VstMidiEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 noteLength;
    VstInt32 noteOffset;
    char midiData[4];
    char detune; // cents
    char noteOffVelocity;
    char reserved[2];
};

static_assert(sizeof(VstMidiEvent) == sizeof(VstEvent));

struct VstMidiSysexEvent
{
    VstInt32 type;
    VstInt32 byteSize;
    VstInt32 deltaFrames;
    VstInt32 flags;
    VstInt32 dumpBytes;
    VstIntPtr resvd1;
    char* sysexDump;
    VstIntPtr resvd2;
};

struct VstEvents
{
    VstInt32 numEvents;
    VstIntPtr reserved;
    VstEvent* events[2]; // allocated to fit numEvents
};

struct MidiKeyName
{
    VstInt32 thisProgramIndex;
    VstInt32 thisKeyNumber;
    char keyName[kVstMaxNameLen];
    VstInt32 reserved;
    VstInt32 flags;
};
