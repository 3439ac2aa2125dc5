#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fixes to Qt 6.4's WebAssembly platform, made on Debian's source before Qt for wasm is built
# (scripts/cross/build_qt.sh keys its cache by this file too). Each is checked, so that a source
# where it no longer applies stops the build instead of building without it.
#   scripts/cross/qt_wasm_fixes.sh QT_SOURCE_DIR
set -eu
src=$1

# A maximised window's title bar draws no restore button, though the button is there to be
# clicked: the drawing tests the window's flags, not its state, for "maximised" and "minimised".
compositor="$src/src/plugins/platforms/wasm/qwasmcompositor.cpp"
sed -i -e 's/(tb\.flags & Qt::WindowMinimized)/(tb.state \& Qt::WindowMinimized)/' \
    -e 's/(tb\.flags & Qt::WindowMaximized)/(tb.state \& Qt::WindowMaximized)/' "$compositor"
if grep -q 'tb\.flags & Qt::WindowM[ai][xn]imized' "$compositor" ||
    [ "$(grep -c 'tb\.state & Qt::WindowM[ai][xn]imized)' "$compositor")" -lt 2 ]; then
    echo "error: the title bar's restore button could not be fixed in $compositor" >&2
    exit 1
fi
