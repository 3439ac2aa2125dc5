#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs the Debian packages the build, the tests and the tools need; quick when all are there.
#   scripts/ensure_packages.sh [windows|web]   (what the Windows build and its tests under wine, or
#                                              the WebAssembly build and its tests, need beside
#                                              the rest)
#   scripts/ensure_packages.sh arm64|armhf     (a Raspberry Pi build: this architecture's Qt, its
#                                              cross compiler and qemu, beside the native set)
#   scripts/ensure_packages.sh reproducible    (diffoscope and what it reads the products with,
#                                              beside the native set)
set -eu

# A Raspberry Pi build needs the native set first (its own run, which takes the lock below).
case "${1:-}" in
arm64 | armhf | reproducible) "$0" ;;
esac

# Targets made side by side (make -j) install one at a time: apt takes its lists' lock only once.
lock() {
    exec 9>"${TMPDIR:-/tmp}/ellittico-apt.lock"
    flock 9
}

# Then that architecture's, holding the lock.
case "${1:-}" in
arm64 | armhf)
    lock
    exec "$(dirname "$0")/cross/ensure_foreign_arch.sh" "$1"
    ;;
esac

packages="cmake ninja-build g++ clang-format qt6-base-dev libgtest-dev libbenchmark-dev xvfb xauth fonts-dejavu-core desktop-file-utils appstream dpkg-dev binutils file fonts-dejavu-extra fonts-liberation2 lintian devscripts debhelper autopkgtest locales groff-base clang libclang-rt-14-dev libx11-dev x11-utils openbox libxdamage-dev libxfixes-dev libxcb1-dev qt6-translations-l10n"
if [ "${1:-}" = windows ]; then
    # The cross compiler and Qt's source (dpkg-dev unpacks it); wine with its own fonts, a display
    # server, a window manager and the tools that drive and read the program; locales for the
    # Italian one wine is given; NSIS for the installer, icoutils and zip for checking the products.
    packages="$packages g++-mingw-w64-x86-64-posix wine wine64 fonts-wine xdotool xclip imagemagick
        locales libc-bin nsis icoutils zip unzip binutils-mingw-w64-x86-64 perl"
fi

# The WebAssembly build and its tests ask for more: scripts/ensure_packages.sh web.
if [ "${1:-}" = web ]; then
    packages="$packages emscripten binaryen nodejs node-acorn googletest chromium gzip brotli fonttools"
fi

# diffoscope recommends a tool for every format it knows, some hundreds of packages: these products
# need those it depends on, unzip and the binutils that read every architecture.
recommends=""
if [ "${1:-}" = reproducible ]; then
    packages="diffoscope-minimal unzip xz-utils binutils-multiarch"
    recommends="--no-install-recommends"
fi

missing_packages() {
    missing=""
    # Where node comes with its own npm, Debian's npm package would clash with it.
    if [ "${1:-}" = web ] && ! command -v npm >/dev/null 2>&1; then
        missing=" npm"
    fi
    # The native architecture's package: beside a Raspberry Pi build's, a name answers once per
    # architecture.
    native=$(dpkg --print-architecture)
    for p in $packages; do
        dpkg-query -W -f='${Status} ${Architecture}\n' "$p" 2>/dev/null |
            grep -Eqx "install ok installed ($native|all)" || missing="$missing $p"
    done
}
# A check finds all there without the lock, so that it never waits on another set's install;
# what is missing is asked again once the lock is held, as an install before may have brought it.
missing_packages "${1:-}"
[ -z "$missing" ] && exit 0
lock
missing_packages "${1:-}"
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    run="sudo" # asks for the password at a terminal
else
    echo "error: missing packages:$missing" >&2
    echo "Install them as root (apt-get install$missing), or run this as a user with sudo." >&2
    exit 1
fi
echo "Installing missing packages:$missing"
# Another apt at work (an unattended upgrade, a second build) is waited for, not failed on.
$run env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 update -q
# shellcheck disable=SC2086
$run env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 install -y -q $recommends $missing
