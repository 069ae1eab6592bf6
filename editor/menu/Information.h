#pragma once

#include "processor/BaseProcessor.h"

namespace QMA
{
struct SystemDescription
{
    juce::String operatingSystem, processorBrand, processorVendor;
};

/** This machine. Each platform has its own source file for it. */
SystemDescription describeSystem();

juce::String windowsName(unsigned major, unsigned minor, unsigned build);

/** What the information box says: the plug-in, the machine, the host and the audio format. */
juce::String informationText(const BaseProcessor& processor, const SystemDescription& system, const juce::String& host);
} // namespace QMA
