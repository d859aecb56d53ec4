#!/usr/bin/env bash
# Three devices on one Radicale collection over many rounds: this calendar (furrow sync), a
# phone (python3-caldav) and another program's folder (vdirsyncer). Each round every device
# adds events, or changes or deletes any event it sees, at random; once, the server is killed and
# started again while furrow syncs. At the end all three hold the same events, each once:
# exactly what the devices last made of them.
# two_devices.sh FURROW [ROUNDS] [SEED]
source "$(dirname "$0")/servers.sh"
rounds=${2:-8}
seed=${3:-$$}
RANDOM=$seed
echo "seed $seed, $rounds rounds"
start_radicale
folder=$work/folder
"$python" "$here/local.py" new "$folder"

# vdirsyncer keeps its own folder of .ics files beside the collection.
vdir=$work/vdir
mkdir -p "$vdir" "$work/vdir-status"
cat >"$work/vdirsyncer.conf" <<CONF
[general]
status_path = "$work/vdir-status/"
[pair cal]
a = "folder"
b = "server"
collections = null
conflict_resolution = "b wins"
[storage folder]
type = "filesystem"
path = "$vdir/"
fileext = ".ics"
[storage server]
type = "caldav"
url = "$url"
username = "$user"
password.fetch = ["command", "cat", "$work/password"]
CONF
export VDIRSYNCER_CONFIG=$work/vdirsyncer.conf
vdir_sync() {
    yes | vdirsyncer discover >"$work/vdir.log" 2>&1 || true
    vdirsyncer sync >>"$work/vdir.log" 2>&1 || fail "vdirsyncer sync: $(tail -3 "$work/vdir.log")"
}

# Every event by a name of its own: the text it now has (unique), or gone. Any device may
# change or delete any event it can see; within one round no two devices touch the same
# event, so that the outcome is the last write and never a conflict.
declare -A expect touched
serial=0
next_text() { # PREFIX: a text no device used before
    serial=$((serial + 1))
    text=$1$serial
}
pick() { # a random live event no device touched this round, in $name (empty: none)
    local keys=() k
    for k in "${!expect[@]}"; do [ -n "${touched[$k]:-}" ] || keys+=("$k"); done
    name=
    [ ${#keys[@]} -gt 0 ] && name=${keys[RANDOM % ${#keys[@]}]}
    return 0
}
random_date() { printf '2027%02d%02d' $((RANDOM % 12 + 1)) $((RANDOM % 28 + 1)); }
ics() { # UID SUMMARY START
    printf 'BEGIN:VCALENDAR\r\nVERSION:2.0\r\nPRODID:-//other//EN\r\nBEGIN:VEVENT\r\nUID:%s\r\nDTSTAMP:20261213T000000Z\r\nDTSTART;VALUE=DATE:%s\r\nSUMMARY:%s\r\nEND:VEVENT\r\nEND:VCALENDAR\r\n' "$1" "$3" "$2"
}

# Where each device sees an event's current text; nothing when it has not seen it yet.
laptop_record() { # TEXT: "MONTH DAY N"
    local_day_files "$folder" | awk -v text="$1" '
        { split($1, p, /[\/.]/); key = p[1] " " p[2]; n[key]++ }
        $NF == text && $2 != 0 { print key, n[key]; exit }'
}
phone_uid() { phone list | awk -F'|' -v text="$1" '$2 == text { print $1; exit }'; }
vdir_file() { grep -l "^SUMMARY:$1"$'\r' "$vdir"/*.ics 2>/dev/null | head -1 || true; }

# act DEVICE: add one event, or change or delete one it sees.
act() {
    local device=$1 where
    case $((RANDOM % 4)) in
    0 | 1)
        next_text "$device"
        case $device in
        L)  # hours and minutes written both ways: "9:5" is "09:05"
            "$python" "$here/local.py" add "$folder" $((RANDOM % 12 + 1)) $((RANDOM % 28 + 1)) \
                2027 "$text" "$((RANDOM % 14 + 7)):$((RANDOM % 60))" ;;
        P) phone add "p$serial" "$text" "$(random_date)T1$((RANDOM % 10))0000" ;;
        V) ics "v$serial" "$text" "$(random_date)" >"$vdir/v$serial.ics" ;;
        esac
        expect[$device$serial]=$text
        touched[$device$serial]=1
        return 0
        ;;
    esac
    pick
    [ -n "$name" ] || return 0
    local old=${expect[$name]} change=$((RANDOM % 3))
    case $device in
    L) where=$(laptop_record "$old") ;;
    P) where=$(phone_uid "$old") ;;
    V) where=$(vdir_file "$old") ;;
    esac
    [ -n "$where" ] || return 0
    touched[$name]=1
    if [ "$change" = 0 ]; then
        case $device in
        L) "$python" "$here/local.py" blank "$folder" $where ;;
        P) phone delete "$where" ;;
        V) rm -f "$where" ;;
        esac
        unset "expect[$name]"
        return 0
    fi
    next_text "$device"
    case $device in
    L) "$python" "$here/local.py" edit "$folder" $where "$text" ;;
    P) phone change "$where" "$text" ;;
    V) sed -i "s/^SUMMARY:.*/SUMMARY:$text\r/" "$where" ;;
    esac
    expect[$name]=$text
}

restart_server() { # while furrow syncs
    local port=${url#http://127.0.0.1:}
    port=${port%%/*}
    local dir=$work/radicale-$port
    sync_folder "$folder" &
    local syncing=$!
    sleep 0.2
    kill "${pids[0]}"
    wait "${pids[0]}" 2>/dev/null || true
    radicale --config "$dir/config" >>"$dir/log" 2>&1 &
    pids[0]=$!
    wait_port "$port"
    wait "$syncing" || true
    echo "server restarted"
}

vdir_sync
for round in $(seq 1 "$rounds"); do
    touched=()
    for _ in 1 2 3; do
        act L
        act P
        act V
    done
    if [ "$round" = $((rounds / 2)) ]; then
        restart_server
    fi
    vdir_sync
    sync_folder "$folder"
    [ "$rc" = 0 ] || fail "round $round: furrow sync ended with $rc: $out"
done
# Everything reaches everyone.
for _ in 1 2; do
    sync_folder "$folder"
    [ "$rc" = 0 ] || fail "the last furrow sync ended with $rc: $out"
    vdir_sync
done

wanted=$(printf '%s\n' "${expect[@]}" | grep . | sort)
on_server=$(phone list | cut -d'|' -f2 | sort)
in_folder=$(local_day_files "$folder" | awk '$2 != 0 {print $NF}' | sort)
in_vdir=$(grep -h '^SUMMARY:' "$vdir"/*.ics 2>/dev/null | cut -d: -f2 | tr -d '\r' | sort)
[ "$on_server" = "$wanted" ] || fail "the server holds otherwise: $(diff <(echo "$wanted") <(echo "$on_server"))"
[ "$in_folder" = "$wanted" ] || fail "the day files hold otherwise: $(diff <(echo "$wanted") <(echo "$in_folder"))"
[ "$in_vdir" = "$wanted" ] || fail "vdirsyncer's folder holds otherwise: $(diff <(echo "$wanted") <(echo "$in_vdir"))"
echo "$(grep -c . <<<"$wanted") events on three devices"
exit $status
