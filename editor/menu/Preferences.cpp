#include "editor/menu/Preferences.h"

namespace QMA
{
namespace
{
constexpr Choice knobModes[]{{MenuId::linear, "Linear", "linear"}, {MenuId::circular, "Circular", "circular"}};

constexpr Choice knobSensitivities[]{{MenuId::normal, "Normal", "normal", 215},
                                     {MenuId::medium, "Medium", "medium", 290},
                                     {MenuId::low, "Low", "low", 370}};

constexpr Choice guiSizes[]{{MenuId::sizeXS, "XS (80%)", "xs", 0.8f},  {MenuId::sizeS, "S (90%)", "s", 0.9f},
                            {MenuId::sizeM, "M (100%)", "m", 1.0f},    {MenuId::sizeL, "L (110%)", "l", 1.1f},
                            {MenuId::sizeXL, "XL (150%)", "xl", 1.5f}, {MenuId::sizeXXL, "XXL (200%)", "xxl", 2.0f}};

juce::var parseJson(const juce::String& text)
{
    // JUCE's parser recurses once for each level, and the brackets bound the depth. A real file has one.
    constexpr int maxBrackets = 256;
    if (text.retainCharacters("[{").length() > maxBrackets)
        return {};

    // It would also read past the end of a text that stops at a minus sign.
    return juce::JSON::parse(text.substring(0, text.lastIndexOfChar('}') + 1));
}
} // namespace

const Preference knobModePreference{"Knob Mode", "knob_mode", &Preferences::knobMode, knobModes};
const Preference knobSensitivityPreference{"Knob Sensitivity", "knob_sensitivity", &Preferences::knobSensitivity,
                                           knobSensitivities};
const Preference guiSizePreference{"GUI Size", "gui_size", &Preferences::guiSize, guiSizes};

const Choice* Preference::find(int id) const
{
    const auto found = std::ranges::find(choices, id, &Choice::id);
    return found != choices.end() ? &*found : nullptr;
}

juce::String settingsText(const Preferences& preferences)
{
    juce::DynamicObject settings;
    for (const auto* preference : allPreferences)
        settings.setProperty(preference->key, preference->find(preferences.*preference->chosen)->word);

    juce::MemoryOutputStream text;
    settings.writeAsJSON(text, juce::JSON::FormatOptions().withSpacing(juce::JSON::Spacing::multiLine));
    return text.toUTF8();
}

Preferences parseSettings(const juce::String& text)
{
    const auto settings = parseJson(text);

    Preferences preferences;
    for (const auto* preference : allPreferences)
        for (const auto& choice : preference->choices)
            if (settings[preference->key].toString() == choice.word)
                preferences.*preference->chosen = choice.id;
    return preferences;
}
} // namespace QMA
