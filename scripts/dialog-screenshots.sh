#!/usr/bin/env bash
# Screenshots of the window and the New Repeating Reminder dialog in each language at 96 and 192 DPI, for looking
# at: whether every text is whole and every dialog fits.
# Usage: scripts/dialog-screenshots.sh FURROWBOOK OUTPUT_FOLDER
set -euo pipefail
source scripts/window_session.bash
EXE=$(realpath "$1")
OUT=$(realpath -m "$2")
mkdir -p "$OUT"
begin_session screenshots

# Waits for a window whose title matches; prints its id.
wait_for() {
    local id
    for _ in $(seq 100); do
        id=$(xdotool search --onlyvisible --name "$1" 2>/dev/null | tail -n 1 || true)
        [ -n "$id" ] && { echo "$id"; return 0; }
        sleep 0.1
    done
    fail "no window '$1'"
}
shot() {
    sleep 0.6
    import -window root "$OUT/$1.png"
}

for dpi in 96 192; do
    for lang in en_GB de_DE fr_FR es_ES; do
        unset QT_QPA_PLATFORM
        start_xvfb -screen 0 2048x1536x24 -dpi "$dpi"
        echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
        folder=$WORK/$lang-$dpi
        mkdir -p "$folder/home"
        cp "$EXE" "$folder/furrowbook"
        (cd "$folder" && HOME=$folder/home LANG=$lang.UTF-8 QT_ENABLE_HIGHDPI_SCALING=1 \
            dbus-run-session ./furrowbook >"$folder/log" 2>&1) &
        RUN_PID=$!
        main=$(wait_for "^Furrowbook")
        shot "$lang-$dpi-window"
        # A reminder to edit, typed into the entry box after a click into it (no window
        # manager gives the window the focus). The box lies at 120+240, 4200+720 twips.
        eval "$(xdotool getwindowgeometry --shell "$main")"
        read -r x y < <(awk -v w="$WIDTH" -v h="$HEIGHT" 'BEGIN {
            scale = w / 8670; menu = h - 6255 * scale
            printf "%d %d\n", (360 + 7935 / 2) * scale, menu + (4920 + 375 / 2) * scale }')
        xdotool mousemove --window "$main" "$x" "$y" click 1
        sleep 0.3
        xdotool type --delay 10 "Water the tomatoes in the greenhouse"
        xdotool key Return
        sleep 0.3
        # New Repeating Reminder, its ends on a date: the longest summary.
        xdotool key ctrl+shift+n
        wait_for "$(case $lang in de_DE) echo "Neue wiederkehrende";; fr_FR) echo "Nouveau rappel";; es_ES) echo "Nuevo recordatorio";; *) echo "New Repeating";; esac)" >/dev/null
        shot "$lang-$dpi-repeating"
        xdotool key Escape
        sleep 0.3
        kill "$RUN_PID" 2>/dev/null || true
        wait "$RUN_PID" 2>/dev/null || true
        RUN_PID=""
        stop_xvfb
    done
done
echo "screenshots in $OUT"
