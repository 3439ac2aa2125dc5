#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The installer as a Windows user or an administrator's script runs it, under wine in a prefix of
# its own: silent with /S, it puts the program and its licences under Program Files, a Start menu
# entry and an uninstaller registered with Windows as its list of installed apps reads it; run
# again over that copy, it replaces it in place, and over one whose uninstaller fails it fails and
# leaves it; the uninstaller, silent too, takes all of it away again, registry keys included.
# With a folder for screenshots, the same through the wizards as a user goes through them, each
# page shot: installed to the end, where the ticked "Avvia" starts the program; run again over that
# copy, asking nothing first, and cancelled at its first page and at the folder page, which
# leaves the copy as it was; run again to the end, which replaces it; uninstalled; then its first
# pages again at 150 % (folder/scaled-*.png), the side panel shown as drawn for that scale.
#   installer_under_wine.sh installer.exe [screenshot-folder]
# ELLITTICO_WINEPREFIX names the prefix, made anew here; DISPLAY as for wine.
set -eu

installer=$1
shots=${2:-}
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/wine_run.sh"
prefix=${ELLITTICO_WINEPREFIX:?the prefix for the installer test}
WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
rm -rf "$prefix"
[ -z "$shots" ] || { rm -rf "$shots" && mkdir -p "$shots"; }

# A failure ends what still runs in the prefix, a wizard left open among it.
fail() {
    echo "FAIL: $*" >&2
    [ -z "$shots" ] || import -window root "$shots/failure.png" 2>/dev/null || true
    WINEPREFIX=$prefix wineserver -k 2>/dev/null || true
    exit 1
}

folder="$prefix/drive_c/Program Files/ellittico"
menu="$prefix/drive_c/ProgramData/Microsoft/Windows/Start Menu/Programs/ellittico"
entry="$menu/Calcolo filtri ellittici.lnk"
key='HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall\ellittico'
# Every key the installer writes: the uninstall entry, the program's, the vendor's that holds it.
keys="$key HKLM\\Software\\ellittico\\ellittico HKLM\\Software\\ellittico"
registered() { "$wine_run" reg query "$key" 2>/dev/null | tr -d '\r'; }
# The entries of Windows' list of installed apps that name the program, in every place it reads.
listed() {
    for root in 'HKLM\Software\Microsoft\Windows\CurrentVersion\Uninstall' \
        'HKLM\Software\Wow6432Node\Microsoft\Windows\CurrentVersion\Uninstall' \
        'HKCU\Software\Microsoft\Windows\CurrentVersion\Uninstall'; do
        "$wine_run" reg query "$root" /s 2>/dev/null | tr -d '\r'
    done | grep -c 'DisplayName *REG_SZ *Calcolo filtri ellittici$' || true
}
# Every file of the Windows side but Windows' own, and the program's keys as read: what an install,
# a cancelled one or an uninstall leaves. The uninstaller's wizard runs from a copy of itself in the
# user's Temp, which leaves its folder there empty, as on Windows; it is not the program's.
files_now() {
    (cd "$prefix/drive_c" && find . -path ./windows -prune -o -path './users/*/Temp/~nsu*.tmp' -empty -prune \
        -o -print | LC_ALL=C sort)
}
keys_now() { for k in $keys; do "$wine_run" reg query "$k" 2>/dev/null | tr -d '\r'; done; }

wait_for() {
    for _ in $(seq 1 150); do
        eval "$1" && return 0
        sleep 0.2
    done
    return 1
}
# The first window of that caption, once Windows has laid it out.
wait_window() {
    for _ in $(seq 1 150); do
        for found in $(xdotool search --onlyvisible --name "$1" 2>/dev/null); do
            [ "$(xdotool getwindowgeometry --shell "$found" | sed -n 's/^WIDTH=//p')" -gt 100 ] &&
                { echo "$found"; return 0; }
        done
        sleep 0.2
    done
    return 1
}
press() {
    xdotool windowactivate --sync "$1" key --clearmodifiers "$2"
    sleep 2
}
shot() { [ -z "$shots" ] || import -window root "$shots/$1.png"; }

# The installer's first window must be its wizard's first page: a box asking a question first is
# much lower than a wizard page.
start_installer() {
    status_file=$(mktemp)
    # Its status whatever it is: a cancelled installer fails, and set -e would end the subshell.
    (
        code=0
        "$wine_run" "$installer" || code=$?
        echo "$code" >"$status_file"
    ) &
    wizard=$(wait_window '^Installazione di ellittico$') || fail "no installer window in Italian"
    sleep 1
    height=$(xdotool getwindowgeometry --shell "$wizard" | sed -n 's/^HEIGHT=//p')
    [ "$height" -gt 300 ] || { shot question; fail "the installer asks a question before its first page"; }
}
installer_ended() {
    wait_for '[ -s "$status_file" ]' || fail "the installer still runs after its $1"
    ended=$(cat "$status_file")
    rm -f "$status_file"
}
# Escape is the wizard's Annulla; its question, whether to leave, answered with its default, Sì.
cancel_installer() {
    press "$wizard" Escape
    shot "$1-cancel-question"
    xdotool key --clearmodifiers Return
    installer_ended "cancel at the $1 page"
    [ "$ended" -ne 0 ] || fail "the installer cancelled at the $1 page reports success"
}
# The program started as a user starts it, from its window's caption to its closing.
program_runs() {
    [ -z "${1:-}" ] || "$wine_run" start /unix "$1" >/dev/null 2>&1
    form1=$(wait_window '^Calcolo filtri a funzione ellittica$') || fail "the program did not start ($2)"
    xdotool windowactivate --sync "$form1" key --clearmodifiers alt+F4
    wait_for '! xdotool search --onlyvisible --name "^Calcolo filtri a funzione ellittica\$" >/dev/null 2>&1' ||
        fail "the program did not close ($2)"
}
# Welcome, licence (passed with Avanti), folder, Start menu folder with Installa, the files being
# written, the last page; Enter on each, every page shot when named.
install_through_wizard() {
    start_installer
    shot "$1-welcome"
    press "$wizard" Return
    shot "$1-licence"
    press "$wizard" Return
    shot "$1-folder"
    press "$wizard" Return
    shot "$1-start-menu"
    press "$wizard" Return
    wait_for '[ -f "$folder/Uninstall.exe" ] && [ -f "$entry" ]' || fail "the wizard installed nothing"
    sleep 2
    shot "$1-finish"
    # Chiudi, with "Avvia ellittico" ticked as it comes.
    press "$wizard" Return
    installer_ended "last page"
    [ "$ended" -eq 0 ] || fail "the installer exited with $ended"
    program_runs "" "ticked on the installer's last page"
}

check_installed() {
    for file in ellittico.exe LICENSE.txt THIRD_PARTY_NOTICES.txt LEGGIMI.txt Uninstall.exe \
        licences/GPL-3.0-only.txt licences/qt6-base.copyright licences/fonts-liberation2.copyright; do
        [ -f "$folder/$file" ] || fail "not installed: $file"
    done
    cmp -s "$folder/LICENSE.txt" /usr/share/common-licenses/GPL-3 || fail "LICENSE.txt is not the GNU GPL version 3"
    "$here/check_notices.sh" "$folder" || fail "the installed notices"
    [ -f "$entry" ] || fail "no Start menu entry"
    [ -f "$menu/Disinstalla ellittico.lnk" ] || fail "no Italian uninstall entry: $(ls "$menu")"
    [ ! -e "$menu/Uninstall.lnk" ] || fail "an English uninstall entry"
    strings "$entry" | grep -q 'ellittico.exe' || fail "the Start menu entry points elsewhere"
    registered | grep -q 'UninstallString.*Program Files\\ellittico\\Uninstall.exe' ||
        fail "no uninstaller registered: $(registered)"
    registered | grep -q 'DisplayVersion *REG_SZ *[0-9]' || fail "no version registered"
    registered | grep -q 'Publisher *REG_SZ *Gli sviluppatori di ellittico$' ||
        fail "publisher: $(registered | grep Publisher)"
    [ "$(listed)" -eq 1 ] || fail "listed $(listed) times among the installed apps"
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
    echo "installed ($1): $(find "$folder" -type f | wc -l) files, Start menu entry, listed once"
}
# The same files and keys as after the first install, and the program starts from its entry.
check_as_installed() {
    [ "$(files_now)" = "$installed_files" ] ||
        fail "files differ from the first install ($1): $(files_now | diff - "$installed_list" | head -n 10)"
    [ "$(keys_now)" = "$installed_keys" ] || fail "registry differs from the first install ($1)"
    check_installed "$1"
    program_runs "$entry" "from the Start menu, $1"
}

"$wine_run" --prefix
before_files=$(files_now)
if [ -z "$shots" ]; then
    "$wine_run" "$installer" /S || fail "the installer exited with $?"
else
    install_through_wizard install
fi
check_installed "first install"
installed_files=$(files_now)
installed_keys=$(keys_now)
installed_list=$(mktemp)
trap 'rm -f "$installed_list"' EXIT
echo "$installed_files" >"$installed_list"

if [ -z "$shots" ]; then
    "$wine_run" "$installer" /S || fail "the installer over an installed copy exited with $?"
    check_as_installed "installed again, silently"
    # A copy whose uninstaller fails is left as it is, and the installer fails rather than write
    # over it: an uninstaller that is some other program, which knows none of its options.
    cp "$folder/Uninstall.exe" "$installed_list.uninstaller"
    cp "$prefix/drive_c/windows/system32/reg.exe" "$folder/Uninstall.exe"
    ! "$wine_run" "$installer" /S || fail "the installer over a copy it could not remove reports success"
    cp "$installed_list.uninstaller" "$folder/Uninstall.exe"
    rm -f "$installed_list.uninstaller"
    check_as_installed "not replaced, as its uninstaller failed"
else
    start_installer
    shot again-welcome
    cancel_installer welcome
    check_as_installed "cancelled at the welcome page"
    start_installer
    press "$wizard" Return
    press "$wizard" Return
    shot again-folder
    cancel_installer folder
    check_as_installed "cancelled at the folder page"
    install_through_wizard again
    check_as_installed "installed again to the end"
fi

# The uninstaller copies itself away, runs from there and returns at once: it is done when the
# folder is gone.
if [ -z "$shots" ]; then
    "$wine_run" "C:\\Program Files\\ellittico\\Uninstall.exe" /S || fail "the uninstaller exited with $?"
else
    "$wine_run" "C:\\Program Files\\ellittico\\Uninstall.exe" || fail "the uninstaller exited with $?"
    wizard=$(wait_window 'ellittico') || fail "no uninstaller window"
    sleep 1
    shot uninstall-confirm
    press "$wizard" Return # Disinstalla
    wait_for '[ ! -e "$folder" ]' || fail "the uninstaller's wizard removed nothing"
    sleep 1
    shot uninstall-finish
    press "$wizard" Return # Chiudi
fi
wait_for '[ ! -e "$folder" ]' || true
# Then the uninstaller's copy of itself ends.
WINEPREFIX=$prefix wineserver -w
[ ! -e "$folder" ] || fail "left behind: $(find "$folder" | head -n 5)"
[ ! -e "$menu" ] || fail "Start menu entry left behind"
for k in $keys; do
    ! "$wine_run" reg query "$k" >/dev/null 2>&1 || fail "$k left behind"
done
[ "$(listed)" -eq 0 ] || fail "still listed among the installed apps"
echo "$before_files" >"$installed_list"
[ "$(files_now)" = "$before_files" ] ||
    fail "left behind: $(files_now | diff - "$installed_list" | grep '^<' | head -n 5)"
echo "uninstalled: folder, Start menu entry, the three keys and every other file gone"

# The wizard at 150 %, for its pictures to be looked at: the first page and the licence's header.
if [ -n "$shots" ]; then
    "$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
    "$wine_run" reg add 'HKLM\System\CurrentControlSet\Hardware Profiles\Current\Software\Fonts' \
        /v LogPixels /t REG_DWORD /d 144 /f >/dev/null
    WINEPREFIX=$prefix wineserver -w
    start_installer
    shot scaled-welcome
    # The side panel shows the picture drawn for 150 % pixel for pixel, neither the 100 % one
    # stretched nor a stretched one: found by a piece of its icon near the window's corner, then
    # compared over the part that any rounding of the panel's size leaves in view.
    drawn="$here/../../packaging/windows/wizard/side_panel-270x495.bmp"
    eval "$(xdotool getwindowgeometry --shell "$wizard")"
    left=$((X > 40 ? X - 40 : 0)) top=$((Y > 60 ? Y - 60 : 0))
    convert "$shots/scaled-welcome.png" -crop "320x320+$left+$top" +repage "$shots/corner.png"
    convert "$drawn" -crop 60x40+105+100 +repage "$shots/panel-piece.png"
    found=$(compare -metric AE -dissimilarity-threshold 1 -subimage-search "$shots/corner.png" \
        "$shots/panel-piece.png" null: 2>&1 | sed -n 's/^0 @ \([0-9]*\),\([0-9]*\)$/\1 \2/p') || true
    rm -f "$shots/corner.png" "$shots/panel-piece.png"
    [ -n "$found" ] || fail "the side panel at 150 % does not show the picture drawn for it unstretched"
    panel_x=$((left + ${found% *} - 85)) panel_y=$((top + ${found#* } - 60))
    convert "$shots/scaled-welcome.png" -crop "230x415+$panel_x+$panel_y" +repage "$shots/panel-shown.png"
    convert "$drawn" -crop 230x415+20+40 +repage "$shots/panel-drawn.png"
    differing=$(compare -metric AE "$shots/panel-shown.png" "$shots/panel-drawn.png" null: 2>&1) || true
    rm -f "$shots/panel-shown.png" "$shots/panel-drawn.png"
    [ "$differing" = 0 ] || fail "the side panel at 150 % is stretched: $differing pixels differ"
    echo "side panel at 150 %: the picture drawn for it, pixel for pixel"
    press "$wizard" Return
    shot scaled-licence
    cancel_installer scaled-licence
fi
echo "PASS"
