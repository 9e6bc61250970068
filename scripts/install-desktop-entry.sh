#!/usr/bin/env bash
# Puts Worklark's desktop entries (the program and its widget) and its icon into the
# user's folders, so the desktop knows the programs, shows their icon and hands
# worklark:// links to Worklark.
# Usage: install-desktop-entry.sh build/bin/worklark [build/bin/worklark-widget]
# This is for a copy in the build tree: `cmake --install` and the packages install the
# programs' own entries.
set -euo pipefail
program=$(realpath "$1")
widget=$(realpath "${2:-$(dirname "$program")/worklark-widget}")

# exec_argument PATH: the path as one argument of an Exec line. In double quotes when it holds
# a reserved character, with \ " ` $ escaped inside them; a literal % doubled; and then every
# backslash doubled once more, since the value is itself an escaped string.
exec_argument() {
    local value=$1 quoted
    quoted=$(printf '%s' "$value" | sed -e 's/[\\"`$]/\\&/g' -e 's/%/%%/g')
    if [ "$quoted" != "$value" ] || [[ "$value" == *[[:space:]\'\<\>~\|\&\;\*\?\#\(\)]* ]]; then
        quoted="\"$quoted\""
    fi
    printf '%s' "${quoted//\\/\\\\}"
}

data="${XDG_DATA_HOME:-$HOME/.local/share}"
folder="$data/applications"
mkdir -p "$folder"
entry="$folder/nl.tobrindunhaveld.worklark.desktop"
cat >"$entry" <<ENTRY
[Desktop Entry]
Type=Application
Name=Worklark
Comment=Counts the hours you work for clients
Exec=$(exec_argument "$program") %u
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
Exec=$(exec_argument "$widget")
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
