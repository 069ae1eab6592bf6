/*
 * Defines the choices of the three display preferences and converts them to and from the JSON of
 * the settings file. Each Preference joins a menu title, a JSON key, a field of Preferences and
 * its choices, so that reading and writing are the same loop over allPreferences. In memory a
 * choice is its menu id; in the file it is a word, so renumbering the ids leaves old files
 * readable.
 */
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

/** The parser itself limits the depth (see platform/patches). */
juce::var parseJson(std::string_view bytes)
{
    const auto size = static_cast<int>(bytes.size());
    // Bytes that aren't UTF-8 give a void value. Looking up a key in it finds nothing, so every
    // default stands.
    if (!juce::CharPointer_UTF8::isValidString(bytes.data(), size))
        return {};
    return juce::JSON::parse(juce::String::createStringFromData(bytes.data(), size)); // drops a byte-order mark
}
} // namespace

// These hold views of the arrays above, and find() returns pointers into them, which therefore
// stay valid as long as the program runs.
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
    // Each field must hold an id of its own preference, since the result of find() is used without
    // a check for null.
    for (const auto* preference : allPreferences)
        settings.setProperty(preference->key, preference->find(preferences.*preference->chosen)->word);

    juce::MemoryOutputStream text;
    settings.writeAsJSON(text, juce::JSON::FormatOptions().withSpacing(juce::JSON::Spacing::multiLine));
    return text.toUTF8();
}

Preferences parseSettings(std::string_view bytes)
{
    const auto settings = parseJson(bytes);

    // Starts from the defaults, and only an exact match replaces one. A file with just "gui_size":
    // "l" gives L (110%) and leaves the other two alone, while "L" matches nothing because case
    // counts.
    Preferences preferences;
    for (const auto* preference : allPreferences)
        for (const auto& choice : preference->choices)
            if (settings[preference->key].toString() == choice.word)
                preferences.*preference->chosen = choice.id;
    return preferences;
}
} // namespace QMA
