#pragma once

#include "editor/menu/Preferences.h"

#include <juce_gui_basics/juce_gui_basics.h>

namespace QMA
{
class BaseEditor;

/** The settings menu: the display preferences with their per-user file, help, and the preset export.

    Nothing here waits for the user or reports a failure. Message thread only.
*/
class Menu
{
public:
    explicit Menu(BaseEditor& owner);
    virtual ~Menu() = default;

    /** The menu as it stands now, ticks and all. */
    juce::PopupMenu build() const;
    void show();
    void handleMenuResult(int id);

    /** Applies the settings file, or the defaults. Call it once the editor has its knobs. */
    void loadSettings();

    /** Cancels every open save dialog; none of them will write anything. */
    void closeDialogs();

protected:
    void savePreset();

private:
    void setKnobMode(int id);
    void setKnobSensitivity(int id);
    void setGuiSize(int id);
    void saveSettings() const;

    void showInformation();
    void writePresetText(const juce::FileChooser& dialog);

    BaseEditor& editor;
    const juce::File settingsFile;
    Preferences settings;
    juce::OwnedArray<juce::FileChooser> saveDialogs;

    JUCE_DECLARE_WEAK_REFERENCEABLE(Menu)
};
} // namespace QMA
