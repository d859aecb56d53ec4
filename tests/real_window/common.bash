# Shared steps of the real-window checks: a private X server, a fresh program folder and a
# fresh home folder, the real executable started in them, and clean-up on any exit.
# Source it with the executable's path as $1.
set -euo pipefail

EXE=$1
WORK=$(mktemp -d /tmp/furrowbook-window.XXXXXX)
PROGRAM_FOLDER=$WORK/program
export HOME=$WORK/home
# The checks read the window's English texts, whatever language the machine speaks; a check
# that wants another language sets LANG for the program it starts.
export LANG=C.UTF-8
unset LANGUAGE LC_ALL LC_MESSAGES
mkdir -p "$PROGRAM_FOLDER" "$HOME"
cp "$EXE" "$PROGRAM_FOLDER/furrowbook"
APP_PID=""
source "$(dirname "${BASH_SOURCE[0]}")/xvfb.bash"
source "$(dirname "${BASH_SOURCE[0]}")/../need.bash"
need Xvfb xdotool xdpyinfo xwininfo xprop import

WATCHER_PIDS=()

# Ends these processes: TERM, up to five seconds to go, then KILL. A program still ending
# would write into WORK (the hand-off file, its exit status) after WORK was removed.
end_processes() {
    local pid
    for pid in "$@"; do
        [ -n "$pid" ] && kill "$pid" 2>/dev/null || true
    done
    for pid in "$@"; do
        [ -n "$pid" ] || continue
        for _ in $(seq 50); do
            kill -0 "$pid" 2>/dev/null || break
            sleep 0.1
        done
        kill -KILL "$pid" 2>/dev/null || true
    done
}

cleanup() {
    end_processes "$APP_PID"
    local pid
    for pid in "${WATCHER_PIDS[@]}"; do
        wait "$pid" 2>/dev/null || true
    done
    stop_xvfb
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/program.log" ]; then sed 's/^/program: /' "$WORK/program.log" >&2; fi
    if [ -s "$WORK/exit_status" ]; then echo "program exit status $(cat "$WORK/exit_status")" >&2; fi
    exit 1
}

# Starts the copied executable in its program folder, in the background. A watcher of our
# own waits for it and writes its exit status, because a command substitution (such as
# `status=$(wait_exit)`) cannot wait for a process its parent started.
start_program() {
    rm -f "$WORK/app_pid" "$WORK/exit_status"
    (
        cd "$PROGRAM_FOLDER"
        env ${PROGRAM_LANG:+LANG=$PROGRAM_LANG} ./furrowbook >"$WORK/program.log" 2>&1 &
        echo $! >"$WORK/app_pid.new" && mv "$WORK/app_pid.new" "$WORK/app_pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$WORK/exit_status.new" && mv "$WORK/exit_status.new" "$WORK/exit_status"
    ) &
    WATCHER_PIDS+=($!)
    for _ in $(seq 100); do
        [ -s "$WORK/app_pid" ] && break
        sleep 0.05
    done
    APP_PID=$(cat "$WORK/app_pid")
}

# Waits until a window with exactly this caption is mapped; prints its id.
wait_window() {
    local caption=$1 tries=${2:-100} id
    for _ in $(seq "$tries"); do
        id=$(xdotool search --onlyvisible --name "^${caption}\$" 2>/dev/null | head -n 1 || true)
        if [ -n "$id" ]; then
            echo "$id"
            return 0
        fi
        kill -0 "$APP_PID" 2>/dev/null || fail "the program ended before showing '$caption'"
        sleep 0.1
    done
    fail "no window '$caption' appeared"
}

# Waits for the program to end; prints its exit status.
wait_exit() {
    for _ in $(seq 100); do
        if [ -s "$WORK/exit_status" ]; then
            cat "$WORK/exit_status"
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

# Ends the program as a user would: File, then Exit, its last item (Up from no selection
# wraps to it, however many items come before). On a loaded machine the menu may open
# after the keys were sent, so a try that did not end the program is made again.
exit_through_menu() {
    local window=$1
    for _ in 1 2 3 4 5; do
        xdotool mousemove --window "$window" 18 8 click 1
        sleep 0.7
        xdotool key Up Return
        for _ in $(seq 30); do
            kill -0 "$APP_PID" 2>/dev/null || return 0
            sleep 0.1
        done
        xdotool key Escape Escape
    done
}

# The desktops each DPI check runs on, as dpi:scaling: 96, and 192 with Qt's own scaling on
# and off.
DPI_RUNS="96:1 192:1 192:0"

# Starts the program on a desktop of a run's DPI (dpi:scaling), told as desktops tell it
# (Xft.dpi); its window's id goes in WINDOW.
start_at_dpi() {
    local dpi=${1%:*}
    export QT_ENABLE_HIGHDPI_SCALING=${1#*:}
    start_xvfb -screen 0 2048x1536x24 -dpi "$dpi"
    echo "Xft.dpi: $dpi" | xrdb -nocpp -merge
    start_program
    WINDOW=$(wait_window "Furrowbook from the Tilthwise")
}

# Ends the program through its menu, fails unless it ended well, and stops the desktop.
end_at_dpi() { # window run
    exit_through_menu "$1"
    local status
    status=$(wait_exit)
    [ "$status" = 0 ] || fail "exit status $status at $2"
    stop_xvfb
}
