#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Copies the source tree into DEST as it stands in the work tree: what git tracks or would track
# (uncommitted changes included, build/ and ignored files not); a tree without git, whole.
#   scripts/copy_tree.sh DEST
set -eu
top=$(cd "$(dirname "$0")/.." && pwd)
rm -rf "$1"
mkdir -p "$1"
if git -C "$top" rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    git -C "$top" ls-files -z --cached --others --exclude-standard |
        tar -C "$top" --null -T - --ignore-failed-read -cf - 2>/dev/null | tar -C "$1" -xf -
else
    tar -C "$top" --exclude=./build -cf - . | tar -C "$1" -xf -
fi
