/*
 * Exercises the settings menu mostly by passing item numbers to handleMenuResult(), then checks
 * the knobs, the global scale and the exact bytes of the settings file. settingsBytes() builds the
 * expected file, bytesOf() reads the real one and outline() flattens a menu into one line of text.
 * Other tests feed in malformed or damaged settings, compare the preset and information texts, and
 * close the editor while a choice is pending. The Linux tests at the end change limits and
 * variables of the whole process.
 */
#include "editor/menu/Information.h"
#include "editor/menu/PresetText.h"
#include "editor/menu/ReplaceFile.h"
#include "processor/Product.h"
#include "tests/editor/OpenEditor.h"
#include "tests/support/Chunks.h"
#include "tests/support/Mutations.h"

#ifdef __linux__
#include <csignal>
#include <sys/resource.h>
#endif

namespace QMA::Test
{
namespace
{
using SettingsMenu = OpenEditor;

// No line ending is converted, so "\r\n" is compared as it stands. A missing file gives an empty
// string.
std::string bytesOf(const juce::File& file)
{
    juce::MemoryBlock bytes;
    file.loadFileAsData(bytes);
    return {bytes.begin(), bytes.end()};
}

std::string settingsBytes(const std::string& mode, const std::string& sensitivity, const std::string& size)
{
    return "{\r\n  \"knob_mode\": \"" + mode + "\",\r\n  \"knob_sensitivity\": \"" + sensitivity +
           "\",\r\n  \"gui_size\": \"" + size + "\"\r\n}";
}

/** Items as id:text, with * for a tick, submenus in brackets and - for a separator. */
std::string outline(const juce::PopupMenu& menu)
{
    std::string text;
    // The iterator stays on one level by default; submenus are entered by the recursion below.
    for (juce::PopupMenu::MenuItemIterator iterator(menu); iterator.next();)
    {
        const auto& item = iterator.getItem();
        if (item.subMenu != nullptr)
            text += item.text.toStdString() + " [ " + outline(*item.subMenu) + "] ";
        else if (item.isSeparator)
            text += "- ";
        else
            text += std::to_string(item.itemID) + ":" + item.text.toStdString() + (item.isTicked ? "* " : " ");
    }
    return text;
}

TEST_F(SettingsMenu, HasItsItemsAndTicks)
{
    editor->menu.handleMenuResult(5);
    EXPECT_EQ(outline(editor->menu.build()),
              "Knob Mode [ 1:Linear* 2:Circular ] Knob Sensitivity [ 3:Normal 4:Medium 5:Low* ] "
              "GUI Size [ 6:XS (80%) 7:S (90%) 8:M (100%)* 9:L (110%) 10:XL (150%) 11:XXL (200%) ] "
              "- 12:Check for Updates... 13:Open Manual... 14:About... - 15:Plugin/DAW Info... 16:Save Preset... ");
}

TEST_F(SettingsMenu, AppliesSavesAndReloadsEveryPreference)
{
    // 0 is what a menu returns when it is dismissed, and the other two are outside the items'
    // range of 1 to 16. None may cause a save.
    for (const int nothing : {0, -1, 17})
        editor->menu.handleMenuResult(nothing);
    EXPECT_FALSE(settingsFile.getParentDirectory().exists());
    ASSERT_TRUE(settingsFile.getParentDirectory().create()); // a plain file where the folder belongs

    // Each row states all the settings after its item is chosen, including those kept from earlier
    // rows, so the order matters: item 4 expects "circular" because item 2 came before it.
    const struct
    {
        int id;
        const char *mode, *sensitivity, *size;
        int dragPixels;
        float scale;
    } steps[]{{1, "linear", "normal", "m", 215, 1.0f},   {2, "circular", "normal", "m", 215, 1.0f},
              {4, "circular", "medium", "m", 290, 1.0f}, {5, "circular", "low", "m", 370, 1.0f},
              {6, "circular", "low", "xs", 370, 0.8f},   {7, "circular", "low", "s", 370, 0.9f},
              {9, "circular", "low", "l", 370, 1.1f},    {10, "circular", "low", "xl", 370, 1.5f},
              {11, "circular", "low", "xxl", 370, 2.0f}, {3, "circular", "normal", "xxl", 215, 2.0f},
              {8, "circular", "normal", "m", 215, 1.0f}, {1, "linear", "normal", "m", 215, 1.0f}};

    for (const auto& step : steps)
    {
        SCOPED_TRACE(step.id);
        const auto expectApplied = [&]
        {
            EXPECT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), step.scale);
            for (auto* knob : editor->knobs)
            {
                // The std::string makes this a comparison of text, not of pointers.
                EXPECT_EQ(knob->getSliderStyle(),
                          step.mode == std::string("linear") ? Knob::RotaryHorizontalVerticalDrag : Knob::Rotary);
                EXPECT_EQ(knob->getMouseDragSensitivity(), step.dragPixels);
            }
        };

        editor->menu.handleMenuResult(step.id);
        expectApplied();
        EXPECT_EQ(bytesOf(settingsFile), settingsBytes(step.mode, step.sensitivity, step.size));

        // The scale is global and would outlive the editor. 1.25 belongs to no menu item, so the
        // right scale can only come from the file.
        juce::Desktop::getInstance().setGlobalScaleFactor(1.25f);
        reopen();
        expectApplied();
    }
    // For linear, normal and m: 3 bytes for the opening line, 26, 33 and 19 for the settings, and
    // 1 for the closing brace.
    EXPECT_EQ(settingsFile.getSize(), 82);

    // A knob that is in neither of the two rotary styles must keep its own when the mode changes.
    editor->knobs[0]->setSliderStyle(Knob::LinearVertical);
    editor->menu.handleMenuResult(2);
    EXPECT_EQ(editor->knobs[0]->getSliderStyle(), Knob::LinearVertical);
}

TEST_F(SettingsMenu, MalformedSettingsGiveTheDefaults)
{
    const std::string large = R"("gui_size": "xl")";
    // Three hundred objects side by side are acceptable, unlike the thousands of nested ones
    // below.
    const std::string wellFormed = R"({"Café": [-1, )" + repeated("{}, ", 300) + "2], " + large + "}";
    for (const std::string byteOrderMark : {"", "\xEF\xBB\xBF"})
        EXPECT_EQ(parseSettings(byteOrderMark + wellFormed), Preferences{.guiSize = MenuId::sizeXL});

    // Several of these contain a valid "xl", yet must give the defaults: an error anywhere
    // discards the whole text. Values have to match exactly, so "XL", "xl " and the number 10
    // count for nothing. The deep nesting would exhaust the stack of a parser that recursed
    // without a limit.
    for (const std::string& text :
         std::vector<std::string>{"", "{}", "[1]", "word", "{" + large, R"({"gui_size": "XL"})",
                                  R"({"gui_size": "xl "})", R"({"gui_size": 10})", R"({"knob_mode": null})",
                                  "{" + large + ", \"a\": " + repeated("[", 50000) + repeated("]", 50000) + "}",
                                  repeated("{\"a\":", 50000) + "}", "\xE1\x9B\xC0" + repeated("[", 60000) + "}",
                                  "[-\xCA}", "{" + large + ", \"a\": \"\xE1\x9B\xC0\"}",
                                  "{" + large + ", \"a\": -" + '\0' + "}", "{" + large + ", \"a\": -x}"})
        EXPECT_EQ(parseSettings(text), Preferences{}) << text.substr(0, 80);
}

TEST_F(SettingsMenu, SurvivesDamagedSettingsFiles)
{
    ASSERT_TRUE(settingsFile.create());
    editor->removeFromDesktop();

    for (const auto& bytes : damagedVersionsOf(settingsBytes("circular", "low", "xl"),
                                               {"{", "}", "[", "]", "\"", "'", "\\", "\\u", "\\uD800", "-", "1e999",
                                                ":", ",", "nul", "\xFF\xFE", "\xF0"}))
    {
        // appendData() adds to what is there, so the previous version has to go first.
        settingsFile.deleteFile();
        settingsFile.appendData(bytes.data(), bytes.size());
        editor->menu.loadSettings();
        // One tick for each submenu: whatever the file says, every setting must end on one of the
        // menu's choices.
        ASSERT_EQ(std::ranges::count(outline(editor->menu.build()), '*'), 3) << bytes;
    }

    // Some 80,000 bytes that ask for XL. Had they been read and accepted, the scale would be 1.5.
    settingsFile.replaceWithText(R"({"gui_size": "xl")" + repeated(R"(, "a": 0)", 10000) + "}");
    editor->menu.loadSettings();
    EXPECT_EQ(juce::Desktop::getInstance().getGlobalScaleFactor(), 1.0f) << "an oversized file was read";
}

TEST_F(SettingsMenu, AChoiceMadeAsTheEditorClosesDoesNothing)
{
    editor->menu.show();
    // Becomes null once the menu's window is deleted, which the wait below relies on.
    const juce::Component::SafePointer popup(juce::Component::getCurrentlyModalComponent());
    ASSERT_NE(popup, nullptr);

    // The result is delivered later, from the message loop, so the editor is already gone when it
    // arrives. Carrying out the choice would have saved the settings, hence the check that no file
    // exists.
    popup->exitModalState(MenuId::circular);
    editor.reset();
    EXPECT_TRUE(eventually([&] { return popup == nullptr; }));
    EXPECT_FALSE(settingsFile.exists());
}

TEST_F(SettingsMenu, ExportsTheControlsAsText)
{
    const juce::TemporaryFile file;
    const auto exported = [&]
    {
        replaceFile(file.getFile(), presetText(*editor));
        return bytesOf(file.getFile());
    };
    // Knobs come first and give bare numbers, VULevel as its index and not as a fraction. Toggles
    // add the choice's name, and Power stands twice because the switch and the lamp are both
    // listed.
    EXPECT_EQ(exported(), "Preset for Ostrel\r\n\r\nGain: 0.25\r\nPeakRedc: 0\r\nVULevel: 1\r\n"
                          "Power: 1 On\r\nMode: 0 Compress\r\nPower: 1 On\r\n");

    for (const auto& [id, value] : {std::pair{"Power", 0.0f}, {"Gain", 0.557f}, {"PeakRedc", 0.00001f}, {"Mode", 1.0f}})
        parameter(id).setValueNotifyingHost(value);
    // 2.9 is cut to 2, not rounded, and 3 is past the last of the three choices, so its name is
    // left empty.
    for (const double value : {2.9, 3.0})
    {
        auto* const knob = editor->choiceKnobs.add(new Knob("KnobVU_png", 3, {}));
        knob->setComponentID("VULevel");
        knob->setValue(value);
    }
    EXPECT_EQ(exported(), "Preset for Ostrel\r\n\r\nGain: 0.557\r\nPeakRedc: 1e-05\r\nVULevel: 1\r\n"
                          "Power: 0 Off\r\nMode: 1 Limit\r\nPower: 0 Off\r\nVULevel: 2 Output\r\nVULevel: 3 \r\n");
}

TEST_F(SettingsMenu, DescribesThePlugInAndItsSurroundings)
{
    // A processor takes its format from this setting as it is constructed. It is put back at once
    // so that later ones are not affected.
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_VST);
    OstrelProcessor hosted;
    juce::AudioProcessor::setTypeOfNextNewPlugin(juce::AudioProcessor::wrapperType_Undefined);

    const auto text = [&] { return informationText(hosted, {"Windows 11", "  Fast CPU ", "Maker"}, "Unknown"); };
    // Before prepareToPlay() there are no channels, block size or rate to report.
    EXPECT_TRUE(text().endsWith("Channel Config: 0-0\nBlocksize: 0 Samples\nSamplerate: 0 Hz"));

    // The fraction is dropped: 44100.9 is reported as 44100.
    hosted.prepareToPlay(44100.9, 512);
    EXPECT_EQ(text(), "Plugin: Ostrel\nVersion: 3.0.0 BUILD 332\nFormat: VST\n\nOS: Windows 11 (Fast CPU Maker)\n\n"
                      "Host: Unknown\n\nChannel Config: 2-2\nBlocksize: 512 Samples\nSamplerate: 44100 Hz");

    // Windows 10 and 11 share version 10.0 and are told apart by the build, from 22000 on.
    for (const auto& [major, minor, build, name] : {std::tuple{10, 0, 21999, "Windows 10"},
                                                    {10, 0, 22000, "Windows 11"},
                                                    {6, 2, 9200, "Windows 8.0"},
                                                    {5, 1, 2600, "Windows XP"},
                                                    {6, 4, 0, "Unknown OS"}})
        EXPECT_EQ(windowsName(major, minor, build), name);

    const auto machine = describeSystem();
    EXPECT_EQ(machine.processorVendor, juce::SystemStats::getCpuVendor());
    EXPECT_EQ(machine.processorBrand.trim(), juce::SystemStats::getCpuModel());
    EXPECT_NE(machine.operatingSystem, "Unknown OS");
}

#ifdef __linux__ // where a full disk and a browser are easy to stand in for
TEST_F(SettingsMenu, AFullDiskLeavesTheOldFileWhole)
{
    // Leaves a complete file in place for the failed save to spare.
    editor->menu.handleMenuResult(MenuId::low);

    rlimit usual{};
    getrlimit(RLIMIT_FSIZE, &usual);
    // Ten bytes are too few for any settings file. The hard limit stays as it was, since an
    // ordinary process could not raise it again.
    const rlimit tenBytes{10, usual.rlim_max};
    // The signal's default action would end the process; when it is ignored, the write fails with
    // an error.
    std::signal(SIGXFSZ, SIG_IGN);
    setrlimit(RLIMIT_FSIZE, &tenBytes);
    editor->menu.handleMenuResult(MenuId::circular);
    setrlimit(RLIMIT_FSIZE, &usual);

    EXPECT_EQ(bytesOf(settingsFile), settingsBytes("linear", "low", "m"));
    // No partly written temporary file may be left beside the old one.
    EXPECT_EQ(settingsFile.getParentDirectory().getNumberOfChildFiles(juce::File::findFiles), 1);
}

TEST_F(SettingsMenu, HandsWebAddressesToTheBrowser)
{
    // A script named xdg-open, found first on the PATH, writes the address it is given to a file
    // instead of starting a browser.
    const juce::File home("~"), opener = home.getChildFile("xdg-open"), opened = home.getChildFile("opened");
    ASSERT_TRUE(opener.replaceWithText("#!/bin/sh\nprintf %s \"$1\" >~/opened\n", false, false, "\n"));
    ASSERT_TRUE(opener.setExecutePermission(true));
    setenv("PATH", (home.getFullPathName() + ":" + juce::String(std::getenv("PATH"))).toRawUTF8(), 1);

    // The script runs as a process of its own, so its file may appear a little later.
    const auto expectOpened = [&](const juce::String& address)
    { EXPECT_TRUE(eventually([&] { return opened.loadFileAsString() == address; })) << address; };

    // On the image button at the lower left.
    click({80, 270});
    expectOpened(Product::homeUrl);
    editor->menu.handleMenuResult(12);
    expectOpened(Product::accountUrl);
    editor->menu.handleMenuResult(13);
    expectOpened(Product::manualsUrl + juce::String("QuenmarAudio_Ostrel_Manual.pdf"));
}
#endif
} // namespace
} // namespace QMA::Test
