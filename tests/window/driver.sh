# Drives the editor in the test host with real mouse events. Sourced by the scenarios beside it, which take
#
#   TEST-HOST LIBRARY [WINE.SH ARCHITECTURE]
#
# and run inside tests/sandbox.sh. Nothing here sleeps for an outcome: it waits until it sees one.
set -euo pipefail

repository=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
test_host=$1 library=$2 emulator=("${@:3}")
log=$HOME/host.log

if ((${#emulator[@]} > 0)); then
    user_folder=$("${emulator[@]}" --prefix)/drive_c/users/$(id -un)
    settings_folder=$user_folder/AppData/Roaming/QuenmarAudio
else
    user_folder=$HOME
    settings_folder=$HOME/.config/QuenmarAudio
fi
mkdir -p "$user_folder/Documents"

remove_user_files() {
    rm -rf "$settings_folder" "$user_folder"/Documents/*.h
}

fail() {
    echo "FAILED: $*. The host said:"
    cat "$log"
    exit 1
}

# expect DESCRIPTION COMMAND...
expect() {
    local description=$1 deadline=$((SECONDS + 60))
    shift
    until "$@" &>/dev/null; do
        ((SECONDS < deadline)) || fail "$description"
        sleep 0.1
    done
    echo "ok: $description"
}

# ---- The host

host_said() {
    tr -d '\r' <"$log" | paste -sd ' ' | grep -E "$1"
}

tell_host() {
    : >"$log"
    echo "$1" >&4
    expect "the host has done '$1'" host_said "done $1"
}

# start_host [PERCENT]
start_host() {
    rm -f "$HOME/commands"
    mkfifo "$HOME/commands"
    : >"$log"
    "${emulator[@]}" "$test_host" edit "$library" <"$HOME/commands" &>>"$log" &
    host=$!
    exec 4>"$HOME/commands"
    expect "the editor opens" host_said "done open"
    expect "it draws the panel" shows_panel "${1-100}"
}

# Closes the effect, with whatever is open, and unloads the library.
quit_host() {
    echo quit >&4
    expect "the host ends" eval '! kill -0 $host'
    wait $host || fail "the host's exit status is $?"
}

# ---- The screen

# Prints the ids of the windows with that title. The search dies if any window vanishes under it, so it may take tries.
window() {
    local found
    for _ in {1..20}; do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>&1 || true)
        [[ $found == *"X Error"* ]] || break
    done
    grep . <<<"$found"
}

no_window() {
    ! window "$1"
}

# locate TITLE [N]: sets X, Y, WIDTH and HEIGHT to those of the Nth such window from the left.
locate() {
    read -r X Y WIDTH HEIGHT < <(
        for id in $(window "$1"); do
            xwininfo -id "$id" 2>/dev/null | awk '/Absolute|Width|Height/ { print $NF }' | xargs -r || true # it may be gone
        done | sort -n | sed -n "${2-1}p"
    )
}

# shows_panel PERCENT: the window has that size, and the picture fills it as it should, give or take the controls.
shows_panel() {
    local size=$(((933 * $1 + 50) / 100))x$(((254 * $1 + 50) / 100)) difference
    locate "Test host" || return
    (((100 * WIDTH - 933 * $1) ** 2 <= 50 ** 2 && (100 * HEIGHT - 283 * $1) ** 2 <= 50 ** 2)) || return # to half a pixel
    difference=$(convert \( "xwd:$HOME/Xvfb_screen0" -crop "$size+0+0" +repage \) \
        \( "$repository/resources/product/Background.png" -resize "$size!" \) \
        -alpha off -compose difference -composite -format '%[fx:int(1000 * mean)]' info:)
    ((difference < 30))
}

# ---- The mouse

# In two moves, as menus and sliders attend to motion rather than position.
point_at() {
    xdotool mousemove $(($1 - 3)) "$2" sleep 0.15 mousemove "$1" "$2" sleep 0.15
}

click() {
    point_at "$1" "$2"
    xdotool mousedown "${3-1}" sleep 0.05 mouseup "${3-1}"
}

open_menu() {
    click 350 30 3
    expect "the menu opens" window menu
    sleep 0.3 # a menu ignores clicks in its first quarter second
}

# click_item PERMILLE [2]: clicks that far down the menu, or its submenu.
click_item() {
    locate menu "${2-1}"
    click $((X + WIDTH / 2)) $((Y + HEIGHT * $1 / 1000))
}

gui_size_item=280 information_item=820 save_preset_item=930

open_save_dialog() {
    open_menu
    click_item $save_preset_item
    expect "the save dialog opens" window "Save Preset\.\.\."
}

remove_user_files
trap 'kill ${host-} 2>/dev/null || true; remove_user_files' EXIT
