# Shared steps of the real-window checks: a private X server, a fresh program folder and a
# fresh home folder, the real executable started in them, and clean-up on any exit.
# Source it with the executable's path as $1.
set -euo pipefail

EXE=$1
WORK=$(mktemp -d /tmp/furrowbook-window.XXXXXX)
PROGRAM_FOLDER=$WORK/program
export HOME=$WORK/home
mkdir -p "$PROGRAM_FOLDER" "$HOME"
cp "$EXE" "$PROGRAM_FOLDER/furrowbook"
XVFB_PID=""
APP_PID=""
WATCHER_PID=""

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$WATCHER_PID" ] && wait "$WATCHER_PID" 2>/dev/null || true
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        # A server still ending would hold its display against the next check.
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    if [ -s "$WORK/program.log" ]; then
        echo "--- the program's output:" >&2
        tail -n 20 "$WORK/program.log" >&2
    fi
    if [ -n "$XVFB_PID" ]; then
        kill -0 "$XVFB_PID" 2>/dev/null && echo "--- Xvfb on $DISPLAY still runs" >&2 ||
            echo "--- Xvfb on $DISPLAY has ended" >&2
        tail -n 5 "$WORK/xvfb.log" >&2 || true
    fi
    exit 1
}

# Starts Xvfb on the first free display; extra arguments go to Xvfb (for example -dpi 192).
# The server must answer a client before the program starts; one that went away again
# (another server's display, a server ended from outside) is replaced.
start_xvfb() {
    local attempt number
    for attempt in 1 2 3; do
        local fifo=$WORK/display.$attempt
        mkfifo "$fifo"
        Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$fifo" >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        number=""
        read -r -t 20 number <"$fifo" || true
        if [ -n "$number" ]; then
            export DISPLAY=":$number"
            for _ in $(seq 50); do
                kill -0 "$XVFB_PID" 2>/dev/null || break
                if xdotool getdisplaygeometry >/dev/null 2>&1; then
                    return 0
                fi
                sleep 0.1
            done
        fi
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
        XVFB_PID=""
    done
    fail "Xvfb did not start"
}

# Starts the copied executable in its program folder, in the background. A watcher records
# its exit status in a file, so that wait_exit works from a command substitution too (a
# subshell cannot wait for its parent's children).
start_program() {
    (
        cd "$PROGRAM_FOLDER"
        ./furrowbook >"$WORK/program.log" 2>&1 &
        echo $! >"$WORK/program.pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$WORK/status.tmp"
        mv "$WORK/status.tmp" "$WORK/status"
    ) &
    WATCHER_PID=$!
    for _ in $(seq 100); do
        [ -s "$WORK/program.pid" ] && break
        sleep 0.02
    done
    APP_PID=$(cat "$WORK/program.pid")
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
        if [ -f "$WORK/status" ]; then
            cat "$WORK/status"
            return 0
        fi
        sleep 0.1
    done
    fail "the program did not end"
}

# Ends the program as a user would: File, then Exit.
exit_through_menu() {
    local window=$1
    xdotool mousemove --window "$window" 18 8 click 1
    sleep 0.5
    xdotool key Down Down Return
}
