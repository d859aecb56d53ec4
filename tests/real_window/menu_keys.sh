#!/usr/bin/env bash
# The menus by keyboard alone in the real window: F10, or a lone Alt, then the access keys
# of File and Exit end the program with status 0.
source "$(dirname "$0")/common.bash" "$1"

start_xvfb
for way in "F10" "Alt f"; do
    start_program
    window=$(wait_window "Furrowbook from the Tilthwise")
    # Without a window manager nobody gives the window the focus: give it.
    xdotool windowfocus --sync "$window"
    sleep 0.3
    # On a loaded machine the menu may open after the next key was sent: press it again.
    for _ in 1 2 3; do
        if [ "$way" = "F10" ]; then xdotool key F10; else xdotool key alt; sleep 0.3; xdotool key f; fi
        sleep 0.5
        xdotool key x
        for _ in $(seq 30); do
            kill -0 "$APP_PID" 2>/dev/null || break 2
            sleep 0.1
        done
        xdotool key Escape Escape
    done
    status=$(wait_exit)
    [ "$status" = 0 ] || fail "$way, then x: exit status $status"
    echo "real window: $way, then x, ended the program with status 0"
done
