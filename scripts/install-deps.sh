#!/usr/bin/env bash
# The Debian 12 packages the project needs, in three groups, and the one place that says so.
#
#   scripts/install-deps.sh run     building and running the calendar (make run)
#   scripts/install-deps.sh test    that, and everything the tests use (make test)
#   scripts/install-deps.sh bench   that, and the measuring scripts' tools (make bench)
#   scripts/install-deps.sh --package-of PROGRAM   the package that brings PROGRAM (tests/need.bash)
#
# Idempotent: it only calls apt-get when a package is missing. Each entry is a package, and
# after a colon what the tests look for of it: programs, or python:MODULE for Debian's python3.
set -euo pipefail

run_packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n
    libical-dev libicu-dev libsqlite3-dev qtkeychain-qt6-dev
)

test_packages=(
    git googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang:clang++ clang-format:clang-format libclang-rt-14-dev
    xvfb:Xvfb xdotool:xdotool x11-utils:xdpyinfo,xwininfo,xprop x11-xserver-utils:xrdb
    imagemagick:import fonts-dejavu-core fonts-liberation2
    dbus-x11:dbus-launch dbus-daemon:dbus-daemon,dbus-run-session dbus-bin:dbus-monitor,dbus-send
    at-spi2-core python3-pyatspi:python:pyatspi desktop-file-utils:desktop-file-validate
    dunst:dunst,dunstctl
    calcurse:calcurse khal:khal python3-icalendar:python:icalendar
    python3-recurring-ical-events:python:recurring_ical_events
    radicale:radicale xandikos:xandikos python3-caldav:python:caldav vdirsyncer:vdirsyncer
    gnome-keyring:gnome-keyring-daemon libsecret-tools:secret-tool openssl:openssl curl:curl
    poppler-utils:pdftotext,pdftoppm e2fsprogs:chattr bc:bc faketime:faketime
)

bench_packages=(
    hyperfine:hyperfine valgrind:valgrind
)

package_names() { # entries...
    local entry
    for entry in "$@"; do printf '%s\n' "${entry%%:*}"; done
}

# The package whose entry names PROGRAM (or python:MODULE), from the test and bench groups.
package_of() {
    local entry provides
    for entry in "${test_packages[@]}" "${bench_packages[@]}"; do
        [[ $entry == *:* ]] || continue
        provides=${entry#*:}
        if [[ ,$provides, == *",$1,"* ]]; then
            printf '%s\n' "${entry%%:*}"
            return 0
        fi
    done
    return 1
}

group=${1:-test}
case $group in
run) mapfile -t packages < <(package_names "${run_packages[@]}") ;;
test) mapfile -t packages < <(package_names "${run_packages[@]}" "${test_packages[@]}") ;;
bench)
    mapfile -t packages < <(package_names "${run_packages[@]}" "${test_packages[@]}" \
        "${bench_packages[@]}")
    ;;
--package-of)
    package_of "${2:?a program name}"
    exit
    ;;
*)
    echo "usage: $0 [run|test|bench] | --package-of PROGRAM" >&2
    exit 2
    ;;
esac

missing=()
for p in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$p")
    fi
done
[ ${#missing[@]} -eq 0 ] && exit 0

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo="sudo"; fi
echo "Installing: ${missing[*]}"
$sudo apt-get update -qq
DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
