#!/usr/bin/env bash
# A named pipe in the place of the hand-off file: the real executable does not wait on it but
# shows the refusal in a box titled "Calendar" and, once it is acknowledged, ends with
# status 1, leaving the pipe where it was.
source "$(dirname "$0")/common.bash" "$1"

mkfifo "$HOME/rmx_log.rmx"
start_xvfb
start_program
box=$(wait_window "Calendar")
xdotool windowfocus --sync "$box"
xdotool key --clearmodifiers Return
status=$(wait_exit)
[ "$status" = 1 ] || fail "exit status $status after refusing a named pipe"
[ -p "$HOME/rmx_log.rmx" ] || fail "the named pipe was replaced"
echo "real window: a named pipe as the hand-off file is refused in a box, exit status 1"
