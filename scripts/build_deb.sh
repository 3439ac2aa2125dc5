#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Debian package as a distribution does, dpkg-buildpackage -b on debian/, from a copy of
# the tree in OUT_DIR (dpkg-buildpackage writes beside the source, and the tree itself stays
# clean); the packages, .buildinfo and .changes land in OUT_DIR. An architecture other than the
# machine's is cross-built (--host-arch) on the set-up of scripts/ensure_packages.sh <arch>.
#   scripts/build_deb.sh OUT_DIR [arm64|armhf]
set -eu
out=$1
arch=${2:-}
top=$(cd "$(dirname "$0")/.." && pwd)
mkdir -p "$out"
out=$(cd "$out" && pwd)
source="$out/ellittico"

rm -f "$out"/ellittico_* "$out"/ellittico-dbgsym_*
"$top/scripts/copy_tree.sh" "$source"

options="-b -us -uc"
if [ -n "$arch" ] && [ "$arch" != "$(dpkg --print-architecture)" ]; then
    # The tests run in the build only where the program runs natively.
    options="$options --host-arch $arch --build-profiles=cross,nocheck"
    export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }nocheck"
fi
case " ${DEB_BUILD_OPTIONS:-} " in
*" parallel="*) ;;
*) export DEB_BUILD_OPTIONS="${DEB_BUILD_OPTIONS:+$DEB_BUILD_OPTIONS }parallel=${JOBS:-$(nproc)}" ;;
esac
# shellcheck disable=SC2086
(cd "$source" && dpkg-buildpackage $options)

# What the package checks read of the build (tests/packaging/check_release_package.cmake).
cp "$source"/obj-*/package_facts.cmake "$out/"
rm -rf "$source"
