#!/usr/bin/env bash
# The three libraries give the same audio for the same input, within 1e-6.
set -euo pipefail
cd "$(dirname "$0")/../.."

build/linux/test-host render build/linux/Ostrel.so >"$HOME/linux"
for architecture in x64 x86; do
    folder=build/windows-$architecture
    scripts/wine.sh $architecture $folder/test-host.exe render $folder/Ostrel.dll | tr -d '\r' >"$HOME/$architecture"
done

paste "$HOME"/{linux,x64,x86} | awk '
    function abs(x) { return x < 0 ? -x : x }
    function raise(largest, x) { return abs(x) > largest ? abs(x) : largest }
    NF != 3 || /[a-z]/ { broken = 1 }
    { peak = raise(peak, $1); difference = raise(raise(raise(difference, $1 - $2), $1 - $3), $2 - $3) }
    END {
        printf "%d samples, peak %g, largest difference %g\n", NR, peak, difference
        exit broken || peak < 0.1 || difference > 1e-6
    }'
