/*
 * Describes the system by asking Windows for its version and the processor for its brand and
 * vendor. The processor answers in registers that hold packed characters, which textIn() unpacks
 * once the callers have put them in reading order.
 */
#include "editor/menu/Information.h"

#include <bit>

#include <intrin.h>
#include <windows.h>

namespace QMA
{
namespace
{
/** Unlike GetVersionEx, RtlGetVersion tells the truth whatever the host's manifest says. */
juce::String operatingSystemName()
{
    using RtlGetVersion = LONG(WINAPI*)(RTL_OSVERSIONINFOW*);

    // Windows maps ntdll into every process, so a handle without a reference of its own is enough.
    const HMODULE ntdll = GetModuleHandleW(L"ntdll.dll");
    const auto address = ntdll != nullptr ? reinterpret_cast<void*>(GetProcAddress(ntdll, "RtlGetVersion")) : nullptr;

    RTL_OSVERSIONINFOW version{};
    // RtlGetVersion expects the structure's size to be filled in before the call.
    version.dwOSVersionInfoSize = sizeof version;
    // On failure windowsName() gets three zeros.
    if (address == nullptr || reinterpret_cast<RtlGetVersion>(address)(&version) != 0)
        version = {};
    return windowsName(version.dwMajorVersion, version.dwMinorVersion, version.dwBuildNumber);
}

/** EAX, EBX, ECX and EDX. */
std::array<int, 4> cpuid(unsigned leaf)
{
    std::array<int, 4> registers{};
    __cpuid(registers.data(), static_cast<int>(leaf));
    return registers;
}

/** Each byte as one character, up to the first zero. */
template <typename Registers>
juce::String textIn(const Registers& registers)
{
    juce::String text;
    for (const auto byte : std::bit_cast<std::array<unsigned char, sizeof(Registers)>>(registers))
    {
        if (byte == 0)
            break;
        text += juce::String::charToString(byte);
    }
    return text;
}

juce::String processorBrand()
{
    constexpr unsigned highestExtendedLeaf = 0x80000000, brandLeaf = 0x80000002;
    // The brand spans three leaves, so the highest one supported must be at least 0x80000004; an
    // unsupported leaf would return unrelated data.
    if (static_cast<unsigned>(cpuid(highestExtendedLeaf)[0]) < brandLeaf + 2)
        return {};
    return textIn(std::array{cpuid(brandLeaf), cpuid(brandLeaf + 1), cpuid(brandLeaf + 2)});
}

juce::String processorVendor()
{
    const auto [eax, ebx, ecx, edx] = cpuid(0);
    // The vendor's twelve characters run through EBX, EDX and ECX, not in the order in which
    // cpuid() returns them.
    return textIn(std::array{ebx, edx, ecx});
}
} // namespace

SystemDescription describeSystem()
{
    return {operatingSystemName(), processorBrand(), processorVendor()};
}
} // namespace QMA
