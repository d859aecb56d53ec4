#!/usr/bin/env bash
# Radicale over https with a self-signed certificate: refused without the CA file (TLS errors
# are never ignored), synced with it.
# tls.sh FURROW
source "$(dirname "$0")/servers.sh"
start_radicale tls
folder=$work/folder
"$python" "$here/local.py" new "$folder"
"$python" "$here/local.py" add "$folder" 12 14 2026 Dentist 10:30
sync_folder "$folder"
[ "$rc" = 1 ] && grep -qiF 'certificate' <<<"$out" || fail "an untrusted certificate was not refused: $rc $out"
sync_folder "$folder" --ca-file "$ca"
[ "$rc" = 0 ] || fail "the run with the CA file ended with $rc: $out"
grep -qF '|Dentist|20261214T103000|' <<<"$(phone list)" || fail "Dentist is not on the server"
exit $status
