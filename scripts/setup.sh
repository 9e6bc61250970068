#!/usr/bin/env bash
# Installs every Debian package that building, testing and running Worklark needs.
# Safe to run again: when everything is already there it only checks and returns.
set -euo pipefail

packages=(
    build-essential cmake ninja-build ccache lld pkg-config git
    qt6-base-dev qt6-base-dev-tools qt6-qpa-plugins libqt6sql6-sqlite
    qt6-charts-dev qt6-httpserver-dev qt6-svg-dev
    qt6-tools-dev qt6-tools-dev-tools qt6-l10n-tools qt6-translations-l10n
    qtkeychain-qt6-dev libsecret-1-0 gnome-keyring libsimdjson-dev
    qt6-websockets-dev libqt6sql6-psql postgresql openssl libssl-dev
    libxcb1-dev libxcb-ewmh-dev libxcb-screensaver0-dev libxcb-sync-dev libxcb-xfixes0-dev libxkbcommon-dev libgl-dev libpulse-dev
    libgtest-dev libgmock-dev googletest libbenchmark-dev
    libwayland-dev libwayland-bin wayland-protocols plasma-wayland-protocols qt6-declarative-dev
    xvfb xauth openbox picom xdotool xclip x11-utils dbus dbus-x11 pulseaudio-utils pulseaudio
    chromium firefox-esr
    sway xwayland foot wtype
    mousepad xterm
    gnome-shell kwin-wayland evolution-data-server kdeconnect
    fonts-dejavu-core poppler-utils curl
    hyperfine
    python3 debhelper dpkg-dev lintian reuse appstream appstream-compose desktop-file-utils
    systemd libglib2.0-bin man-db groff-base
)

missing=()
for package in "${packages[@]}"; do
    if ! dpkg-query -W -f='${Status}' "$package" 2>/dev/null | grep -q 'install ok installed'; then
        missing+=("$package")
    fi
done

if [ ${#missing[@]} -gt 0 ]; then
    sudo_cmd=()
    if [ "$(id -u)" -ne 0 ]; then
        sudo_cmd=(sudo)
    fi
    export DEBIAN_FRONTEND=noninteractive
    "${sudo_cmd[@]}" apt-get update -q
    "${sudo_cmd[@]}" apt-get install -y -q --no-install-recommends "${missing[@]}"
fi
