#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs debian/tests against the package that make package built in BUILD_DIR, installed on this
# machine (autopkgtest's null runner, which installs it and the tests' dependencies: as root, or
# through sudo).
#   run_autopkgtest.sh build/release
set -eu
top=$(cd "$(dirname "$0")/../.." && pwd)
dir=$(cd "$1" && pwd)
set -- "$dir"/ellittico_*.deb
[ $# -eq 1 ] && [ -f "$1" ] || { echo "run_autopkgtest: expected one .deb in $dir: $*" >&2; exit 1; }
rm -rf "$dir/autopkgtest"
# The tests need the source's debian/ alone: autopkgtest copies the tree it is given, which here
# holds every build tree besides.
source=$(mktemp -d)
trap 'rm -rf "$source"' EXIT
cp -r "$top/debian" "$source/"
run=""
[ "$(id -u)" -eq 0 ] || run=sudo
$run autopkgtest --output-dir "$dir/autopkgtest" "$1" "$source" -- null
