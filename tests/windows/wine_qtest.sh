#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Qt Test program under wine (tests/windows/wine_run.sh) and prints its log. Qt Test on
# Windows writes to the console rather than to a redirected standard output, so the log goes
# through a file.
#   tests/windows/wine_qtest.sh test.exe [Qt Test arguments]
set -u

here=$(cd "$(dirname "$0")" && pwd)
log=$(mktemp --suffix=.txt)
trap 'rm -f "$log"' EXIT
"$here/wine_run.sh" "$@" -o "Z:$(printf '%s' "$log" | tr / '\\'),txt"
status=$?
tr -d '\r' <"$log"
exit $status
