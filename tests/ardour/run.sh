#!/usr/bin/env bash
# run.sh LIBRARY, inside tests/sandbox.sh
# Ardour has its own VST 2.4 declarations, so a mistake in ours can't pass here as it would in our test host.
set -euo pipefail

mkdir -p "$HOME"/{plug-ins,.config/ardour7/scripts}
cp "$(dirname "$0")/tone.lua" "$HOME/.config/ardour7/scripts"
cp "$1" "$HOME/plug-ins"
touch -d '1 minute ago' "$HOME/plug-ins/Ostrel.so" # a scan counts only if it is newer by whole seconds
export LXVST_PATH=$HOME/plug-ins

LD_LIBRARY_PATH=/usr/lib/ardour7 /usr/lib/ardour7/ardour-vst-scanner -f -v "$LXVST_PATH/Ostrel.so"
ardour7-lua "$(dirname "$0")/project.lua" 2>&1 | tee "$HOME/ardour.log"
grep -qx "all checks passed" "$HOME/ardour.log"
