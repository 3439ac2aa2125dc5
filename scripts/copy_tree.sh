#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree into DEST as it stands in the work tree: what git tracks or would track
# (uncommitted changes included, build/ and ignored files not); a tree that is no git work tree of
# its own (an unpacked source, or a copy inside another work tree), whole but for build/.
#   scripts/copy_tree.sh DEST
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$1"
mkdir -p "$1"
if [ "$(git -C "$top" rev-parse --show-toplevel 2>/dev/null)" = "$top" ]; then
    git -C "$top" ls-files -z --cached --others --exclude-standard |
        tar -C "$top" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$1" -xf -
else
    tar -C "$top" --exclude=./build -cf - . | tar -C "$1" -xf -
fi
