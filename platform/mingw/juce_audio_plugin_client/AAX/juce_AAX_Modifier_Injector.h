// Debian strips this folder from JUCE, but JUCE's Windows peer implements one of these interfaces.
// Nothing in a VST plug-in calls them.

#pragma once

namespace juce
{

struct ModifierKeyProvider
{
    virtual ~ModifierKeyProvider() = default;
    virtual int getWin32Modifiers() const = 0;
};

struct ModifierKeyReceiver
{
    virtual ~ModifierKeyReceiver() = default;
    virtual void setModifierKeyProvider(ModifierKeyProvider* provider) = 0;
    virtual void removeModifierKeyProvider() = 0;
};

} // namespace juce
