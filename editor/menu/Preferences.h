#pragma once

#include <juce_core/juce_core.h>

#include <span>
#include <string_view>

namespace QMA
{
/** The menu's items. A display preference is held as the id of its chosen item. */
namespace MenuId
{
enum : int
{
    linear = 1,
    circular,
    normal,
    medium,
    low,
    sizeXS,
    sizeS,
    sizeM,
    sizeL,
    sizeXL,
    sizeXXL,
    checkForUpdates,
    openManual,
    about,
    information,
    savePreset
};
} // namespace MenuId

struct Preferences
{
    int knobMode = MenuId::linear;
    int knobSensitivity = MenuId::normal;
    int guiSize = MenuId::sizeM;

    bool operator==(const Preferences&) const = default;
};

struct Choice
{
    int id;
    const char* text;    // in the menu
    const char* word;    // in the settings file
    float amount = 0.0f; // pixels of drag for a knob's range, or the scale factor
};

struct Preference
{
    const char* title; // of the submenu
    const char* key;   // in the settings file
    int Preferences::*chosen;
    std::span<const Choice> choices;

    /** Null if the id is not one of this preference's. */
    const Choice* find(int id) const;
};

extern const Preference knobModePreference, knobSensitivityPreference, guiSizePreference;

/** In the order of the menu and of the settings file. */
inline constexpr const Preference* allPreferences[]{&knobModePreference, &knobSensitivityPreference,
                                                    &guiSizePreference};

juce::String settingsText(const Preferences& preferences);

/** Reads UTF-8. Whatever is missing, unknown or malformed gives the default. */
Preferences parseSettings(std::string_view bytes);
} // namespace QMA
