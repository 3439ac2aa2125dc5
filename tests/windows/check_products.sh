#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows products as a user receives them: a program file that runs on a bare Windows (a
# stripped GUI program importing only DLLs Windows has, wine's system32 standing in for it),
# carrying the project's version and its icon at the sizes Explorer shows, and a zip holding it
# with its licence, notices and read-me; an installer carrying the same version; and the
# checksums published beside the three.
#   check_products.sh program.exe archive.zip version wine-system32 installer.exe SHA256SUMS
set -eu

program=$1
archive=$2
version=$3
system32=$4
installer=$5
sums=$6

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

headers=$(x86_64-w64-mingw32-objdump -p "$program")
printf '%s\n' "$headers" | grep -q '^Subsystem[[:space:]]*00000002' || fail "not a GUI program: a console window would open"

dlls=$(printf '%s\n' "$headers" | sed -n 's/^[[:space:]]*DLL Name: //p')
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

# The version resource's strings are UTF-16: the program's and the installer's alike. The
# program's strings hold its catalogue's too, with backslashes that echo would read as escapes.
# The value a field of the version resource is given: the string after its name.
field_value() {
    printf '%s\n' "$resource" | grep -A1 -x "$1" | tail -n 1
}
for file in "$program" "$installer"; do
    resource=$(strings -el "$file")
    for field in FileVersion ProductVersion; do
        field_value "$field" | grep -qx "$version" || fail "$(basename "$file"): $field is not $version"
    done
    field_value ProductName | grep -qx ellittico || fail "$(basename "$file"): no product name"
    field_value CompanyName | grep -qx 'Gli sviluppatori di ellittico' ||
        fail "$(basename "$file"): no publisher in Italian"
    for field in FileDescription LegalCopyright; do
        field_value "$field" | grep -q . || fail "$(basename "$file"): no $field"
    done
done
echo "version $version in the program and the installer"

# The manifests Windows reads as it starts each: the systems they are made for (Windows 10 and 11
# share one identifier) and the scaling they do themselves; the program's own identity.
win10='<supportedOS Id="{8e0f7a12-bfb3-4fe8-b9a5-48fd50a15a9a}"/>'
for file in "$program" "$installer"; do
    manifest=$(wrestool -x --raw -t 24 "$file" | tr -s ' \r\n' ' ') || fail "$(basename "$file"): no manifest"
    printf '%s\n' "$manifest" | grep -q -F "$win10" || fail "$(basename "$file"): no supportedOS for Windows 10 and 11"
    [ "$(printf '%s\n' "$manifest" | grep -o '<supportedOS ' | wc -l)" -eq 1 ] ||
        fail "$(basename "$file"): supportedOS for systems before Windows 10"
    printf '%s\n' "$manifest" | grep -q '<dpiAwareness [^>]*>PerMonitorV2[,<]' ||
        fail "$(basename "$file"): not per-monitor (v2) DPI aware"
done
wrestool -x --raw -t 24 "$program" | tr -s ' \r\n' ' ' |
    grep -q "<assemblyIdentity type=\"win32\" name=\"[a-z]*\.ellittico\.ellittico\" version=\"$version\.0\"" ||
    fail "the program's manifest names no identity of version $version.0"
wrestool -x --raw -t 24 "$program" | grep -q 'requestedExecutionLevel level="asInvoker"' ||
    fail "the program asks for rights it does not need"
echo "manifests: Windows 10 and 11, per-monitor v2 DPI awareness, the program's identity"

icon=$(mktemp --suffix=.ico)
trap 'rm -f "$icon"' EXIT
wrestool -x -t 14 "$program" >"$icon" || fail "no icon in the program file"
sizes=$(identify -format '%w ' "$icon")
[ "$sizes" = "16 32 48 256 " ] || fail "icon sizes $sizes, not 16 32 48 256"
# Full colour with alpha at every size, as the large ones are.
icotool -l "$icon" | grep -v -- '--bit-depth=32 ' | grep . && fail "an icon size of fewer than 32 bits"
echo "icon at ${sizes}pixels, each 32-bit"

listing=$(unzip -Z1 "$archive")
top=$(basename "$archive" .zip)
for file in ellittico.exe LICENSE.txt THIRD_PARTY_NOTICES.txt LEGGIMI.txt licences/GPL-3.0-only.txt \
    licences/LGPL-3.0-only.txt licences/qt6-base.copyright licences/freetype-FTL.txt \
    licences/harfbuzz-COPYING.txt licences/libpng-LICENSE.txt licences/zlib-LICENSE.txt \
    licences/pcre2-LICENCE.txt licences/md4c-LICENSE.txt licences/double-conversion-LICENSE.txt \
    licences/fonts-liberation2.copyright licences/fonts-dejavu-extra.copyright; do
    printf '%s\n' "$listing" | grep -qx "$top/$file" || fail "$file is not in the zip"
done
unzip -p "$archive" "$top/ellittico.exe" | cmp -s - "$program" || fail "the zip holds another program file"

# The GPL's full text goes with the program, as the read-me says.
unzip -p "$archive" "$top/LICENSE.txt" | cmp -s - /usr/share/common-licenses/GPL-3 ||
    fail "LICENSE.txt is not the GNU GPL version 3"
unzip -p "$archive" "$top/LEGGIMI.txt" | grep -q 'LICENSE\.txt' || fail "the read-me does not name LICENSE.txt"
# Every licence text a shipped file names by its place on Debian is beside it.
for named in $(unzip -p "$archive" "$top/*" -x "$top/ellittico.exe" |
    grep -a -o '/usr/share/common-licenses/[A-Za-z0-9+_-][A-Za-z0-9+_-]*\(\.[0-9][0-9]*\)*' | sort -u); do
    name=${named#/usr/share/common-licenses/}
    unzip -p "$archive" "$top/licences/common-licenses/$name.txt" | cmp -s - "$named" ||
        fail "$named is named but not beside the program as licences/common-licenses/$name.txt"
done

echo "LICENSE.txt the GPL's full text, every named licence text beside it"
# The notices and the read-me as Notepad shows them, in the folder as unpacked.
unpacked=$(mktemp -d)
trap 'rm -rf "$icon" "$unpacked"' EXIT
unzip -q "$archive" -d "$unpacked"
"$(dirname "$0")/check_notices.sh" "$unpacked/$top" || fail "the zip's notices"

# The checksums to publish beside the three products, as a user checks them.
listed=$(sed 's/^[0-9a-f]\{64\}  //' "$sums" | sort | tr '\n' ' ')
want=$(printf '%s\n' "$(basename "$program")" "$(basename "$archive")" "$(basename "$installer")" | sort | tr '\n' ' ')
[ "$listed" = "$want" ] || fail "SHA256SUMS lists $listed, not $want"
(cd "$(dirname "$sums")" && sha256sum -c --strict "$(basename "$sums")") || fail "a product differs from SHA256SUMS"
echo "PASS"
