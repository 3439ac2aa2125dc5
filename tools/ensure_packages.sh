#!/bin/sh
# Installs the Debian packages the build, the tests and the tools need; quick when all are there.
#   tools/ensure_packages.sh [web]
set -eu

packages="cmake ninja-build g++ clang-format qt6-base-dev libgtest-dev libbenchmark-dev xvfb xauth fonts-dejavu-core desktop-file-utils appstream dpkg-dev file fonts-dejavu-extra fonts-liberation2 lintian groff-base clang libclang-rt-14-dev libx11-dev x11-utils openbox libxdamage-dev libxfixes-dev libxcb1-dev"

# The WebAssembly build and its tests ask for more: tools/ensure_packages.sh web.
if [ "${1:-}" = web ]; then
    packages="$packages emscripten binaryen nodejs node-acorn googletest chromium gzip"
fi

missing=""
# Where node comes with its own npm, Debian's npm package would clash with it.
if [ "${1:-}" = web ] && ! command -v npm >/dev/null 2>&1; then
    missing=" npm"
fi
for p in $packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    run="sudo" # asks for the password at a terminal
else
    echo "error: missing packages:$missing" >&2
    echo "Install them as root (apt-get install$missing), or run this as a user with sudo." >&2
    exit 1
fi
echo "Installing missing packages:$missing"
$run env DEBIAN_FRONTEND=noninteractive apt-get update -q
# shellcheck disable=SC2086
$run env DEBIAN_FRONTEND=noninteractive apt-get install -y -q $missing
