#!/usr/bin/env bash
# Puts Worklark's desktop entry into the user's applications folder, so the
# desktop knows the program and hands it worklark:// links.
set -euo pipefail
program=$(realpath "$1")
folder="${XDG_DATA_HOME:-$HOME/.local/share}/applications"
mkdir -p "$folder"
entry="$folder/nl.tobrindunhaveld.worklark.desktop"
cat >"$entry" <<ENTRY
[Desktop Entry]
Type=Application
Name=Worklark
Comment=Counts the hours you work for clients
Exec=$program %u
Terminal=false
Categories=Office;ProjectManagement;
MimeType=x-scheme-handler/worklark;
StartupWMClass=worklark
ENTRY
if command -v update-desktop-database >/dev/null 2>&1; then
    update-desktop-database "$folder" >/dev/null 2>&1 || true
fi
if command -v xdg-mime >/dev/null 2>&1; then
    xdg-mime default nl.tobrindunhaveld.worklark.desktop x-scheme-handler/worklark >/dev/null 2>&1 || true
fi
