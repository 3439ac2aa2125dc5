#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a Windows user or an administrator's script runs it, under wine in a prefix of
# its own: silent with /S, it puts the program and its licences under Program Files, a Start menu
# entry and an uninstaller registered with Windows as its list of installed apps reads it; the
# uninstaller, silent too, takes all of it away again, registry keys included.
# With a screenshot's name, the same through the wizards as a user goes through them, Enter on
# each page (welcome, licence, folder, Start menu folder, done; confirmation, done), the licence
# page shot on the way.
#   installer_under_wine.sh installer.exe [licence-page.png]
# ELLITTICO_WINEPREFIX names the prefix, made anew here; DISPLAY as for wine.
set -eu

installer=$1
licence_shot=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/wine_run.sh"
prefix=${ELLITTICO_WINEPREFIX:?the prefix for the installer test}
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

folder="$prefix/drive_c/Program Files/ellittico"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ellittico"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ellittico'
registered() { "$wine_run" reg query "$key" 2>/dev/null | tr -d '\r'; }

# The first window of the program's wizards, once Windows has laid it out.
wait_wizard() {
    for _ in $(seq 1 150); do
        for found in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            [ "$(xdotool getwindowgeometry --shell "$found" | sed -n 's/^WIDTH=//p')" -gt 100 ] &&
                { echo "$found"; return 0; }
        done
        sleep 0.2
    done
    return 1
}
press_enter() {
    xdotool windowactivate --sync "$1" key --clearmodifiers Return
    sleep 2
}
wait_for() {
    for _ in $(seq 1 150); do
        eval "$1" && return 0
        sleep 0.2
    done
    return 1
}

if [ -z "$licence_shot" ]; then
    "$wine_run" "$installer" /S || fail "the installer exited with $?"
else
    status_file=$(mktemp)
    trap 'rm -f "$status_file"' EXIT
    ("$wine_run" "$installer"; echo $? >"$status_file") &
    wizard=$(wait_wizard '^Installazione di ellittico$') || fail "no installer window in Italian"
    press_enter "$wizard" # welcome
    import -window root "$licence_shot"
    press_enter "$wizard" # licence, passed with Avanti
    press_enter "$wizard" # folder
    press_enter "$wizard" # Start menu folder: Installa
    wait_for '[ -f "$folder/Uninstall.exe" ] && [ -d "$menu" ]' || fail "the wizard installed nothing"
    sleep 2
    press_enter "$wizard" # done: Chiudi
    wait_for '[ -s "$status_file" ]' || fail "the installer still runs after its last page"
    [ "$(cat "$status_file")" -eq 0 ] || fail "the installer exited with $(cat "$status_file")"
fi
for file in ellittico.exe LICENSE.txt THIRD_PARTY_NOTICES.txt LEGGIMI.txt Uninstall.exe \
    licences/GPL-3.0-only.txt licences/qt6-base.copyright licences/fonts-liberation2.copyright; do
    [ -f "$folder/$file" ] || fail "not installed: $file"
done
cmp -s "$folder/LICENSE.txt" /usr/share/common-licenses/GPL-3 || fail "LICENSE.txt is not the GNU GPL version 3"
[ -f "$menu/Calcolo filtri ellittici.lnk" ] || fail "no Start menu entry"
[ -f "$menu/Disinstalla ellittico.lnk" ] || fail "no Italian uninstall entry: $(ls "$menu")"
[ ! -e "$menu/Uninstall.lnk" ] || fail "an English uninstall entry"
strings "$menu/Calcolo filtri ellittici.lnk" | grep -q 'ellittico.exe' || fail "the Start menu entry points elsewhere"
registered | grep -q 'UninstallString.*Program Files\\ellittico\\Uninstall.exe' ||
    fail "no uninstaller registered: $(registered)"
registered | grep -q 'DisplayVersion *REG_SZ *[0-9]' || fail "no version registered"
# Windows' list of installed apps reads these as numbers; the size in kilobytes, near the folder's.
for flag in NoModify NoRepair; do
    registered | grep -q "^ *$flag *REG_DWORD *0x1\$" || fail "$flag is not the number 1: $(registered | grep "$flag")"
done
size=$(registered | sed -n 's/^ *EstimatedSize *REG_DWORD *0x\([0-9a-f]*\)$/\1/p')
[ -n "$size" ] || fail "no EstimatedSize as a number"
size=$((0x$size))
used=$(du -sk "$folder" | cut -f1)
[ "$size" -gt $((used * 9 / 10)) ] && [ "$size" -lt $((used * 11 / 10)) ] ||
    fail "EstimatedSize $size KB, the folder $used KB"
echo "installed: $(find "$folder" -type f | wc -l) files, Start menu entry, uninstaller registered"

# The uninstaller copies itself away, runs from there and returns at once: it is done when the
# folder is gone.
if [ -z "$licence_shot" ]; then
    "$wine_run" "C:\\Program Files\\ellittico\\Uninstall.exe" /S || fail "the uninstaller exited with $?"
else
    "$wine_run" "C:\\Program Files\\ellittico\\Uninstall.exe" || fail "the uninstaller exited with $?"
    wizard=$(wait_wizard 'ellittico') || fail "no uninstaller window"
    press_enter "$wizard" # confirmation: Disinstalla
    wait_for '[ ! -e "$folder" ]' || fail "the uninstaller's wizard removed nothing"
    press_enter "$wizard" # done: Fine
fi
for _ in $(seq 1 150); do
    [ -e "$folder" ] || break
    sleep 0.2
done
sleep 1
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" | head -n 5)"
[ ! -e "$menu" ] || fail "Start menu entry left behind"
! "$wine_run" reg query "$key" >/dev/null 2>&1 || fail "uninstaller still registered: $(registered)"
! "$wine_run" reg query 'HKLM\Software\ellittico' >/dev/null 2>&1 ||
    fail "HKLM\\Software\\ellittico left behind"
echo "uninstalled: folder, Start menu entry, registration and the program's key gone"
echo "PASS"
