/*
 * Builds the settings menu and carries out what the user picks. show() opens it without waiting,
 * and the chosen id comes back to handleMenuResult(), which either runs a command or applies a
 * preference and saves them all. loadSettings() applies the stored preferences through the same
 * setters. Save dialogs also run without blocking and are owned here until they complete or
 * closeDialogs() deletes them.
 */
#include "editor/menu/Menu.h"

#include "editor/BaseEditor.h"
#include "editor/menu/Information.h"
#include "editor/menu/PresetText.h"
#include "editor/menu/ReplaceFile.h"
#include "processor/Product.h"

namespace QMA
{
namespace
{
constexpr struct
{
    int id;
    const char* text;
    // True puts a separator above the item, so these five form two groups below the preferences.
    bool startsGroup;
} commands[]{{MenuId::checkForUpdates, "Check for Updates...", true},
             {MenuId::openManual, "Open Manual...", false},
             {MenuId::about, "About...", false},
             {MenuId::information, "Plugin/DAW Info...", true},
             {MenuId::savePreset, "Save Preset...", false}};

// Opens the installed PDF if there is one, otherwise the online copy in the browser.
void openManual()
{
    const juce::String name = Product::name;
    const auto installed = juce::File::getSpecialLocation(juce::File::globalApplicationsDirectory)
                               .getChildFile(Product::vendor)
                               .getChildFile("Manuals")
                               .getChildFile(name + ".pdf");
    if (installed.exists())
        installed.startAsProcess();
    else
        juce::URL(juce::String(Product::manualsUrl) + Product::vendorFileName + "_" + name + "_Manual.pdf")
            .launchInDefaultBrowser();
}
} // namespace

Menu::Menu(BaseEditor& owner)
    : editor(owner), settingsFile(juce::File::getSpecialLocation(juce::File::userApplicationDataDirectory)
                                      .getChildFile(Product::vendorFileName)
                                      .getChildFile("settings.json"))
{
}

// Made afresh for each showing, so the ticks follow the current settings. The chosen pointer
// selects the field of settings that belongs to the preference, and the choice whose id it holds
// gets the tick.
juce::PopupMenu Menu::build() const
{
    juce::PopupMenu menu;
    for (const auto* preference : allPreferences)
    {
        juce::PopupMenu submenu;
        for (const auto& choice : preference->choices)
            submenu.addItem(choice.id, choice.text, true, choice.id == settings.*preference->chosen);
        menu.addSubMenu(preference->title, std::move(submenu));
    }

    for (const auto& [id, text, startsGroup] : commands)
    {
        if (startsGroup)
            menu.addSeparator();
        menu.addItem(id, text);
    }
    return menu;
}

void Menu::show()
{
    // The pop-up is a window of its own, and can outlive the editor.
    const auto onMenuResult = [menu = juce::WeakReference(this)](int id)
    {
        if (menu != nullptr)
            menu->handleMenuResult(id);
    };
    build().showMenuAsync({}, onMenuResult);
}

void Menu::handleMenuResult(int id)
{
    switch (id)
    {
    case MenuId::checkForUpdates:
        juce::URL(Product::accountUrl).launchInDefaultBrowser();
        return;
    case MenuId::openManual:
        return openManual();
    case MenuId::about:
        return editor.about.toFront(true);
    case MenuId::information:
        return showInformation();
    case MenuId::savePreset:
        return savePreset();
    }

    // Ids are unique across the preferences, so at most one of these matches. Dismissing the menu
    // gives 0, which matches none and so leaves the file alone.
    if (knobModePreference.find(id))
        setKnobMode(id);
    else if (knobSensitivityPreference.find(id))
        setKnobSensitivity(id);
    else if (guiSizePreference.find(id))
        setGuiSize(id);
    else
        return; // dismissed
    saveSettings();
}

// ---- Display preferences

void Menu::setKnobMode(int id)
{
    settings.knobMode = id;
    for (auto* knob : editor.knobs)
        if (knob->getSliderStyle() != juce::Slider::LinearVertical) // a fader stays a fader
            knob->setSliderStyle(id == MenuId::circular ? juce::Slider::Rotary
                                                        : juce::Slider::RotaryHorizontalVerticalDrag);
}

void Menu::setKnobSensitivity(int id)
{
    settings.knobSensitivity = id;
    // The id must be one of this preference's, or find() gives null. Both callers see to that: the
    // menu handler checks first and parseSettings() yields only known ids.
    for (auto* knob : editor.knobs)
        knob->setMouseDragSensitivity(static_cast<int>(knobSensitivityPreference.find(id)->amount));
}

void Menu::setGuiSize(int id)
{
    settings.guiSize = id;
    juce::Desktop::getInstance().setGlobalScaleFactor(guiSizePreference.find(id)->amount); // for every open editor
}

void Menu::loadSettings()
{
    constexpr int maxFileSize = 65536; // a real one has some 80 bytes, and keys cost quadratic time
    juce::MemoryBlock bytes;
    // A missing file has size 0 and loads nothing, and one that is too large isn't read. Either
    // way the bytes stay empty and parse to the defaults.
    if (settingsFile.getSize() <= maxFileSize)
        settingsFile.loadFileAsData(bytes);

    const auto stored = parseSettings({bytes.begin(), bytes.end()});
    // The setters both store the choice and put it into effect, so assigning to settings alone
    // wouldn't do. Nothing is written back.
    setKnobMode(stored.knobMode);
    setKnobSensitivity(stored.knobSensitivity);
    setGuiSize(stored.guiSize);
}

void Menu::saveSettings() const
{
    if (const auto folder = settingsFile.getParentDirectory(); !folder.isDirectory())
    {
        // A plain file may stand where the folder belongs, and would keep it from being created.
        // If nothing is there, this does nothing.
        folder.deleteFile();
        folder.createDirectory();
    }
    replaceFile(settingsFile, settingsText(settings));
}

// ---- Dialogs

void Menu::showInformation()
{
    const auto text = informationText(editor.processor, describeSystem(), juce::PluginHostType().getHostDescription());
    juce::NativeMessageBox::showAsync(
        juce::MessageBoxOptions::makeOptionsOk(juce::MessageBoxIconType::NoIcon, Product::name, text, {}, &editor),
        nullptr);
}

void Menu::savePreset()
{
    using Browser = juce::FileBrowserComponent;
    const auto documents = juce::File::getSpecialLocation(juce::File::userDocumentsDirectory);

    // A dialog that is deleted never completes, and we own it: the completion can't outlive us.
    saveDialogs.add(std::make_unique<juce::FileChooser>("Save Preset...", documents, "*.h"))
        ->launchAsync(Browser::saveMode | Browser::canSelectFiles | Browser::warnAboutOverwriting,
                      [this](const juce::FileChooser& dialog)
                      {
                          // Must come before the removal, which deletes the dialog that holds the
                          // result.
                          writePresetText(dialog);
                          saveDialogs.removeObject(&dialog);
                      });
}

void Menu::writePresetText(const juce::FileChooser& dialog)
{
    // A cancelled dialog gives an empty File, and then nothing is written.
    if (const auto file = dialog.getResult(); file != juce::File())
        replaceFile(file, presetText(editor));
}

void Menu::closeDialogs()
{
    // Asks the list again after each deletion, since messages delivered while a dialog closes may
    // change it.
    while (!saveDialogs.isEmpty())
        saveDialogs.removeLast();
}
} // namespace QMA
