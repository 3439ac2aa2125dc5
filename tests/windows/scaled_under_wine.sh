#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program under wine on a screen of a higher DPI (Windows' 100 to 175 %): both
# windows come up at the DPI's size, and each, with its frame, inside the screen's work area.
#   scaled_under_wine.sh program.exe DPI screenshot.png   (the screen as it was, on a failure)
# Needs DISPLAY (a private server with a window manager: tests/windows/test_windows.sh makes one).
# ELLITTICO_WINEPREFIX as for tests/windows/wine_run.sh; the DPI is set in that prefix.
set -eu

program=$1
dpi=$2
screenshot=$3
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/wine_run.sh"
[ -n "${DISPLAY:-}" ] || { echo "error: no DISPLAY" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    import -window root "$screenshot" 2>/dev/null && echo "the screen: $screenshot" >&2
    exit 1
}

"$wine_run" reg add 'HKCU\Control Panel\Desktop' /v LogPixels /t REG_DWORD /d "$dpi" /f >/dev/null
# Wine draws each window's frame itself, as Windows does, so that the frame the program reckons
# with is the one on the screen; left to the window manager, its borders are not the ones wine
# tells the program of.
"$wine_run" reg add 'HKCU\Software\Wine\X11 Driver' /v Decorated /t REG_SZ /d N /f >/dev/null

log=$(mktemp)
status_file=$(mktemp)
trap 'rm -f "$log" "$status_file"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
("$wine_run" "$program" >"$log" 2>&1; echo $? >"$status_file") &
pid=$!

wait_window() {
    for _ in $(seq 1 100); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}

# The work area the window manager gives: left, top, width, height.
set -- $(xprop -root _NET_WORKAREA | sed 's/.*= //; s/,/ /g')
area_left=$1 area_top=$2 area_right=$(($1 + $3)) area_bottom=$(($2 + $4))

# The window with its frame (wine's, and the window manager's extents around it if it has one)
# inside the work area, and as wide as the DPI makes its client area.
inside() {
    window=$1 name=$2 pixels=$3
    sleep 1 # the window manager places and frames it
    # The window's place on the root window as the X server holds it; xdotool's adds a window
    # manager's frame once more.
    eval "$(xwininfo -id "$window" | sed -n 's/^ *Absolute upper-left X: *\([0-9-]*\)$/X=\1/p
        s/^ *Absolute upper-left Y: *\([0-9-]*\)$/Y=\1/p; s/^ *Width: *\([0-9]*\)$/WIDTH=\1/p
        s/^ *Height: *\([0-9]*\)$/HEIGHT=\1/p')"
    set -- $(xprop -id "$window" _NET_FRAME_EXTENTS | sed -n 's/.*= //p' | sed 's/,/ /g')
    left=$((X - ${1:-0})) top=$((Y - ${3:-0}))
    right=$((X + WIDTH + ${2:-0})) bottom=$((Y + HEIGHT + ${4:-0}))
    echo "$name at $dpi dpi: $WIDTH x $HEIGHT, framed $left,$top to $right,$bottom in $area_left,$area_top to $area_right,$area_bottom"
    # Wine's frame is a few pixels each side of the client area.
    client=$((pixels * dpi / 96))
    [ "$WIDTH" -ge $((client - 1)) ] && [ "$WIDTH" -le $((client + 16)) ] ||
        fail "$name $WIDTH px wide with its frame, not $pixels at $dpi dpi"
    # Wine tells the program of its caption but not of its border: the window may reach past the
    # work area's bottom by that border, which the program cannot know of.
    border=$(((WIDTH - client + 1) / 2))
    [ "$left" -ge $((area_left - border)) ] && [ "$top" -ge "$area_top" ] &&
        [ "$right" -le $((area_right + border)) ] && [ "$bottom" -le $((area_bottom + border + 1)) ] ||
        fail "$name past its screen's work area"
}

form1=$(wait_window 'Calcolo filtri a funzione ellittica') || fail "no main window: $(cat "$log")"
inside "$form1" Form1 684
# "Costruire bobine", the third item of the menu bar, by the keyboard as Windows' users reach it.
xdotool windowactivate --sync "$form1" key --clearmodifiers alt
sleep 0.3
xdotool key Right Right Return
form2=$(wait_window induttori) || fail "no chart window"
inside "$form2" Form2 371
rm -f "$screenshot"

xdotool windowactivate --sync "$form2" key --clearmodifiers alt+F4
sleep 0.5
xdotool windowactivate --sync "$form1" key --clearmodifiers alt+F4
for _ in $(seq 1 50); do
    [ -s "$status_file" ] && break
    sleep 0.2
done
[ -s "$status_file" ] || fail "still running after its windows were closed"
pid=
echo "PASS"
