#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a test program on a display server of its own with openbox managing its windows, as on a
# desktop: minimising, restoring and activating are the window manager's to carry out.
#   run_under_window_manager.sh program [arguments...]
set -eu
if [ -z "${ELLITTICO_UNDER_WINDOW_MANAGER:-}" ]; then
    ELLITTICO_UNDER_WINDOW_MANAGER=1 exec "$(dirname "$0")/../shared/on_own_display.sh" "$0" "$@"
fi

# Openbox runs its start-up command once it manages the screen: a window shown before then would
# be taken as one already there when it started, which it does not give the focus.
ready=$(mktemp -u)
openbox --sm-disable --startup "touch $ready" >/dev/null 2>&1 &
manager=$!
trap 'kill "$manager" 2>/dev/null || true; rm -f "$ready"' EXIT
tries=0
until [ -e "$ready" ]; do
    tries=$((tries + 1))
    if [ "$tries" -gt 400 ] || ! kill -0 "$manager" 2>/dev/null; then
        echo "openbox did not start on $DISPLAY" >&2
        exit 1
    fi
    sleep 0.05
done
"$@"
