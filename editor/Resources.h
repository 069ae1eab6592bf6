#pragma once

#include <juce_graphics/juce_graphics.h>

namespace QMA
{
// An embedded picture, decoded once and shared by all editors; a null image for an unknown name.
juce::Image frameworkImage(const juce::String& name);
juce::Image productImage(const juce::String& name);

/** The embedded typeface. From the first call on it is also the one that menus use. */
juce::Typeface::Ptr embeddedTypeface();
} // namespace QMA
