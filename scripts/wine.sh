#!/usr/bin/env bash
# Runs a Windows program under Wine, in a private prefix under .deps/, on the caller's DISPLAY.
#
#   wine.sh x64|x86 PROGRAM.exe [ARGUMENT...]    passes on the program's output and exit status
#   wine.sh x64|x86 --prefix                     prints the prefix's path
#
# Calls may overlap. Those for one architecture and different displays take turns.
set -euo pipefail

deps=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/.deps
system_wine=/usr/lib/wine
wineserver=$system_wine/wineserver

fail() {
    echo "wine.sh: $*" >&2
    exit 125
}

require() {
    [[ -x $1 ]] || fail "$1 is missing. Run scripts/setup.sh test first."
}

kernel_runs_32_bit_code() {
    /lib/ld-linux.so.2 --version &>/dev/null
}

# Wine starts every process through the wine-preloader beside its loader, and finds its libraries relative
# to that loader. So a copy of the loader, in a look-alike of /usr, puts every process under qemu.
create_emulated_loader() {
    local usr=$folder/emulated.partial/usr
    rm -rf "$folder/emulated.partial"
    mkdir -p "$usr/lib/wine" "$usr/share"
    cp "$system_wine"/{wine,wineserver} "$usr/lib/wine"
    ln -s /usr/lib/i386-linux-gnu "$usr/lib"
    ln -s /usr/share/wine "$usr/share"
    printf '#!/bin/sh\nexec "$WINE_QEMU" "$@"\n' >"$usr/lib/wine/wine-preloader"
    printf '#!/bin/sh\nexec "$WINE_QEMU" "${0%%/*}/wine" "$@"\n' >"$usr/lib/wine/start"
    chmod +x "$usr/lib/wine"/{wine-preloader,start}
    mv "$folder/emulated.partial" "$folder/emulated"
}

choose_loader() {
    if [[ $architecture == x64 ]]; then
        require "$system_wine/wine64"
        export WINEARCH=win64 WINELOADER=$system_wine/wine64
        return
    fi
    require "$system_wine/wine"
    export WINEARCH=win32 WINELOADER=$system_wine/wine
    if ! kernel_runs_32_bit_code; then
        export WINE_QEMU=$deps/qemu/qemu-i386 WINELOADER=$folder/emulated/usr/lib/wine/start
        require "$WINE_QEMU"
        cmp -s "$system_wine/wine" "$folder/emulated/usr/lib/wine/wine" || rm -rf "$folder/emulated"
        [[ -d $folder/emulated ]] || create_emulated_loader
    fi
}

stop_wine() {
    "$wineserver" --kill || true # fails when none is running
    "$wineserver" --wait
}

create_prefix() {
    echo "wine.sh: creating the $architecture prefix" >&2
    if [[ -d $WINEPREFIX ]]; then
        stop_wine
        rm -rf "$WINEPREFIX"
    fi
    (
        export DISPLAY=
        "$WINELOADER" wineboot --init && "$WINELOADER" winecfg -v win10
    ) </dev/null &>"$folder/creation.log" 8>&- 9>&- ||
        fail "could not create the $architecture prefix; see $folder/creation.log"
    "$wineserver" --wait

    # Wine links Documents and the like to the real home folder.
    find "$WINEPREFIX/drive_c/users" -type l -exec rm {} \; -exec mkdir {} \;
    touch "$WINEPREFIX/.complete"
}

# Differs between two X servers even when the second takes over the first one's number.
display_identity() {
    local number=${DISPLAY-}
    number=${number##*:}
    echo "${DISPLAY-} ${XAUTHORITY-} $(stat --format '%i %y' "/tmp/.X11-unix/X${number%%.*}" 2>/dev/null)"
}

# Wine's background processes outlive a program by some seconds and stay bound to its display.
# Every run shares the lock on descriptor 9, so holding it alone means that they are idle.
claim_display() {
    local identity
    identity=$(display_identity)
    if [[ ! -f $folder/display || $(<"$folder/display") != "$identity" ]]; then
        flock --exclusive 9
        stop_wine
        echo "$identity" >"$folder/display"
    fi
    flock --shared 9
}

# Those background processes also inherit standard error. Relaying it through a file keeps them from
# holding the caller's pipe open.
run() {
    local errors program
    errors=$(mktemp)
    exec 6>>"$errors" 7<"$errors"
    rm "$errors"
    setpriv --pdeathsig KILL "$WINELOADER" "$@" <&0 2>&6 6>&- 7<&- 9>&- &
    program=$!
    tail --pid=$program --follow --sleep-interval=0.02 --lines=+1 <&7 >&2 9>&-
    wait $program
}

[[ $# -ge 2 && $1 =~ ^(x64|x86)$ ]] || fail "usage: wine.sh x64|x86 PROGRAM.exe [ARGUMENT...] | --prefix"
architecture=$1
shift

folder=$deps/wine-$architecture
export WINEPREFIX=$folder/prefix
export WINEDEBUG=${WINEDEBUG--all}
# No offers to install .NET or a browser, no entries in the desktop's menus, no crash dialog.
export WINEDLLOVERRIDES="mscoree,mshtml,winemenubuilder.exe,winedbg.exe=${WINEDLLOVERRIDES:+;$WINEDLLOVERRIDES}"

mkdir -p "$folder"
exec 8>"$folder/start.lock" 9>"$folder/run.lock"
flock 8
choose_loader
[[ -f $WINEPREFIX/.complete ]] || create_prefix

if [[ $1 == --prefix ]]; then
    echo "$WINEPREFIX"
else
    claim_display
    exec 8>&-
    run "$@"
fi
