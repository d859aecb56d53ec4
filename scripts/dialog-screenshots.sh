#!/usr/bin/env bash
# Screenshots of the window and its dialogs in each language at 96 and 192 DPI, for looking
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
        xdotool windowactivate --sync "$main" 2>/dev/null || true
        shot "$lang-$dpi-window"
        # A reminder to edit: typed into the entry box, which has the focus at start.
        xdotool type --delay 10 "Water the tomatoes in the greenhouse"
        xdotool key Return
        sleep 0.3
        # New Repeating Reminder, its ends on a date: the longest summary.
        xdotool key ctrl+shift+n
        dialog=$(wait_for "$(case $lang in de_DE) echo "Neue wiederkehrende";; fr_FR) echo "Nouveau rappel";; es_ES) echo "Nuevo recordatorio";; *) echo "New Repeating";; esac)")
        shot "$lang-$dpi-repeating"
        xdotool key Escape
        sleep 0.3
        # Edit Reminder on the day's first entry: the day view, its first row, F2.
        xdotool key shift+Tab
        xdotool key Home F2
        shot "$lang-$dpi-edit"
        xdotool key Escape
        sleep 0.3
        # Tools > Sync Settings...: F10 opens File; Tools is the third menu, its second item.
        xdotool key F10 Right Right Down Down Return
        shot "$lang-$dpi-sync-settings"
        xdotool key Escape
        kill "$RUN_PID" 2>/dev/null || true
        wait "$RUN_PID" 2>/dev/null || true
        RUN_PID=""
        stop_xvfb
    done
done
echo "screenshots in $OUT"
