# Fails a check at once, naming the Debian package, when a program or Python module it uses is
# missing. The packages are the ones scripts/install-deps.sh lists, so that script stays the
# one truth of what the tests need.
#   need PROGRAM...          programs on the PATH
#   need python:MODULE...    modules of Debian's /usr/bin/python3
need() {
    local what package missing=()
    for what in "$@"; do
        if [[ $what == python:* ]]; then
            /usr/bin/python3 -c "import ${what#python:}" 2>/dev/null && continue
        else
            command -v "$what" >/dev/null && continue
        fi
        package=$(bash "$(dirname "${BASH_SOURCE[0]}")/../scripts/install-deps.sh" \
            --package-of "$what") || package="(not listed in scripts/install-deps.sh)"
        missing+=("$what: Debian package $package")
    done
    [ ${#missing[@]} -eq 0 ] && return 0
    printf 'missing %s; install it with: scripts/install-deps.sh test\n' "${missing[@]}" >&2
    exit 1
}
