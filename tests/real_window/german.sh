#!/usr/bin/env bash
# The real executable under LANG=de_DE.UTF-8 finds its German translation among its own
# resources: its window bears the German caption, and its File menu's last item still ends it.
source "$(dirname "$0")/common.bash" "$1"

start_xvfb
PROGRAM_LANG=de_DE.UTF-8 start_program
window=$(wait_window "Furrowbook von Tilthwise")
exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: German caption, closed through its menu"
