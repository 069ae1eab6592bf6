/*
 * Turns version numbers into a Windows name and composes the text of the information box from the
 * processor's last known audio format, the product's details and the given descriptions of machine
 * and host.
 */
#include "editor/menu/Information.h"

#include "processor/Product.h"

namespace QMA
{
juce::String windowsName(unsigned major, unsigned minor, unsigned build)
{
    constexpr unsigned firstBuildOfWindows11 = 22000;
    // Windows 11 still reports major version 10, so only the build tells them apart: 19045 gives
    // Windows 10 and 22631 gives Windows 11.
    if (major == 10)
        return build < firstBuildOfWindows11 ? "Windows 10" : "Windows 11";

    constexpr struct
    {
        unsigned major, minor;
        const char* name;
    } earlier[]{{6, 3, "Windows 8.1"},   {6, 2, "Windows 8.0"}, {6, 1, "Windows 7"},
                {6, 0, "Windows Vista"}, {5, 1, "Windows XP"},  {5, 0, "Windows 2000"}};

    for (const auto& version : earlier)
        if (version.major == major && version.minor == minor)
            return version.name;
    return "Unknown OS";
}

juce::String informationText(const BaseProcessor& processor, const SystemDescription& system, const juce::String& host)
{
    const double rate = processor.lastSampleRate;
    // Converting a double that doesn't fit an int is undefined, so such a rate shows as 0. So does
    // NaN, for which the comparison is false. A fraction is dropped. The rate was copied once
    // above, so the check and the conversion see the same number.
    const int wholeRate = std::abs(rate) < std::numeric_limits<int>::max() ? static_cast<int>(rate) : 0;

    juce::String text;
    text << "Plugin: " << Product::name << "\n";
    text << "Version: " << Product::version << " BUILD " << Product::buildNumber << "\n";
    text << "Format: " << juce::AudioProcessor::getWrapperTypeDescription(processor.wrapperType) << "\n\n";
    text << "OS: " << system.operatingSystem << " (" << system.processorBrand.trim() << " " << system.processorVendor
         << ")\n\n";
    text << "Host: " << host << "\n\n";
    text << "Channel Config: " << processor.lastNumInputChannels.load() << "-" << processor.lastNumOutputChannels.load()
         << "\n";
    text << "Blocksize: " << processor.lastBlockSize.load() << " Samples\n";
    text << "Samplerate: " << wholeRate << " Hz";
    return text;
}
} // namespace QMA
