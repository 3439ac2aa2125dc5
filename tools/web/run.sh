#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command with what the WebAssembly build needs around it: the prefix of Qt for
# WebAssembly in ELLITTICO_QT_WASM (built into the cache the first time, by
# tools/cross/build_qt.sh) and emscripten's settings (tools/cross/wasm_env.sh).
#   tools/web/run.sh COMMAND [ARGUMENT...]
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
ELLITTICO_QT_WASM=$("$top/tools/cross/build_qt.sh" wasm)
export ELLITTICO_QT_WASM
for setting in $("$top/tools/cross/wasm_env.sh"); do export "${setting?}"; done
exec "$@"
