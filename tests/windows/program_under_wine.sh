#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# The Windows program as a user meets it under wine, seen and driven from outside through the X
# server wine draws on: it starts with its caption and size; typed into from the keyboard (the
# keypad's decimal key included) and calculated with Enter on the focused "Calcola", it writes
# the results with the decimal separator of the Windows regional settings; the chart window
# opens from its menu; closing both windows ends it with status 0.
#   program_under_wine.sh program.exe screenshot.png
# Needs DISPLAY (a private server with a window manager: tests/windows/test_windows.sh makes one),
# and the locale under test in LC_ALL; ELLITTICO_DECIMAL names a separator to set in the regional
# settings first, ELLITTICO_DECIMAL_EXPECTED the one to expect where none is set (a comma).
# ELLITTICO_WINEPREFIX as for tests/windows/wine_run.sh.
set -eu

program=$1
screenshot=$2
here=$(cd "$(dirname "$0")" && pwd)
wine_run="$here/wine_run.sh"
[ -n "${DISPLAY:-}" ] || { echo "error: no DISPLAY" >&2; exit 1; }

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

if [ -n "${ELLITTICO_DECIMAL:-}" ]; then
    "$wine_run" reg add 'HKCU\Control Panel\International' /v sDecimal /d "$ELLITTICO_DECIMAL" /f >/dev/null
fi
decimal=${ELLITTICO_DECIMAL:-${ELLITTICO_DECIMAL_EXPECTED:-,}}

log=$(mktemp)
status_file=$(mktemp)
trap 'rm -f "$log" "$status_file"; [ -n "${pid:-}" ] && kill "$pid" 2>/dev/null || true' EXIT
("$wine_run" "$program" >"$log" 2>&1; echo $? >"$status_file") &
pid=$!

# The first window of that caption, once mapped.
wait_window() {
    for _ in $(seq 1 100); do
        found=$(xdotool search --onlyvisible --name "^$1\$" 2>/dev/null | head -n 1) || true
        [ -n "$found" ] && { echo "$found"; return 0; }
        sleep 0.2
    done
    return 1
}

form1=$(wait_window 'Calcolo filtri a funzione ellittica') || fail "no main window: $(cat "$log")"
eval "$(xdotool getwindowgeometry --shell "$form1")"
# The client area of 684 x 533 under the menu bar wine draws inside the window.
[ "$WIDTH" -eq 684 ] || fail "main window $WIDTH px wide, not 684"
[ "$HEIGHT" -ge 533 ] && [ "$HEIGHT" -le 573 ] || fail "main window $HEIGHT px high, not 533 and a menu bar"

xdotool windowactivate --sync "$form1"
sleep 0.5
key() { xdotool key --clearmodifiers --delay 30 "$@"; sleep 0.1; }
type_text() { xdotool type --clearmodifiers --delay 30 "$1"; sleep 0.1; }
tabs() { for _ in $(seq 1 "$1"); do key Tab; done; }
# The focused box's text, through the clipboard as a user would copy it.
copied() {
    printf '' | xclip -selection clipboard
    key ctrl+a ctrl+c
    sleep 0.3
    xclip -o -selection clipboard 2>/dev/null || true
}

# Text1 has the focus at start. The keypad's decimal key types the regional separator.
key ctrl+a
type_text 7
key KP_Decimal
type_text 1
tabs 3 # Text2, Text3, Combo1
key ctrl+a
type_text 40
tabs 10 # Text4 to Text10, Command1, Text11, Text12
key ctrl+a
type_text 75
tabs 12 # Text1, Text2, Text3, Combo1, Text4 to Text10, Command1
key Return
sleep 0.5
import -window root "$screenshot"

# Along the tab order from Command1, each box's text against the calculation's own figures for
# 7.1 MHz, 40 dB, 75 ohm.
expected="Text11 10.011
Text12 75
Text1 7.1
Text2 10.437
Text3 15.478
Combo1 40
Text4 302.347417840376
Text5 52.9577464788732
Text6 473.239436619718
Text7 158.30985915493
Text8 229.107981220657
Text9 2.00704225352113
Text10 1.46830985915493"
echo "$expected" | while read -r box text; do
    key Tab
    want=$(printf '%s' "$text" | sed "s/\\./$decimal/")
    got=$(copied)
    [ "$got" = "$want" ] || fail "$box holds '$got', not '$want'"
    echo "$box: $got"
done

# "Costruire bobine", the third item of the menu bar, a little right of the middle of its text.
xdotool mousemove --window "$form1" 140 9 click 1
form2=$(wait_window induttori) || fail "no chart window"
eval "$(xdotool getwindowgeometry --shell "$form2")"
[ "$WIDTH" -eq 371 ] || fail "chart window $WIDTH px wide, not 371"
[ "$HEIGHT" -eq 533 ] || fail "chart window $HEIGHT px high, not 533"

# Nothing else on the screen: no console window beside the two.
for window in $(xdotool search --onlyvisible --name '.' 2>/dev/null); do
    name=$(xdotool getwindowname "$window")
    case $name in
    'Calcolo filtri a funzione ellittica' | induttori) ;;
    *) fail "a window '$name' beside the program's" ;;
    esac
done

# Closing both windows as the window manager does ends the program.
xdotool windowactivate --sync "$form2" key --clearmodifiers alt+F4
sleep 0.5
xdotool windowactivate --sync "$form1" key --clearmodifiers alt+F4
for _ in $(seq 1 50); do
    [ -s "$status_file" ] && break
    sleep 0.2
done
[ -s "$status_file" ] || fail "still running after its windows were closed"
status=$(cat "$status_file")
[ "$status" -eq 0 ] || fail "exit status $status: $(cat "$log")"
pid=
echo "PASS"
