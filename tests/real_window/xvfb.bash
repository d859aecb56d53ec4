# A private X server for one run: start_xvfb and stop_xvfb. Needs $WORK (a scratch folder)
# and a `fail` function from the script that sources it.
XVFB_PID=""

# Starts Xvfb on a free display; extra arguments go to Xvfb (for example -dpi 192).
# The number is picked at random from a high range rather than with -displayfd: a server
# searching with -displayfd from 0 replaces the socket of a running server on its way, so
# servers of parallel runs made that way cut each other off.
start_xvfb() {
    local number
    for _ in $(seq 30); do
        number=$((RANDOM % 900 + 100))
        [ -e "/tmp/.X${number}-lock" ] && continue
        # Xvfb takes the lock before it makes its socket, and gives up when the number is taken.
        # -noreset: the probe below is the first client, and the reset that follows its
        # leaving would drop a client connecting meanwhile.
        Xvfb ":$number" -screen 0 1024x768x24 -nolisten tcp -noreset "$@" \
            >"$WORK/xvfb.log" 2>&1 &
        XVFB_PID=$!
        for _ in $(seq 200); do
            kill -0 "$XVFB_PID" 2>/dev/null || break
            if DISPLAY=":$number" xdpyinfo >/dev/null 2>&1; then
                export DISPLAY=":$number"
                return 0
            fi
            sleep 0.05
        done
        stop_xvfb
    done
    fail "Xvfb did not start: $(cat "$WORK/xvfb.log")"
}

# Ends the X server started by start_xvfb and waits until it is gone.
stop_xvfb() {
    if [ -n "$XVFB_PID" ]; then
        kill "$XVFB_PID" 2>/dev/null || true
        wait "$XVFB_PID" 2>/dev/null || true
    fi
    XVFB_PID=""
}
