#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Builds the Windows tests and runs every test of the Windows build under wine, on a display
# server of this run's own with a window manager, so that parallel runs and the user's desktop
# are left alone.
#   scripts/cross/with_qt.sh windows -- tests/windows/test_windows.sh   (the windows preset configured)
set -eu

top=$(cd "$(dirname "$0")/../.." && pwd)
build="$top/build/windows"
jobs=${JOBS:-$(nproc)}

display_file=$(mktemp)
Xvfb -displayfd 3 -screen 0 1280x1024x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
xvfb=$!
cleanup() {
    set +e
    [ -n "${openbox:-}" ] && kill "$openbox" 2>/dev/null
    for prefix in "$build"/wine "$build"/wine-*; do
        [ -d "$prefix" ] && WINEPREFIX="$prefix" wineserver -k 2>/dev/null
    done
    kill "$xvfb" 2>/dev/null
    rm -f "$display_file"
    [ -n "${ready_dir:-}" ] && rm -rf "$ready_dir"
}
# The run's own status, whatever the clean-up's last step returns.
trap 'status=$?; cleanup; exit $status' EXIT
for _ in $(seq 1 50); do
    [ -s "$display_file" ] && break
    sleep 0.1
done
[ -s "$display_file" ] || { echo "error: Xvfb did not start" >&2; exit 1; }
DISPLAY=:$(cat "$display_file")
export DISPLAY
# A task bar's strip along the screen's bottom, as Windows keeps one: the work area ends above it.
openbox_config="$build/openbox-task-bar.xml"
sed 's|<bottom>0</bottom>|<bottom>48</bottom>|' /etc/xdg/openbox/rc.xml >"$openbox_config"
openbox --config-file "$openbox_config" >/dev/null 2>&1 &
openbox=$!

# Made first: its first start takes wine many seconds.
"$top/tests/windows/wine_run.sh" --prefix
cmake --build --preset windows

# A program that waits out the run keeps the server of each prefix the tests use up: a program
# started just as an idle server leaves fails at once. The clean-up ends them. Each is waited for
# until it runs: a test that came first would start the server and wine's services itself, and they,
# holding that test's output open to the end of the run, would keep ctest waiting on it until its
# timeout.
ready_dir=$(mktemp -d)
for locale in "${LC_ALL:-}" C it_IT.UTF-8; do
    LC_ALL=$locale "$top/tests/windows/wine_run.sh" cmd /c "echo ready& ping -n 86400 127.0.0.1 >nul" \
        </dev/null >"$ready_dir/${locale:-default}" 2>/dev/null &
done
for locale in "${LC_ALL:-}" C it_IT.UTF-8; do
    for _ in $(seq 1 600); do
        grep -q ready "$ready_dir/${locale:-default}" && break
        sleep 0.2
    done
    grep -q ready "$ready_dir/${locale:-default}" ||
        { echo "error: wine did not start in the ${locale:-default} prefix" >&2; exit 1; }
done
rm -rf "$ready_dir"
# The tests under wine one process each; the ones that share the screen run one at a time.
# A run that never ends (once the servers above started late) is stopped and run again, up to
# twice; a test that fails still fails at once. Every such rerun is named again below ctest's
# summary, so that a flake that comes back is seen rather than passed over.
log="$build/test_windows.log"
status_file=$(mktemp)
{
    ran=0
    ctest --preset windows -j "$jobs" || ran=$?
    echo "$ran" >"$status_file"
} | tee "$log"
status=$(cat "$status_file")
rm -f "$status_file"
awk '/Test +#[0-9]+: .*\*\*\*Timeout/ {
         name = $0; sub(/.*Test +#[0-9]+: /, "", name); sub(/ .*/, "", name)
         # A third timeout is the failure of the test, which ctest reports itself.
         if (++timeouts[name] < 3)
             printf "RERUN: %s timed out under wine and was run again (rerun %d of at most 2)\n", name, timeouts[name]
     }' "$log"
exit "$status"
