#!/usr/bin/env bash
# Puts Worklark's desktop entries (the program and its widget) and its icon into the
# user's folders, so the desktop knows the programs, shows their icon and hands
# worklark:// links to Worklark.
# Usage: install-desktop-entry.sh build/bin/worklark [build/bin/worklark-widget]
set -euo pipefail
program=$(realpath "$1")
widget=$(realpath "${2:-$(dirname "$program")/worklark-widget}")
data="${XDG_DATA_HOME:-$HOME/.local/share}"
folder="$data/applications"
mkdir -p "$folder"
entry="$folder/nl.tobrindunhaveld.worklark.desktop"
cat >"$entry" <<ENTRY
[Desktop Entry]
Type=Application
Name=Worklark
Comment=Counts the hours you work for clients
Exec=$program %u
Icon=nl.tobrindunhaveld.worklark
Terminal=false
Categories=Office;ProjectManagement;
MimeType=x-scheme-handler/worklark;
StartupWMClass=worklark
ENTRY
if [ -x "$widget" ]; then
    cat >"$folder/nl.tobrindunhaveld.worklark.widget.desktop" <<ENTRY
[Desktop Entry]
Type=Application
Name=Worklark Widget
Comment=Today's hours on the desktop
Exec=$widget
Icon=nl.tobrindunhaveld.worklark
Terminal=false
Categories=Office;
StartupWMClass=worklark-widget
ENTRY
fi
# The icon, rendered into the theme's sizes by the build.
icons="$(dirname "$program")/../icons/hicolor"
if [ -d "$icons" ]; then
    mkdir -p "$data/icons/hicolor"
    cp -r "$icons/." "$data/icons/hicolor/"
    if command -v gtk-update-icon-cache >/dev/null 2>&1; then
        gtk-update-icon-cache -q -t "$data/icons/hicolor" >/dev/null 2>&1 || true
    fi
fi
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$folder" >/dev/null 2>&1 || true
fi
if command -v xdg-mime >/dev/null 2>&1; then
    xdg-mime default nl.tobrindunhaveld.worklark.desktop x-scheme-handler/worklark >/dev/null 2>&1 || true
fi
