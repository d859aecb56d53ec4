# Sourced by the sync checks: Radicale and Xandikos on free 127.0.0.1 ports with storage in
# the check's own folder, the phone, the laptop's folder, and a trap that stops every server.
set -euo pipefail
furrow=$1
here=$(cd "$(dirname "${BASH_SOURCE[0]}")" && pwd)
python=/usr/bin/python3 # Debian's, which has the caldav module
source "$here/../need.bash"
need radicale xandikos curl openssl python:caldav python:icalendar
work=$(mktemp -d /tmp/furrowbook-caldav.XXXXXX)
pids=()
stop_servers() {
    local pid
    for pid in "${pids[@]}"; do kill "$pid" 2>/dev/null || true; done
    for pid in "${pids[@]}"; do wait "$pid" 2>/dev/null || true; done
    rm -rf "$work"
}
trap stop_servers EXIT
export HOME=$work/home TZ=UTC
mkdir -p "$HOME"
user=alice
# A space and a colon: the password reaches the server whole through the password command.
printf '%s\n' 's3cret pw:x' >"$work/password"
password_command="cat $work/password"
status=0

fail() {
    printf 'FAILED: %s\n' "$*"
    status=1
}

free_port() {
    "$python" -c 'import socket; s = socket.socket(); s.bind(("127.0.0.1", 0)); print(s.getsockname()[1])'
}

wait_port() { # PORT
    local i
    for i in $(seq 1 100); do
        (exec 3<>"/dev/tcp/127.0.0.1/$1") 2>/dev/null && return 0
        sleep 0.1
    done
    echo "nothing listens on port $1" >&2
    return 1
}

# start_radicale [tls]: sets url to a fresh calendar collection of alice.
start_radicale() {
    local port dir scheme=http ssl=False
    port=$(free_port)
    dir=$work/radicale-$port
    mkdir -p "$dir"
    printf '%s:%s\n' "$user" "$(cat "$work/password")" >"$dir/users"
    if [ "${1:-}" = tls ]; then
        scheme=https ssl=True
        openssl req -x509 -newkey rsa:2048 -nodes -keyout "$dir/tls.key" -out "$dir/tls.crt" \
            -days 2 -subj /CN=127.0.0.1 -addext subjectAltName=IP:127.0.0.1 2>/dev/null
    fi
    cat >"$dir/config" <<CONFIG
[server]
hosts = 127.0.0.1:$port
ssl = $ssl
certificate = $dir/tls.crt
key = $dir/tls.key
[auth]
type = htpasswd
htpasswd_filename = $dir/users
htpasswd_encryption = plain
delay = 0
[rights]
type = owner_only
[storage]
filesystem_folder = $dir/collections
[logging]
level = warning
CONFIG
    radicale --config "$dir/config" >"$dir/log" 2>&1 &
    pids+=($!)
    wait_port "$port"
    url=$scheme://127.0.0.1:$port/$user/calendar/
    ca=$dir/tls.crt
    make_calendar
}

# start_xandikos: Xandikos behind the fault proxy (Basic auth; rules in $rules).
start_xandikos() {
    local port proxy dir
    port=$(free_port)
    proxy=$(free_port)
    dir=$work/xandikos-$port
    mkdir -p "$dir"
    rules=$dir/rules
    : >"$rules"
    xandikos -d "$dir/data" --autocreate -l 127.0.0.1 -p "$port" \
        --current-user-principal "/$user/" >"$dir/log" 2>&1 &
    pids+=($!)
    "$python" "$here/fault_proxy.py" "$proxy" "$port" "$user" "$work/password" "$rules" \
        >"$dir/proxy.log" 2>&1 &
    pids+=($!)
    wait_port "$port"
    wait_port "$proxy"
    url=http://127.0.0.1:$proxy/$user/calendar/
    make_calendar
}

make_calendar() {
    local answer
    answer=$(curl -sS -o /dev/null -w '%{http_code}' ${ca:+--cacert "$ca"} -X MKCALENDAR \
        -u "$user:$(cat "$work/password")" "$url")
    case $answer in 201 | 200) ;; *) echo "MKCALENDAR $url answered $answer" >&2 && return 1 ;; esac
}

phone() { # VERB ARGS...
    "$python" "$here/phone.py" "$url" --user "$user" --password "$(cat "$work/password")" \
        ${ca:+--ca "$ca"} "$@"
}

local_day_files() { # FOLDER: every whole record, one line each
    "$python" "$here/../ical/day_files.py" show "$1"
}

# sync FOLDER [FLAGS...]: one run of furrow sync; its output in $out, its status in $rc.
sync_folder() {
    local folder=$1
    shift
    rc=0
    out=$("$furrow" sync --folder "$folder" --url "$url" --user "$user" \
        --password-command "$password_command" "$@" 2>&1) || rc=$?
    if grep -qF 's3cret pw' <<<"$out"; then fail "the password shows in furrow's output"; fi
}

server_count() { # how many resources the collection holds (not itself), from the server
    curl -sS ${ca:+--cacert "$ca"} -X PROPFIND -H 'Depth: 1' -H 'Content-Type: application/xml' \
        -u "$user:$(cat "$work/password")" --data '<propfind xmlns="DAV:"><prop><getetag/></prop></propfind>' \
        "$url" | grep -o '<[A-Za-z0-9:]*href>[^<]*<' | grep -v '/<$' | grep -c . || true
}

day_files_digest() { # FOLDER
    (cd "$1" && find . -name '*.rmd' -exec sha256sum {} + | sort)
}
