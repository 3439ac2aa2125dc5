#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Fails, naming each file, where a C++ source of the tree differs from what .clang-format says.
set -eu
cd "$(dirname "$0")/.."

if git rev-parse --is-inside-work-tree >/dev/null 2>&1; then
    files=$(git ls-files '*.cpp' '*.h')
else
    files=$(find app bench calc fuzz tests tools ui -name '*.cpp' -o -name '*.h' 2>/dev/null)
fi

failed=0
for f in $files; do
    [ -f "$f" ] || continue
    if ! clang-format --dry-run --Werror "$f" >/dev/null 2>&1; then
        echo "not formatted: $f (make format)" >&2
        failed=1
    fi
done
[ "$failed" -eq 0 ] && echo "formatting: every C++ file as .clang-format says"
exit "$failed"
