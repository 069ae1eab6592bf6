#include "processor/OstrelProcessor.h"

/** JUCE's adapter calls this once for each effect that the host creates, and owns the result. */
juce::AudioProcessor* JUCE_CALLTYPE createPluginFilter()
{
    return new QMA::OstrelProcessor();
}
