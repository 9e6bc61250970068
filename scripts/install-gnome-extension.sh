#!/usr/bin/env bash
# Installs Worklark's GNOME Shell extension into your own extensions folder, in the
# form your GNOME Shell loads (a module from GNOME 45 on, the older form for 43 and 44).
# It is not enabled here: that is your choice, made with Worklark's "Allow…" button,
# the Extensions app, or `gnome-extensions enable worklark@tobrindunhaveld.nl`. On
# Wayland GNOME Shell sees a newly installed extension after you log out and in again.
set -euo pipefail

source_folder="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)/Worklark/platform/linux/gnome-shell"
uuid="worklark@tobrindunhaveld.nl"
target="${XDG_DATA_HOME:-$HOME/.local/share}/gnome-shell/extensions/$uuid"

version="$(gnome-shell --version 2>/dev/null | grep -o '[0-9][0-9]*' | head -n 1 || true)"
mkdir -p "$target"
cp "$source_folder/metadata.json" "$target/metadata.json"
if [ -n "$version" ] && [ "$version" -lt 45 ]; then
    cp "$source_folder/legacy/extension.js" "$target/extension.js"
    grep -v '^export ' "$source_folder/windows.js" > "$target/windows.js"
else
    cp "$source_folder/extension.js" "$target/extension.js"
    cp "$source_folder/windows.js" "$target/windows.js"
fi
echo "Installed the Worklark extension in $target"
echo "Enable it with Worklark's \"Allow…\" button or: gnome-extensions enable $uuid"
