#!/usr/bin/env bash
# Compares the window's start and rest with the build before sync and printing (commit
# d6d257d): builds both in release and hands them to scripts/measure-windows.sh, which
# starts them in turns in fresh folders and reports medians and the ratios of this tree's
# window to the older one (with the target of 1.0x: met or MISSED).
#
# Usage: scripts/measure-against-d6d257d.sh [runs] [idle seconds]
# Builds this tree's release preset in build/release, and the older commit in a temporary
# worktree that is removed again at the end.
set -euo pipefail
cd "$(dirname "$0")/.."

RUNS=${1:-9}
IDLE=${2:-10}
BASE_COMMIT=d6d257d

for tool in git cmake ninja; do
    command -v "$tool" >/dev/null || { echo "missing $tool (scripts/install-deps.sh)" >&2; exit 1; }
done

source scripts/window_session.bash
begin_session against
BASE_TREE=$WORK/base-tree
SESSION_CLEANUPS+=('[ ! -d "$BASE_TREE" ] || git worktree remove --force "$BASE_TREE" >/dev/null 2>&1')

# Release builds of the window, two compiler jobs at most. ccache (when there) is told the
# tree's root, so that the temporary tree's objects can come from an earlier run's.
build_release() {
    local tree=$1 launcher=()
    command -v ccache >/dev/null && launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache)
    (cd "$tree" && CCACHE_BASEDIR=$tree cmake --preset release "${launcher[@]}" >/dev/null &&
        CCACHE_BASEDIR=$tree cmake --build build/release -j2 --target furrowbook >/dev/null) ||
        fail "the release build in $tree failed"
}

echo "building this tree and $BASE_COMMIT in release ..." >&2
git worktree add --detach "$BASE_TREE" "$BASE_COMMIT" >/dev/null 2>&1 ||
    fail "git worktree add of $BASE_COMMIT failed"
build_release "$PWD"
build_release "$BASE_TREE"

NAME_A=$BASE_COMMIT NAME_B="this tree" TARGET=1.0 scripts/measure-windows.sh \
    "$BASE_TREE/build/release/bin/furrowbook" "$PWD/build/release/bin/furrowbook" "$RUNS" "$IDLE"
