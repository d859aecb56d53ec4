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

cleanup() {
    [ -n "$APP_PID" ] && kill "$APP_PID" 2>/dev/null || true
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null || true
    rm -rf "$WORK"
}
trap cleanup EXIT

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

# Starts Xvfb on the first free display; extra arguments go to Xvfb (for example -dpi 192).
start_xvfb() {
    local fifo=$WORK/display
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

# Starts the copied executable in its program folder, in the background. A watcher
# writes its exit status to a file, because wait_exit usually runs in a command
# substitution, a subshell that cannot wait for its parent's child.
start_program() {
    rm -f "$WORK/program.pid" "$WORK/program.status"
    (
        cd "$PROGRAM_FOLDER"
        ./furrowbook &
        echo $! >"$WORK/program.pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$WORK/program.status"
    ) >"$WORK/program.log" 2>&1 &
    for _ in $(seq 100); do
        [ -s "$WORK/program.pid" ] && break
        sleep 0.05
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
        if ! kill -0 "$APP_PID" 2>/dev/null; then
            cat "$WORK/program.log" >&2
            fail "the program ended before showing '$caption'"
        fi
        sleep 0.1
    done
    fail "no window '$caption' appeared"
}

# Waits for the program to end; prints its exit status.
wait_exit() {
    for _ in $(seq 100); do
        if [ -s "$WORK/program.status" ]; then
            APP_PID=""
            cat "$WORK/program.status"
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
