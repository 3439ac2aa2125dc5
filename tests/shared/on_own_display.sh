#!/bin/sh
# SPDX-License-Identifier: GPL-3.0-or-later
# Runs a command on a display server of its own, as xvfb-run does, 1280×1024 unless told.
#   on_own_display.sh [--screen=WIDTHxHEIGHT] program [arguments...]
# xvfb-run's own choice of number reads the lock files in /tmp alone. Where /tmp is private (a
# chroot, a container), that number may be taken by a server outside, whose abstract socket a
# client reaches first, so that the test talks to a stranger's display: such numbers are passed
# over too.
set -eu
screen=1280x1024
case ${1:-} in
--screen=*) screen=${1#--screen=}; shift ;;
esac
number=99
while [ -e "/tmp/.X$number-lock" ] || grep -q "@/tmp/.X11-unix/X$number\$" /proc/net/unix 2>/dev/null; do
    number=$((number + 1))
done
exec xvfb-run --auto-servernum --server-num="$number" \
    "--server-args=-screen 0 ${screen}x24 -nolisten tcp" "$@"
