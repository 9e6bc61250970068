#!/usr/bin/env bash
# Brings translations/worklark_<language>.ts up to date with the texts of the
# program and the widget: new texts come in unfinished, translated ones stay.
# Without locations, a change of code leaves the files alone unless a text changes.
set -euo pipefail
cd "$(dirname "$0")/.."
lupdate=$(command -v lupdate || echo /usr/lib/qt6/bin/lupdate)
sources=$(mktemp)
trap 'rm -f "$sources"' EXIT
find Worklark WorklarkWidget \( -name '*.cpp' -o -name '*.h' \) | sort > "$sources"
for language in de es fr it nl pt_BR; do
    "$lupdate" -silent -locations none -no-obsolete -target-language "$language" \
        @"$sources" -ts "translations/worklark_${language}.ts"
done
