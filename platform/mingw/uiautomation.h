// Adds the few UI Automation declarations that JUCE uses and MinGW's headers lack.

#pragma once

#include_next <uiautomation.h>

constexpr TEXTATTRIBUTEID UIA_IsReadOnlyAttributeId = 40015;
constexpr TEXTATTRIBUTEID UIA_CaretPositionAttributeId = 40038;

enum CaretPosition
{
    CaretPosition_Unknown = 0,
    CaretPosition_EndOfLine = 1,
    CaretPosition_BeginningOfLine = 2,
};

// The order of the methods is the interface's binary layout.
struct ISelectionProvider2 : ISelectionProvider
{
    virtual HRESULT STDMETHODCALLTYPE get_FirstSelectedItem(IRawElementProviderSimple** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_LastSelectedItem(IRawElementProviderSimple** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_CurrentSelectedItem(IRawElementProviderSimple** item) = 0;
    virtual HRESULT STDMETHODCALLTYPE get_ItemCount(int* count) = 0;
};

__CRT_UUID_DECL(ISelectionProvider2, 0x14f68475, 0xee1c, 0x44f6, 0xa8, 0x69, 0xd2, 0x39, 0x38, 0x1f, 0x0f, 0xe7)
