#!/usr/bin/env bash
# Runs a command on a desktop and in a home folder of its own, so that no test meets the user's windows or files.
set -euo pipefail

OSTREL_SANDBOX=$(mktemp -d)
trap 'kill $(jobs -p) 2>/dev/null || true; wait; rm -rf "$OSTREL_SANDBOX"' EXIT
export OSTREL_SANDBOX HOME=$OSTREL_SANDBOX
unset "${!XDG_@}" XAUTHORITY WAYLAND_DISPLAY

# Waits for the line with which a background program says that it is ready.
mkfifo "$HOME/ready"
exec 3<>"$HOME/ready"
await() {
    read -r -t 60 -u 3 || { echo "sandbox.sh: $1 did not start"; cat "$HOME/desktop.log"; exit 1; }
}

Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -fbdir "$HOME" &>>"$HOME/desktop.log" &
await Xvfb
export DISPLAY=:$REPLY

openbox --startup "sh -c 'echo >$HOME/ready'" &>>"$HOME/desktop.log" &
await openbox

"$@" 3>&-
