#!/usr/bin/env bash
# Runs a command on a display and in a home folder of its own, so that no test meets the user's windows or files.
set -euo pipefail

OSTREL_SANDBOX=$(mktemp -d)
trap 'kill ${server-}; wait; rm -rf "$OSTREL_SANDBOX"' EXIT
export OSTREL_SANDBOX HOME=$OSTREL_SANDBOX
unset "${!XDG_@}" XAUTHORITY WAYLAND_DISPLAY

mkfifo "$HOME/display"
Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset -fbdir "$HOME" \
    3>"$HOME/display" &>"$HOME/xvfb.log" &
server=$!
read -r number <"$HOME/display" || { cat "$HOME/xvfb.log"; exit 1; }
export DISPLAY=:$number

"$@"
