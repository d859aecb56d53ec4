# The scratch folder, X server and session bus of the scripts that start the window or
# furrow to measure them. Source it from the tree's root, then `begin_session NAME`:
# WORK is a fresh folder /tmp/furrowbook-NAME.XXXXXX, and when the script ends, however it
# ends, the program in RUN_PID, the commands in SESSION_CLEANUPS, the bus started by
# start_desktop and the X server are stopped, and WORK is removed.
source tests/real_window/xvfb.bash

WORK=""
RUN_PID=""
DBUS_SESSION_BUS_PID=""
SESSION_CLEANUPS=()

fail() {
    echo "$*" >&2
    exit 1
}

end_session() {
    local step
    [ -n "$RUN_PID" ] && kill "$RUN_PID" 2>/dev/null || true
    for step in "${SESSION_CLEANUPS[@]}"; do
        eval "$step" || true
    done
    [ -n "$DBUS_SESSION_BUS_PID" ] && kill "$DBUS_SESSION_BUS_PID" 2>/dev/null || true
    stop_xvfb
    [ -n "$WORK" ] && rm -rf "$WORK"
}

begin_session() { # name
    WORK=$(mktemp -d "/tmp/furrowbook-$1.XXXXXX")
    trap end_session EXIT
}

# A desktop's X server and session bus, for a real window.
start_desktop() {
    unset QT_QPA_PLATFORM
    start_xvfb
    eval "$(dbus-launch --sh-syntax)"
}
