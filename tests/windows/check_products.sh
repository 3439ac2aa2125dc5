#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows products as a user receives them: a program file that runs on a bare Windows (a
# stripped GUI program importing only DLLs Windows has, wine's system32 standing in for it),
# carrying the project's version and its icon at the sizes Explorer shows, and a zip holding it
# with its licence, notices and read-me.
#   check_products.sh program.exe archive.zip version wine-system32
set -eu

program=$1
archive=$2
version=$3
system32=$4

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$(x86_64-w64-mingw32-objdump -p "$program")
echo "$headers" | grep -q '^Subsystem[[:space:]]*00000002' || fail "not a GUI program: a console window would open"

dlls=$(echo "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
[ -n "$dlls" ] || fail "no imports read"
for dll in $dlls; do
    case $dll in
    # API sets: names Windows' loader itself maps to its DLLs.
    api-ms-win-*) ;;
    *) [ -f "$system32/$(echo "$dll" | tr 'A-Z' 'a-z')" ] || fail "imports $dll, which Windows does not have" ;;
    esac
done
echo "imports only Windows' DLLs:" $dlls

x86_64-w64-mingw32-objdump -h "$program" | grep -q '\.debug' && fail "debug sections left in"
x86_64-w64-mingw32-objdump -t "$program" | grep -q 'SYMBOL TABLE:' &&
    [ "$(x86_64-w64-mingw32-objdump -t "$program" | grep -c '^\[')" -gt 0 ] && fail "not stripped"

# The version resource's strings are UTF-16.
resource=$(strings -el "$program")
for field in FileVersion ProductVersion; do
    echo "$resource" | grep -A1 -x "$field" | tail -n 1 | grep -qx "$version" || fail "$field is not $version"
done
echo "$resource" | grep -A1 -x ProductName | tail -n 1 | grep -qx ellittico || fail "no product name"
echo "$resource" | grep -A1 -x FileDescription | tail -n 1 | grep -q . || fail "no description"

icon=$(mktemp --suffix=.ico)
trap 'rm -f "$icon"' EXIT
wrestool -x -t 14 "$program" >"$icon" || fail "no icon in the program file"
sizes=$(identify -format '%w ' "$icon")
[ "$sizes" = "16 32 48 256 " ] || fail "icon sizes $sizes, not 16 32 48 256"

listing=$(unzip -Z1 "$archive")
top=$(basename "$archive" .zip)
for file in ellittico.exe LICENSE.txt THIRD_PARTY_NOTICES.txt LEGGIMI.txt licences/GPL-3.0-only.txt \
    licences/LGPL-3.0-only.txt licences/qt6-base.copyright licences/freetype-FTL.txt \
    licences/harfbuzz-COPYING.txt licences/libpng-LICENSE.txt licences/zlib-LICENSE.txt \
    licences/pcre2-LICENCE.txt licences/md4c-LICENSE.txt licences/double-conversion-LICENSE.txt \
    licences/fonts-liberation2.copyright licences/fonts-dejavu-extra.copyright; do
    echo "$listing" | grep -qx "$top/$file" || fail "$file is not in the zip"
done
unzip -p "$archive" "$top/ellittico.exe" | cmp -s - "$program" || fail "the zip holds another program file"
unzip -p "$archive" "$top/LEGGIMI.txt" | grep -q "qt6-base, versione [0-9]" || fail "the read-me names no Qt source"
echo "PASS"
