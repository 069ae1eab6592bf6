#!/usr/bin/env bash
# Installs whatever is missing, on Debian 12, for building, for testing or for drawing the artwork.
#
# Debian 12's own packages are installed with apt (through sudo unless run as root). What it lacks is
# downloaded, signature-checked, and only unpacked into .deps/, one folder for each product.
set -euo pipefail
shopt -s nullglob

root=$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)
deps=$root/.deps
log=$deps/setup.log

juce_version=8.0.6
mingw_headers_version=12
qemu_version=10

build_packages=(
    g++ cmake ninja-build pkg-config patch dpkg-dev xz-utils
    g++-mingw-w64-x86-64-posix g++-mingw-w64-i686-posix libz-mingw-w64-dev
    libfreetype-dev libfontconfig-dev libpng-dev libjpeg-dev zlib1g-dev
    libx11-dev libxcomposite-dev libxcursor-dev libxext-dev libxinerama-dev libxrandr-dev libxrender-dev
)
test_packages=(
    googletest libbenchmark-dev clang-format
    wine wine64 wine32:i386 fonts-wine
    xvfb xauth xdotool x11-utils x11-apps imagemagick openbox ardour
)
artwork_packages=(python3-numpy python3-scipy python3-pil fonts-manrope)

source "$root/scripts/setup/steps.sh"
source "$root/scripts/setup/packages.sh"
source "$root/scripts/setup/products.sh"

set_up_build() {
    install_packages "${build_packages[@]}"
    provide juce "JUCE $juce_version" make_juce "$juce_version" "$root"/platform/patches/*.patch
    provide fonts "the typeface" make_fonts
    provide mingw-headers "newer MinGW headers" make_mingw_headers "$mingw_headers_version"
    provide windows-x64 "libpng and libjpeg for Windows x64" make_image_libraries x86_64
    provide windows-x86 "libpng and libjpeg for Windows x86" make_image_libraries i686
}

set_up_test() {
    set_up_build
    install_packages "${test_packages[@]}"
    provide qemu "qemu-i386" make_qemu "$qemu_version"
}

set_up_artwork() {
    install_packages "${artwork_packages[@]}"
}

case "$*" in
    build | test | artwork)
        begin_steps
        "set_up_$1"
        ;;
    *)
        echo "usage: $0 build|test|artwork" >&2
        exit 2
        ;;
esac
