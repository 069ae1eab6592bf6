#!/usr/bin/env bash
# exports.sh OBJDUMP LIBRARY
# The library exports VSTPluginMain alone, and a Windows one imports only what comes with Windows.
set -euo pipefail
objdump=$1 library=$2

if [[ $library == *.dll ]]; then
    headers=$("$objdump" -p "$library")
    exports=$(sed -n '/^\[Ordinal\/Name Pointer\] Table/,/^$/s/^\t\[.*\] //p' <<<"$headers")
    imports=$(sed -n 's/^\tDLL Name: //p' <<<"$headers")
    windows='advapi32|comctl32|comdlg32|d2d1|d3d11|dbghelp|dcomp|dwmapi|dwrite|dxgi|gdi32|imm32|kernel32|msvcrt|ole32'
    windows+='|oleaut32|rpcrt4|shell32|shlwapi|user32|version|wininet|winmm|ws2_32|wsock32'
    if grep -viE "^($windows)\.dll$" <<<"$imports"; then
        echo "is imported, and is not part of Windows"
        exit 1
    fi
else
    exports=$("$objdump" -T "$library" | awk '/^[0-9a-f]+ / && !/\*UND\*/ { print $NF }')
fi

echo "exports: $exports"
[[ $exports == VSTPluginMain ]]
