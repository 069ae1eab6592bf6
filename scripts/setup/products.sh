# Part of setup.sh: the recipes for the folders in .deps/. Each fills $product.

# make_juce VERSION PATCH...
make_juce() {
    local version=$1 found patch_file
    shift
    unpack_package juce-modules-source-data "$version"

    # Copied, not moved: fresh dates make existing build folders compile it again.
    cp -R package/usr/share/juce/modules "$product/modules"
    cp package/usr/share/doc/juce-modules-source-data/copyright "$product"

    found=$(tr -d '\r' <"$product/modules/juce_core/system/juce_StandardHeader.h" |
        awk '/^#define JUCE_(MAJOR_VERSION|MINOR_VERSION|BUILDNUMBER) / { print $3 }' | paste -sd .)
    [[ $found == "$version" ]] || fail "JUCE's sources are at version $found, not $version."

    for patch_file; do
        echo "Applying $patch_file"
        patch --binary --batch --forward --fuzz=0 --no-backup-if-mismatch -p1 -d "$product/modules" <"$patch_file"
    done
}

# Source Sans 3 is the current name of Source Sans Pro.
make_fonts() {
    unpack_package fonts-adobe-sourcesans3
    cp package/usr/share/fonts/opentype/sourcesans3/SourceSans3-Regular.otf "$product/source_sans_pro.otf"
    cp package/usr/share/doc/fonts-adobe-sourcesans3/copyright "$product"
}

# Debian 12's MinGW knows too little of Direct2D, DirectWrite and UI Automation for JUCE.
make_mingw_headers() {
    unpack_package mingw-w64-common "$1"
    cp package/usr/share/mingw-w64/include/{d2d*,dcomp*,dwrite*,uiautomation*} "$product"
}

# Debian's JUCE comes without its bundled image libraries, and Debian has none for MinGW.
make_image_libraries() {
    local triplet=$1-w64-mingw32
    local options=(
        -G Ninja -DCMAKE_BUILD_TYPE=Release -DCMAKE_SYSTEM_NAME=Windows -DCMAKE_SYSTEM_PROCESSOR="$1"
        -DCMAKE_C_COMPILER="$triplet-gcc-posix" -DCMAKE_RC_COMPILER="$triplet-windres" -DCMAKE_C_FLAGS=
        -DCMAKE_FIND_ROOT_PATH="/usr/$triplet" -DCMAKE_INSTALL_PREFIX="$product"
    )
    mkdir "$product"/{include,lib}

    unpack_source libpng1.6
    cmake -S libpng1.6 -B png "${options[@]}" -DPNG_SHARED=0 -DPNG_TESTS=0 -DPNG_EXECUTABLES=0
    cmake --build png --target png_static
    cp libpng1.6/{png,pngconf}.h png/pnglibconf.h "$product/include"
    cp png/libpng16.a "$product/lib/libpng.a"

    unpack_source libjpeg-turbo
    cmake -S libjpeg-turbo -B jpeg "${options[@]}" -DWITH_SIMD=0 -DENABLE_SHARED=0 -DWITH_TURBOJPEG=0
    cmake --build jpeg --target jpeg-static
    cp libjpeg-turbo/{jerror,jmorecfg,jpegint,jpeglib}.h jpeg/jconfig.h "$product/include"
    cp jpeg/libjpeg.a "$product/lib"
}

# Runs 32-bit Wine where the kernel can't. Debian 12's qemu does not get Wine started.
make_qemu() {
    unpack_package qemu-user "$1"
    cp package/usr/bin/qemu-i386 "$product"
}
