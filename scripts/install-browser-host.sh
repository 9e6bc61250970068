#!/usr/bin/env bash
# Tells the browsers where Worklark's native-messaging host is: Chromium, Google Chrome
# and Firefox find the host manifest in the user's own folders and start the program
# named in it when Worklark's browser extension asks for it. With a second argument,
# the built extension (build/browser-extension) is also copied to the user's data
# folder, from where it is added to the browsers (see docs/browser-extension.md).
set -euo pipefail
program=$(realpath "$1")
extension=${2:-}
name=nl.tobrindunhaveld.worklark
chromium_extension=ddjgcaechdfnanhpaioicplponnlgdbj
firefox_extension=browser-tabs@worklark.tobrindunhaveld.nl
config="${XDG_CONFIG_HOME:-$HOME/.config}"

# The program's path as a JSON text: backslashes and double quotes escaped.
path_text="\"$(printf '%s' "$program" | sed 's/\\/\\\\/g; s/"/\\"/g')\""

# write_manifest FOLDER KEY VALUE: the host manifest, allowing the extension VALUE under KEY.
write_manifest() {
    mkdir -p "$1"
    cat >"$1/$name.json" <<MANIFEST
{
    "name": "$name",
    "description": "Worklark: the sites of the focused browser window",
    "path": $path_text,
    "type": "stdio",
    "$2": ["$3"]
}
MANIFEST
}

write_manifest "$config/chromium/NativeMessagingHosts" allowed_origins "chrome-extension://$chromium_extension/"
write_manifest "$config/google-chrome/NativeMessagingHosts" allowed_origins "chrome-extension://$chromium_extension/"
write_manifest "$HOME/.mozilla/native-messaging-hosts" allowed_extensions "$firefox_extension"

if [ -n "$extension" ]; then
    target="${XDG_DATA_HOME:-$HOME/.local/share}/Worklark/browser-extension"
    mkdir -p "$target"
    cp -r "$extension/chromium" "$extension/firefox" "$extension/worklark-firefox.xpi" "$target/"
    echo "Worklark's browser extension is in $target"
fi
