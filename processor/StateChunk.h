#pragma once

#include <juce_audio_processors/juce_audio_processors.h>

namespace QMA
{
/** The tree in a host's chunk ("VC2!", the text's length, one line of XML), or an invalid tree if the chunk is damaged
    or not safe to parse. Chunks come from project files, so any bytes at all may arrive here.
*/
juce::ValueTree readStateChunk(const void* data, int sizeInBytes);

/** Gives every parameter a child with a usable value, ready for replaceState(). A value that is missing or not a finite
    number becomes the default; a parameter that has no child keeps its present value.
*/
void completeState(juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters);

/** Whether readStateChunk() will accept what is saved of a completed state, wherever the controls stand by then. */
bool staysRestorable(const juce::ValueTree& state, const juce::AudioProcessorValueTreeState& parameters);
} // namespace QMA
