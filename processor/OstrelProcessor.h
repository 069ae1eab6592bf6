/*
 * Declares the processor that fills in BaseProcessor's hooks for the editor, the parameters and
 * the presets.
 */
#pragma once

#include "processor/BaseProcessor.h"

namespace QMA
{
class OstrelProcessor : public BaseProcessor
{
public:
    OstrelProcessor();
    ~OstrelProcessor() override;

    juce::AudioProcessorEditor* createEditor() override;

private:
    void createParameters() override;
    void createPresets() override;
};
} // namespace QMA
