#!/bin/bash
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a fresh clone of HEAD inside a bare Debian 12 (debootstrap's minbase, plus git
# and make to clone and to type the README's commands), as a newcomer's machine would: whatever the
# project's own files do not install is missing there, however well this machine was prepared.
#   .ci/bare_debian.sh [COMMAND]        (default: make test)
# The bare system is made once from this machine's own apt configuration and kept as a tarball
# (ELLITTICO_BARE_BASE, default ~/.cache/ellittico/bare-debian-12.tar; ELLITTICO_BARE_FRESH=1 makes
# it anew); each run unpacks a new copy and removes it afterwards. Root, or a user with sudo.
set -euo pipefail

if [ "$(id -u)" != 0 ]; then
    exec sudo --preserve-env "$0" "$@"
fi

top=$(cd "$(dirname "$0")/.." && pwd)
command=${*:-make test}
base=${ELLITTICO_BARE_BASE:-${XDG_CACHE_HOME:-$HOME/.cache}/ellittico/bare-debian-12.tar}
export DEBIAN_FRONTEND=noninteractive

# The machine's first Debian archive, as its apt configuration names it (deb822 or one-line).
archive() {
    local f
    for f in /etc/apt/sources.list.d/*.sources; do
        [ -f "$f" ] && awk '/^Types:.*[[:space:]]deb([[:space:]]|$)/ { t = 1 } /^$/ { t = 0 }
            t && /^URIs:/ { print $2; exit }' "$f"
    done
    [ -f /etc/apt/sources.list ] && awk '$1 == "deb" { print ($2 ~ /^\[/ ? $3 : $2); exit }' /etc/apt/sources.list
}

# The machine's apt sources and its own apt settings (those no package installed), so that the bare
# system reaches Debian's archive as this machine does; the project's derived deb-src entry is not
# copied, the bare system must make its own.
copy_apt_configuration() {
    local root=$1 f
    rm -f "$root/etc/apt/sources.list"
    for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.sources /etc/apt/sources.list.d/*.list; do
        [ -f "$f" ] || continue
        case ${f##*/} in ellittico-*) continue ;; esac
        cp "$f" "$root$f"
    done
    for f in /etc/apt/apt.conf.d/*; do
        [ -f "$f" ] && ! dpkg -S "$f" >/dev/null 2>&1 && cp "$f" "$root$f"
    done
}

make_base() {
    local work source
    command -v debootstrap >/dev/null || apt-get -o DPkg::Lock::Timeout=900 install -y -q debootstrap >/dev/null
    source=$(archive | head -n 1)
    [ -n "$source" ] || { echo "error: no Debian archive in this machine's apt configuration" >&2; exit 2; }
    work=$(mktemp -d /var/tmp/ellittico-bare-base.XXXXXX)
    echo "== making a bare Debian 12 from this machine's archive (once)"
    if ! debootstrap --variant=minbase --include=git,make bookworm "$work" "$source" >"$work.log" 2>&1; then
        tail -n 20 "$work.log" >&2
        rm -rf "$work" "$work.log"
        exit 2
    fi
    copy_apt_configuration "$work"
    mkdir -p "$(dirname "$base")"
    tar -C "$work" -cf "$base.part" . && mv "$base.part" "$base"
    rm -rf "$work" "$work.log"
}

[ -s "$base" ] && [ "${ELLITTICO_BARE_FRESH:-}" != 1 ] || make_base

root=$(mktemp -d /var/tmp/ellittico-bare.XXXXXX)
trap 'rm -rf "$root"' EXIT
tar -C "$root" -xf "$base"
git clone -q "$top" "$root/root/ellittico"

# A new machine of this kind reaches its package registries as this one does: npm's global
# configuration, the machine's own certificate authorities, and the variables that name them.
for f in /etc/npmrc /usr/etc/npmrc; do
    [ -f "$f" ] && mkdir -p "$root${f%/*}" && cp "$f" "$root$f"
done
[ -d /usr/local/share/ca-certificates ] && cp -r /usr/local/share/ca-certificates "$root/usr/local/share/"
settings=()
while IFS= read -r name; do
    value=${!name}
    settings+=("$name=$value")
    for f in $value; do
        [ "${f#/}" != "$f" ] && [ -e "$f" ] && [ ! -e "$root$f" ] && mkdir -p "$root${f%/*}" && cp -rL "$f" "$root$f"
    done
done < <(compgen -e | grep -E '_CA_|CERT|REGISTRY|^NPM_|^npm_config_|PROXY|proxy' || true)

echo "== '$command' on a fresh clone of $(git -C "$top" rev-parse --short HEAD) in a bare Debian 12"
start=$(date +%s)
set +e
# A mount namespace of its own: the mounts end with the command, however it ends.
unshare --mount --propagation private /bin/bash -c '
    root=$1 command=$2
    shift 2
    mount -t proc proc "$root/proc" && mount --bind /dev "$root/dev" && mount --bind /dev/pts "$root/dev/pts" &&
        mount -t tmpfs tmpfs "$root/dev/shm" && mount -t tmpfs tmpfs "$root/tmp" || exit 2
    exec chroot "$root" /usr/bin/env -i HOME=/root LANG=C.UTF-8 TERM=dumb CI=true \
        PATH=/usr/local/sbin:/usr/local/bin:/usr/sbin:/usr/bin:/sbin:/bin "$@" \
        /bin/bash -c "cd /root/ellittico && $command"' _ "$root" "$command" "${settings[@]}"
status=$?
set -e
echo "== exit status $status after $(($(date +%s) - start)) s in the bare Debian 12"
exit "$status"
