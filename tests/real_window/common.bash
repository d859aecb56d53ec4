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
    rm -f "$fifo"
    mkfifo "$fifo"
    Xvfb -displayfd 3 -screen 0 1024x768x24 -nolisten tcp "$@" 3>"$fifo" >/dev/null 2>&1 &
    XVFB_PID=$!
    local number
    read -r -t 20 number <"$fifo" || fail "Xvfb did not start"
    export DISPLAY=":$number"
}

# Ends the X server started by start_xvfb, so that another can start.
stop_xvfb() {
    [ -n "$XVFB_PID" ] && kill "$XVFB_PID" 2>/dev/null && wait "$XVFB_PID" 2>/dev/null || true
    XVFB_PID=""
}

# Starts the copied executable in its program folder, in the background. A watcher of our
# own waits for it and writes its exit status, because a command substitution (such as
# `status=$(wait_exit)`) cannot wait for a process its parent started.
start_program() {
    rm -f "$WORK/app_pid" "$WORK/exit_status"
    (
        cd "$PROGRAM_FOLDER"
        ./furrowbook >"$WORK/program.log" 2>&1 &
        echo $! >"$WORK/app_pid.new" && mv "$WORK/app_pid.new" "$WORK/app_pid"
        status=0
        wait $! || status=$?
        echo "$status" >"$WORK/exit_status.new" && mv "$WORK/exit_status.new" "$WORK/exit_status"
    ) &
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

# Ends the program as a user would: File, then Exit.
exit_through_menu() {
    local window=$1
    xdotool mousemove --window "$window" 18 8 click 1
    sleep 0.5
    xdotool key Down Down Return
}
