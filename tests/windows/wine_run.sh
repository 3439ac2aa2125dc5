#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a Windows program of the build under wine, as a bare Windows would: in a wine prefix of the
# build's own (never the user's ~/.wine), seeing only wine's own fonts, never the Linux ones.
#   tests/windows/wine_run.sh program.exe [arguments]
#   tests/windows/wine_run.sh --prefix   (makes the prefix, runs nothing)
# ELLITTICO_WINEPREFIX names the prefix (default build/windows/wine, or wine-$LC_ALL); it is made
# on first use.
set -eu

top=$(cd "$(dirname "$0")/../.." && pwd)
# Wine keeps the locale in the prefix's registry, where a program started with another one
# rewrites it under the feet of those running: one prefix for each locale, as each Windows user
# has one.
prefix=${ELLITTICO_WINEPREFIX:-$top/build/windows/wine${LC_ALL:+-$LC_ALL}}
mkdir -p "$prefix"

# A font configuration holding wine's own fonts alone, as a bare Windows has its own: Debian's wine
# finds them through it (with none, Windows' own dialogs have no font and shrink to nothing).
wine_fonts=/usr/share/wine/fonts
[ -f "$wine_fonts/tahoma.ttf" ] || { echo "error: wine's fonts are missing: install fonts-wine" >&2; exit 1; }
fonts_conf="$prefix/wine-fonts-only.conf"
if [ ! -f "$fonts_conf" ]; then
    cat >"$fonts_conf.$$" <<CONF
<?xml version="1.0"?>
<!DOCTYPE fontconfig SYSTEM "urn:fontconfig:fonts.dtd">
<fontconfig><dir>$wine_fonts</dir><cachedir>$prefix/fontconfig-cache</cachedir></fontconfig>
CONF
    mv "$fonts_conf.$$" "$fonts_conf"
fi

export WINEPREFIX="$prefix" WINEARCH=win64 FONTCONFIG_FILE="$fonts_conf"
# Wine's own notes would bury the program's output; no Mono or Gecko offer on first start.
export WINEDEBUG="${WINEDEBUG:--all}" WINEDLLOVERRIDES="${WINEDLLOVERRIDES:-mscoree,mshtml=}"
# Made once, before any program runs: two wines making the same prefix at once trip each other.
if [ ! -f "$prefix/.made" ]; then
    (
        flock 9
        if [ ! -f "$prefix/.made" ]; then
            wineboot --init >/dev/null 2>&1
            wineserver --wait
            touch "$prefix/.made"
        fi
    ) 9>"$prefix/.lock"
fi
[ "${1:-}" = --prefix ] && exit 0

# Wine takes the Windows user's locale from the Linux one, which must exist: one the machine has
# not generated is made for this prefix alone.
if [ -n "${LC_ALL:-}" ] && [ -n "$(LC_ALL=$LC_ALL locale 2>&1 >/dev/null)" ]; then
    locales="$prefix/locales"
    mkdir -p "$locales"
    (
        flock 9
        [ -d "$locales/$LC_ALL" ] ||
            localedef -i "${LC_ALL%%.*}" -f "$(echo "$LC_ALL" | sed -n 's/^[^.]*\.//p' | grep . || echo UTF-8)" \
                "$locales/$LC_ALL" >/dev/null 2>&1 || [ -d "$locales/$LC_ALL" ]
    ) 9>"$prefix/.lock" || { echo "error: cannot make the locale $LC_ALL" >&2; exit 1; }
    export LOCPATH="$locales"
fi
# Without the kernel's address randomisation: now and then a randomised mapping takes the place
# wine keeps for Windows' shared user data, and the program ends before it starts ("failed to map
# the shared user data: c0000018", hidden by WINEDEBUG), a test failing with no output at all.
exec setarch "$(uname -m)" --addr-no-randomize wine "$@"
