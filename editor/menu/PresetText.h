#pragma once

#include <juce_core/juce_core.h>

namespace QMA
{
class BaseEditor;

/** A readable list of where the editor's controls stand. It is an export only: nothing reads it back. */
juce::String presetText(const BaseEditor& editor);
} // namespace QMA
