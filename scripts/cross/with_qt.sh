#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with a cross-built Qt around it, the one way the Windows and the WebAssembly
# builds bring theirs in: the prefix in ELLITTICO_QT_WINDOWS or ELLITTICO_QT_WASM, where their
# presets look for it (built into the cache the first time, by scripts/cross/build_qt.sh), and for
# WebAssembly emscripten's settings too (scripts/cross/wasm_env.sh).
#   scripts/cross/with_qt.sh windows|wasm -- COMMAND [ARGUMENT...]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
usage() {
    echo "usage: $0 windows|wasm -- COMMAND [ARGUMENT...]" >&2
    exit 2
}
[ $# -ge 3 ] && [ "$2" = "--" ] || usage
platform=$1
shift 2
case $platform in
windows)
    ELLITTICO_QT_WINDOWS=$("$top/scripts/cross/build_qt.sh" windows)
    export ELLITTICO_QT_WINDOWS
    prefix=$ELLITTICO_QT_WINDOWS tree=$top/build/windows
    ;;
wasm)
    ELLITTICO_QT_WASM=$("$top/scripts/cross/build_qt.sh" wasm)
    export ELLITTICO_QT_WASM
    for setting in $("$top/scripts/cross/wasm_env.sh"); do export "${setting?}"; done
    prefix=$ELLITTICO_QT_WASM tree=$top/build/web
    ;;
*)
    usage
    ;;
esac
# A tree configured on an earlier Qt (its options have changed since) would keep finding that
# Qt's packages in its cache and link the old Qt: it is configured afresh on this one.
cache=$tree/CMakeCache.txt
if [ -f "$cache" ] && ! grep -q "^Qt6_DIR:PATH=$prefix/" "$cache"; then
    echo "$tree was configured on another Qt: configuring it afresh on $prefix" >&2
    rm -rf "$cache" "$tree/CMakeFiles"
fi
exec "$@"
