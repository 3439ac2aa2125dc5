#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Prints, one NAME=value a line for env(1), what Debian's emscripten needs around it to build Qt
# and the program:
# - EMSDK: Qt's CMake finds emcc through an emsdk folder, whose .emscripten names the folder that
#   holds emcc relative to it. Debian has none, so a small one in the cache points at /usr/bin's.
# - NODE_PATH: the link runs JavaScript that needs Debian's acorn.
set -eu

cache=${ELLITTICO_CACHE:-${XDG_CACHE_HOME:-$HOME/.cache}/ellittico}
emsdk="$cache/emsdk"
if [ ! -x "$emsdk/bin/emcc" ]; then
    mkdir -p "$emsdk/bin"
    ln -sf "$(command -v emcc)" "$emsdk/bin/emcc"
    echo "EMSCRIPTEN_ROOT = '/bin'" >"$emsdk/.emscripten"
fi
echo "EMSDK=$emsdk"
echo "NODE_PATH=/usr/share/nodejs"
