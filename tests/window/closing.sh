#!/usr/bin/env bash
# The editor opens, draws and closes, and the host lives through closing and unloading with a menu or dialog open.
source "$(dirname "$0")/driver.sh"

start_host
for leave_open in true open_menu open_save_dialog; do
    $leave_open
    tell_host close
    for title in "Test host" menu "Save Preset\.\.\."; do
        expect "no window '$title' is left" no_window "$title"
    done
    tell_host open
    expect "it draws the panel again" shows_panel 100
done
quit_host

for leave_open in open_menu open_save_dialog; do
    start_host
    $leave_open
    quit_host
done

[[ ! -e $settings_folder && -z $(ls "$user_folder/Documents") ]] || fail "a file was written"
