#!/usr/bin/env bash
# The real executable starts in a fresh program folder, shows its main window, creates the
# twelve month folders, and ends.
source "$(dirname "$0")/common.bash" "$1"

start_xvfb
start_program
window=$(wait_window "Furrowbook from the Tilthwise")
for m in $(seq 1 12); do
    [ -d "$PROGRAM_FOLDER/$m" ] || fail "month folder $m missing"
done
exit_through_menu "$window"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: started, month folders created, closed"
