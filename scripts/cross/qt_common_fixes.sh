#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fixes to Qt's source made for both cross Qts, before either is built (scripts/cross/build_qt.sh
# keys both caches by this file). Each is checked, so that a source where it no longer applies
# stops the build instead of building without it.
#   scripts/cross/qt_common_fixes.sh QT_SOURCE_DIR
set -eu
src=$1

# HarfBuzz's subsetter makes fonts smaller for embedding, which Qt never asks it to do: its files
# are a quarter of HarfBuzz's build, and no other file calls into them.
harfbuzz="$src/src/3rdparty/harfbuzz-ng"
sed -i -e '/^ *src\/hb-subset[a-z0-9-]*\.cc\( src\/hb-subset[a-z0-9-]*\.h\)\?$/d' "$harfbuzz/CMakeLists.txt"
if grep -q 'hb-subset' "$harfbuzz/CMakeLists.txt" || ! grep -q 'src/hb-shape\.cc' "$harfbuzz/CMakeLists.txt" ||
    grep -rq 'hb_subset' --include='*.cc' --include='*.cpp' --exclude='hb-subset*' "$harfbuzz/src" "$src/src"; then
    echo "error: HarfBuzz's subsetter could not be left out in $harfbuzz" >&2
    exit 1
fi
