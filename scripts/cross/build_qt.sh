#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds a static qtbase for another platform from Debian's own qt6-base source, once, into a cache
# outside the build tree, and prints where it is installed. The cache is keyed by Qt's version, the
# configure options and the compiler, so a changed line or compiler builds anew and an unchanged
# one takes no time.
#   scripts/cross/build_qt.sh windows|wasm
set -eu

target=$1
here=$(cd "$(dirname "$0")" && pwd)
top=$(cd "$here/../.." && pwd)
options_file="$here/qt_$target.options"
[ -f "$options_file" ] || { echo "error: no Qt options for '$target'" >&2; exit 1; }
# What both targets share, then the target's own.
options=$(cat "$here/qt_common.options" "$options_file" | grep -v '^#')

cache=${ELLITTICO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ellittico}
jobs=${JOBS:-$(nproc)}

# The version the Linux build uses, so that both builds run the same Qt. The native package alone:
# beside a cross build's (qt6-base-dev:arm64) a bare name answers once per architecture.
version=$(dpkg-query -W -f='${source:Version}' "qt6-base-dev:$(dpkg --print-architecture)")

case $target in
windows)
    toolchain="$top/cmake/toolchains/mingw_w64_x86_64.cmake"
    compiler_id=$(x86_64-w64-mingw32-g++-posix --version | head -n 1)
    platform_args="-xplatform win32-g++"
    ;;
wasm)
    toolchain=/usr/share/emscripten/cmake/Modules/Platform/Emscripten.cmake
    for setting in $("$here/wasm_env.sh"); do export "${setting?}"; done
    compiler_id=$(emcc --version 2>/dev/null | head -n 1)
    platform_args="-platform wasm-emscripten"
    ;;
*)
    echo "error: unknown target '$target'" >&2
    exit 1
    ;;
esac

# The fixes to Qt's source, both targets' and the target's own where it has any, key its cache
# too.
own_fixes="$here/qt_${target}_fixes.sh"
[ -f "$own_fixes" ] || own_fixes=
key=$({
    printf '%s\n' "$version" "$compiler_id" "$platform_args" "$options" "$(cat "$toolchain")"
    cat "$here/qt_common_fixes.sh"
    if [ -n "$own_fixes" ]; then cat "$own_fixes"; fi
} | sha256sum | cut -c1-16)
prefix="$cache/qt-$target-$key"
src="$cache/src/qt6-base-$version"

# Debian's source, with Debian's patches applied, unpacked once per version.
# The Windows and the WebAssembly Qt share it: whichever comes second waits for the first.
ensure_source() {
    [ -f "$src/.complete" ] && return 0
    mkdir -p "$cache/src"
    exec 8>"$cache/src/.lock"
    flock 8
    [ -f "$src/.complete" ] && { exec 8>&-; return 0; }
    "$here/ensure_deb_src.sh" >&2
    mkdir -p "$cache/src/download"
    (cd "$cache/src/download" && apt-get source --download-only "qt6-base=$version" >&2)
    rm -rf "$src"
    dpkg-source --no-check -x "$cache/src/download/qt6-base_$(echo "$version" | sed 's/^[0-9]*://').dsc" "$src" >&2
    touch "$src/.complete"
    exec 8>&-
}

# What a program linked with this Qt ships beside it: Qt's licences, Debian's account of the
# source's copyrights, and the licences of the code Qt builds in, from the source it was built from.
install_licences() {
    # The last file each target's set gained: a prefix made before it is completed.
    last="$prefix/licences/GPL-3.0-only.txt"
    [ "$target" = wasm ] && last="$prefix/licences/dejavu-LICENSE.txt"
    [ -f "$prefix/licences/.complete" ] && [ -f "$last" ] && return 0
    ensure_source
    rm -rf "$prefix/licences"
    mkdir -p "$prefix/licences"
    for licence in LGPL-3.0-only GPL-2.0-only GPL-3.0-only Qt-GPL-exception-1.0; do
        cp "$src/LICENSES/$licence.txt" "$prefix/licences/$licence.txt"
    done
    cp "$src/debian/copyright" "$prefix/licences/qt6-base.copyright"
    third="$src/src/3rdparty"
    cp "$third/freetype/LICENSE.txt" "$prefix/licences/freetype-LICENSE.txt"
    cp "$third/freetype/docs/FTL.TXT" "$prefix/licences/freetype-FTL.txt"
    cp "$third/harfbuzz-ng/COPYING" "$prefix/licences/harfbuzz-COPYING.txt"
    cp "$third/libpng/LICENSE" "$prefix/licences/libpng-LICENSE.txt"
    cp "$third/zlib/LICENSE" "$prefix/licences/zlib-LICENSE.txt"
    cp "$third/pcre2/LICENCE" "$prefix/licences/pcre2-LICENCE.txt"
    cp "$third/md4c/LICENSE.md" "$prefix/licences/md4c-LICENSE.txt"
    cp "$third/double-conversion/LICENSE" "$prefix/licences/double-conversion-LICENSE.txt"
    # The WebAssembly platform carries a face of its own.
    if [ "$target" = wasm ]; then
        cp "$third/wasm/DEJAVU-LICENSE" "$prefix/licences/dejavu-LICENSE.txt"
    fi
    echo "$version" >"$prefix/licences/qt6-base.version"
    touch "$prefix/licences/.complete"
}

# Two builds started at once (make windows beside make test-windows) share one Qt: the second
# waits for the first instead of removing its work.
mkdir -p "$cache"
exec 9>"$cache/.lock-$target-$key"
flock 9

if [ -f "$prefix/.complete" ]; then
    install_licences
    echo "$prefix"
    exit 0
fi

ensure_source
work="$cache/work/qt-$target-$key"
rm -rf "$work" "$prefix"
mkdir -p "$work/build"
# The fixes edit a copy of the source made for this build: the shared one stays as Debian made
# it, for the other target and for the next change to the fixes.
cp -a "$src" "$work/source"
"$here/qt_common_fixes.sh" "$work/source" >&2
if [ -n "$own_fixes" ]; then
    "$own_fixes" "$work/source" >&2
fi
echo "Building Qt $version for $target into $prefix (once; $jobs jobs)" >&2
# shellcheck disable=SC2046,SC2086
(cd "$work/build" && "$work/source/configure" -prefix "$prefix" $platform_args -qt-host-path /usr \
    $options \
    -- -DCMAKE_TOOLCHAIN_FILE="$toolchain" -DQT_HOST_PATH_CMAKE_DIR=/usr/lib/x86_64-linux-gnu/cmake \
    >"$work/configure.log" 2>&1) || { tail -n 40 "$work/configure.log" >&2; exit 1; }
(cd "$work/build" && cmake --build . --parallel "$jobs" >"$work/build.log" 2>&1) ||
    { grep -B2 -A8 -m 5 'error' "$work/build.log" >&2; exit 1; }
(cd "$work/build" && cmake --install . >"$work/install.log" 2>&1) || { tail -n 40 "$work/install.log" >&2; exit 1; }
printf '%s\n' "$options" >"$prefix/configure.options"
touch "$prefix/.complete"
rm -rf "$work"
install_licences
echo "$prefix"
