#!/usr/bin/env bash
# A user's way through the Windows editor, from the first knob to an exported preset.
source "$(dirname "$0")/driver.sh"

save_preset_as() {
    open_save_dialog
    xdotool windowactivate --sync "$(window "Save Preset\.\.\.")" sleep 0.5 type --delay 50 "$1"
    xdotool key Return
}

start_host

point_at 244 170
xdotool mousedown 1 sleep 0.1 mousemove 244 127 sleep 0.1 mousemove 244 84 sleep 0.1 mouseup 1
expect "86 pixels of drag take Gain to 0.65 in one gesture" host_said "begin 2 (set 2 [0-9.]+ )*set 2 0.65 end 2"

click 90 200
expect "the switch selects Limit" host_said "begin 4 set 4 1 end 4"

open_menu
click_item $gui_size_item
expect "the submenu of six sizes opens" eval 'locate menu 2 && ((HEIGHT > 120))'
sleep 0.3
click_item 750 2
expect "the window follows to 150 %" shows_panel 150
expect "the choice is saved" grep '"gui_size": "xl"' "$settings_folder/settings.json"

tell_host close
tell_host open
expect "the size is there after reopening" shows_panel 150

open_menu
click_item $information_item
expect "the information box shows" window Ostrel
locate Ostrel
click $((X + WIDTH - 40)) $((Y + HEIGHT - 18))
expect "its button closes it" no_window Ostrel

save_preset_as vocal
printf '%s\r\n' "Preset for Ostrel" "" "Gain: 0.65" "PeakRedc: 0" "VULevel: 1" "Power: 1 On" "Mode: 1 Limit" \
    "Power: 1 On" >"$HOME/expected"
expect "the preset is exported" cmp "$HOME/expected" "$user_folder/Documents/vocal.h"

open_menu
click_item $information_item
expect "the box is up as the library unloads" window Ostrel
quit_host

# The scale factor went with the library, so only the file can bring it back.
start_host 150

save_preset_as vocal
expect "it asks before replacing the file" eval '(($(window "Save Preset\.\.\." | wc -l) == 2))'
quit_host
cmp "$HOME/expected" "$user_folder/Documents/vocal.h" || fail "the file was replaced without consent"
