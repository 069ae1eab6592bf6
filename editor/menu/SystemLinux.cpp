/*
 * Describes the system with what JUCE reports about it.
 */
#include "editor/menu/Information.h"

namespace QMA
{
SystemDescription describeSystem()
{
    return {juce::SystemStats::getOperatingSystemName(), juce::SystemStats::getCpuModel(),
            juce::SystemStats::getCpuVendor()};
}
} // namespace QMA
