#!/usr/bin/env bash
# `cmake --install` into a fresh folder (with a space in its path) gives a program folder:
# the executable, its icon and a desktop entry pointing at both.
# Arguments: the cmake executable and the build folder.
set -euo pipefail
CMAKE=$1
BUILD=$2
WORK=$(mktemp -d /tmp/furrowbook-install.XXXXXX)
trap 'rm -rf "$WORK"' EXIT
PREFIX="$WORK/my apps/furrowbook"

fail() {
    echo "FAIL: $*" >&2
    exit 1
}

"$CMAKE" --install "$BUILD" --prefix "$PREFIX" >/dev/null
[ -x "$PREFIX/furrowbook" ] || fail "no executable"
[ -s "$PREFIX/furrowbook.svg" ] || fail "no icon"
entry="$PREFIX/furrowbook.desktop"
[ -f "$entry" ] || fail "no desktop entry"
grep -qx "Exec=\"$PREFIX/furrowbook\"" "$entry" || fail "Exec line: $(grep ^Exec= "$entry")"
grep -qx "Icon=$PREFIX/furrowbook.svg" "$entry" || fail "Icon line: $(grep ^Icon= "$entry")"
grep -qx "Type=Application" "$entry" || fail "no Type line"
desktop-file-validate "$entry" || fail "the desktop entry does not validate"
echo "install: executable, icon and desktop entry in $PREFIX"
