#!/usr/bin/env bash
# A plain file where a month folder must be: the real executable shows the failure in a box
# titled "Calendar" and, once it is acknowledged, ends with a failure status.
source "$(dirname "$0")/common.bash" "$1"

printf 'x' >"$PROGRAM_FOLDER/3"
start_xvfb
start_program
box=$(wait_window "Calendar")
# Without a window manager nobody gives the box the focus: give it, then press Return on it.
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
status=$(wait_exit)
[ "$status" != 0 ] || fail "exit status 0 after a fatal failure"
[ -f "$PROGRAM_FOLDER/3" ] || fail "the plain file 3 was touched"
echo "real window: fatal start shown in a box titled Calendar, exit status $status"
