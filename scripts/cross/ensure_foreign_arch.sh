#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Installs what a Raspberry Pi build needs beside the native set: Debian's multiarch with the given
# architecture, its cross compiler, Qt's and X11's libraries for it, and qemu to run its tests.
# A library installed for two architectures carries one version in both, so installing the foreign
# ones can change native packages: apt's plan is read first, and refused if it would remove or
# downgrade any package already installed. Quick when all is there.
#   scripts/cross/ensure_foreign_arch.sh arm64|armhf
set -eu

arch=$1
case $arch in
arm64 | armhf) ;;
*)
    echo "error: no Raspberry Pi architecture '$arch' (arm64 or armhf)" >&2
    exit 1
    ;;
esac

# Native: the cross compiler, qemu, and GoogleTest's sources, which build for any target.
native_packages="crossbuild-essential-$arch qemu-user-static googletest"
foreign_packages="qt6-base-dev libx11-dev libxcb1-dev"

missing=""
for p in $native_packages; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed' || missing="$missing $p"
done
for p in $foreign_packages; do
    dpkg-query -W -f='${Status}' "$p:$arch" 2>/dev/null | grep -q 'install ok installed' ||
        missing="$missing $p:$arch"
done
[ -z "$missing" ] && exit 0

if [ "$(id -u)" -eq 0 ]; then
    run=""
elif command -v sudo >/dev/null 2>&1 && { sudo -n true 2>/dev/null || [ -t 0 ]; }; then
    run="sudo"
else
    echo "error: missing packages:$missing" >&2
    echo "Install them as root (dpkg --add-architecture $arch; apt-get update;" \
        "apt-get install --no-install-recommends$missing), or run this as a user with sudo." >&2
    exit 1
fi
apt_get() {
    $run env DEBIAN_FRONTEND=noninteractive apt-get -o DPkg::Lock::Timeout=900 "$@"
}

added=""
if ! dpkg --print-foreign-architectures | grep -qx "$arch"; then
    echo "Adding the architecture $arch to dpkg"
    $run dpkg --add-architecture "$arch"
    added=yes
fi
apt_get update -q

# apt's plan: "Remv name [version]" for a removal, "Inst name [installed] (new ...)" for a change
# of an installed package's version. A library for two architectures carries one version in both,
# so an installed one older than apt's candidate is brought up to it with its foreign twin; that
# is said. A removal or a downgrade would break what is built here already, and is refused.
# Recommends stay out: qemu's would bring in an init system.
# shellcheck disable=SC2086
plan=$(apt_get install -s --no-install-recommends $missing)
refused=$(printf '%s\n' "$plan" | grep '^Remv ' || true)
upgraded=""
changes=$(printf '%s\n' "$plan" | sed -n 's/^Inst \([^ ]*\) \[\([^]]*\)\] (\([^ ]*\) .*/\1 \2 \3/p')
while read -r name old new; do
    [ -n "$name" ] || continue
    if dpkg --compare-versions "$new" gt "$old"; then
        upgraded="$upgraded
  $name $old -> $new"
    else
        refused="$refused
Inst $name [$old] ($new)"
    fi
done <<EOF_CHANGES
$changes
EOF_CHANGES
if [ -n "$refused" ]; then
    echo "error: installing$missing would remove or downgrade installed packages:" >&2
    printf '%s\n' "$refused" | sed '/^$/d' >&2
    echo "Nothing was installed." >&2
    if [ -n "$added" ]; then
        $run dpkg --remove-architecture "$arch"
    fi
    exit 1
fi
if [ -n "$upgraded" ]; then
    echo "These installed packages go to the newer version their $arch twin has:$upgraded"
fi

listing=$(mktemp -d)
trap 'rm -rf "$listing"' EXIT
installed() { dpkg-query -W -f='${db:Status-Abbrev} ${Package}:${Architecture}\n' | sed -n 's/^ii  *//p' | LC_ALL=C sort; }
installed >"$listing/before"
echo "Installing missing packages:$missing"
# shellcheck disable=SC2086
apt_get install -y -q --no-install-recommends $missing
installed >"$listing/after"
# What apt planned is what it did; a package gone would break the native build, and is said.
gone=$(LC_ALL=C comm -23 "$listing/before" "$listing/after")
if [ -n "$gone" ]; then
    echo "error: these packages were removed while installing$missing:" >&2
    printf '%s\n' "$gone" >&2
    exit 1
fi
