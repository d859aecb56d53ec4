#!/usr/bin/env bash
# Installs the Debian 12 packages the build, the tests and the real-window checks need.
# Idempotent: it only calls apt-get when a package is missing.
set -euo pipefail

packages=(
    build-essential cmake ninja-build pkg-config
    qt6-base-dev qt6-base-dev-tools qt6-svg-dev qt6-qpa-plugins libgl-dev
    googletest libgtest-dev libgmock-dev libbenchmark-dev
    clang clang-format libclang-rt-14-dev
    xvfb xdotool x11-utils x11-xserver-utils imagemagick fonts-dejavu-core fonts-liberation2
    dbus-x11 at-spi2-core python3-pyatspi desktop-file-utils
    dbus-daemon dbus-bin dunst
    libical-dev calcurse python3-icalendar
    libsqlite3-dev
    qtkeychain-qt6-dev radicale xandikos python3-caldav gnome-keyring libsecret-tools openssl curl
    vdirsyncer
    qt6-tools-dev qt6-l10n-tools qt6-translations-l10n poppler-utils
)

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
