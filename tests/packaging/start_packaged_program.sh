#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Starts the program that the .deb in a build directory installs, unpacked from it, on a display
# server of its own: its main window must come up, and the program must still be running then.
# A package for another architecture runs under qemu-user, as on the machine it is made for.
#   start_packaged_program.sh build/release-<arch>
set -eu
if [ -z "${ELLITTICO_ON_OWN_DISPLAY:-}" ]; then
    ELLITTICO_ON_OWN_DISPLAY=1 exec "$(dirname "$0")/../shared/on_own_display.sh" "$0" "$@"
fi

fail() {
    echo "start_packaged_program: $*" >&2
    exit 1
}
set -- "$1"/ellittico_*.deb
if [ $# -ne 1 ] || [ ! -f "$1" ]; then
    fail "expected one .deb, found: $*"
fi
deb=$1
arch=$(dpkg-deb --field "$deb" Architecture)
case $arch in
"$(dpkg --print-architecture)") emulator="" ;;
arm64) emulator=qemu-aarch64-static ;;
armhf) emulator=qemu-arm-static ;;
*) fail "no way here to run a program for $arch" ;;
esac

root=$(mktemp -d)
program=""
trap '[ -z "$program" ] || kill "$program" 2>/dev/null || true; rm -rf "$root"' EXIT
dpkg-deb -x "$deb" "$root/package"
mkdir -m 700 "$root/run"
XDG_RUNTIME_DIR="$root/run" $emulator "$root/package/usr/bin/ellittico" &
program=$!

# Under qemu on a busy machine the start takes seconds.
title='"Calcolo filtri a funzione ellittica"'
tries=0
until xwininfo -root -tree 2>/dev/null | grep -qF "$title"; do
    if ! kill -0 "$program" 2>/dev/null; then
        status=0
        wait "$program" || status=$?
        fail "the $arch program ended with status $status before its window came up"
    fi
    tries=$((tries + 1))
    [ "$tries" -le 1200 ] || fail "no window $title after a minute"
    sleep 0.05
done
kill -0 "$program" 2>/dev/null || fail "the $arch program ended after showing its window"
echo "start_packaged_program: the $arch program of $(basename "$deb") shows its window $title"
