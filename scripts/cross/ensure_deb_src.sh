#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Makes the machine's own apt sources available for source packages too: each "Types: deb" entry
# (and each one-line "deb" entry) is repeated as deb-src, with the same addresses and suites.
set -eu

target=/etc/apt/sources.list.d/ellittico-deb-src.sources
[ -f "$target" ] && exit 0
if apt-get source --print-uris qt6-base >/dev/null 2>&1; then exit 0; fi

tmp=$(mktemp)
trap 'rm -f "$tmp"' EXIT
for f in /etc/apt/sources.list.d/*.sources; do
    [ -f "$f" ] || continue
    # A deb822 file: stanzas separated by blank lines; keep those that carry "deb" among their types.
    awk '
        function flush() { if (keep && body != "") print body "\n"; body = ""; keep = 0 }
        /^[[:space:]]*$/ { flush(); next }
        /^#/ { next }
        /^Types:/ { if ($0 ~ /[[:space:]]deb([[:space:]]|$)/) keep = 1; body = body "Types: deb-src\n"; next }
        { body = body $0 "\n" }
        END { flush() }
    ' "$f" >>"$tmp"
done
for f in /etc/apt/sources.list /etc/apt/sources.list.d/*.list; do
    [ -f "$f" ] || continue
    awk '$1 == "deb" {
            i = 2; opts = ""
            if ($2 ~ /^\[/) { while ($i !~ /\]$/) { opts = opts " " $i; i++ }; opts = opts " " $i; i++ }
            printf "Types: deb-src\nURIs: %s\nSuites: %s\nComponents:", $i, $(i+1)
            for (j = i + 2; j <= NF; j++) printf " %s", $j
            if (opts ~ /signed-by=/) { match(opts, /signed-by=[^] ]+/); printf "\nSigned-By: %s", substr(opts, RSTART + 10, RLENGTH - 10) }
            printf "\n\n"
        }' "$f" >>"$tmp"
done
if [ ! -s "$tmp" ]; then
    echo "error: no apt source of type deb found to derive a deb-src entry from" >&2
    exit 1
fi

if [ "$(id -u)" -eq 0 ]; then run=""; else run="sudo"; fi
# The same lock as scripts/ensure_packages.sh: an install beside this update would find apt's lists taken.
exec 9>"${TMPDIR:-/tmp}/ellittico-apt.lock"
flock 9
$run install -m 644 "$tmp" "$target"
$run env DEBIAN_FRONTEND=noninteractive apt-get update -q
