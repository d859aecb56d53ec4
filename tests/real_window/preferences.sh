#!/usr/bin/env bash
# Tools > Preferences in the real executable: the preferences window is owned by the main
# window (so task bars leave it out), offers minimise and maximise, saves a days choice made
# from the keyboard at once, and closes through OK, after which the program ends normally.
source "$(dirname "$0")/common.bash" "$1"

start_xvfb
start_program
main=$(wait_window "Furrowbook from the Tilthwise")

# Tools, then Preferences: File opens under a click, Right moves along the menu bar to
# Tools, past Edit, whatever the menus' widths, and P (its access key) chooses Preferences
# wherever it stands in the menu. On a loaded machine the menu may open after the keys were
# sent, so a try that showed no window is made again.
pref=""
for _ in 1 2 3 4 5; do
    xdotool mousemove --window "$main" 18 8 click 1
    sleep 0.7
    xdotool key Right Right p
    for _ in $(seq 30); do
        pref=$(xdotool search --onlyvisible --name '^Calendar Preferences$' 2>/dev/null | head -n 1 || true)
        [ -n "$pref" ] && break 2
        sleep 0.1
    done
    xdotool key Escape Escape
done
[ -n "$pref" ] || fail "Tools > Preferences showed no window"

props=$(xprop -id "$pref")
owner=$(awk '/^WM_TRANSIENT_FOR/ {print $NF}' <<<"$props")
[ "$((owner))" = "$((main))" ] || fail "not owned by the main window: '$owner' vs $main"
grep -q '^_NET_WM_WINDOW_TYPE(ATOM) = _NET_WM_WINDOW_TYPE_DIALOG' <<<"$props" ||
    fail "window type: $(grep _NET_WM_WINDOW_TYPE <<<"$props")"
# Motif decorations: border, resize handle, title, menu, minimise and maximise (0x7e).
motif=$(awk -F', ' '/^_MOTIF_WM_HINTS/ {print $3}' <<<"$props")
[ "$((motif & 0x7e))" = "$((0x7e))" ] || fail "decorations $motif"

# The focus starts on the days list: Down chooses its first entry, which is saved at once.
xdotool key Down
for _ in $(seq 50); do
    [ "$(od -An -tx1 "$PROGRAM_FOLDER/Preferences.rmx" 2>/dev/null | tr -d ' \n')" = 000000000100 ] &&
        break
    sleep 0.1
done
[ "$(od -An -tx1 "$PROGRAM_FOLDER/Preferences.rmx" | tr -d ' \n')" = 000000000100 ] ||
    fail "preferences file: $(od -An -tx1 "$PROGRAM_FOLDER/Preferences.rmx")"

# OK sits at 3240,1200 twips, 1215 x 495: its middle at 96 DPI.
xdotool mousemove --window "$pref" 256 96 click 1
for _ in $(seq 50); do
    xdotool search --onlyvisible --name '^Calendar Preferences$' >/dev/null 2>&1 || break
    sleep 0.1
done
xdotool search --onlyvisible --name '^Calendar Preferences$' >/dev/null 2>&1 &&
    fail "the preferences window is still shown"

exit_through_menu "$main"
status=$(wait_exit)
[ "$status" = 0 ] || fail "exit status $status"
echo "real window: preferences owned by the main window, days saved, closed through OK"
