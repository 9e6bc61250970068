#!/usr/bin/env bash
# Draws the overview, the prompt panel and the settings page in one or more
# languages to PNG, to look for texts that are cut or run over.
#
#   scripts/render-languages.sh [OUTPUT_FOLDER] [LANGUAGE...]
#
# LANGUAGE is a translation's suffix (de es fr it nl pt_BR, or en for the
# source texts); without one, every shipped language. Pictures go to
# OUTPUT_FOLDER/<language>/ (default build/language-pictures). The compiled
# translations are taken from build/Worklark, or from WORKLARK_RENDER_TRANSLATIONS.
# The views' tests check English texts, so in another language their checks may
# fail; the pictures are drawn all the same.
set -euo pipefail
cd "$(dirname "$0")/.."
root=$(pwd)
build="$root/build"
output=$(realpath -m "${1:-$build/language-pictures}")
shift || true
languages=("$@")
if [ ${#languages[@]} -eq 0 ]; then
    languages=(en de es fr it nl pt_BR)
fi

cmake --build "$build" -j4 --target worklark overview_tests panels_tests settingsui_tests >/dev/null

for language in "${languages[@]}"; do
    into="$output/$language"
    mkdir -p "$into"
    environment=(QT_QPA_PLATFORM=offscreen)
    if [ "$language" != en ]; then
        environment+=(WORKLARK_TEST_LANGUAGE="$language" WORKLARK_TEST_TRANSLATIONS="${WORKLARK_RENDER_TRANSLATIONS:-$build/Worklark}")
    fi
    home=$(mktemp -d)
    env "${environment[@]}" WORKLARK_TEST_HOME="$home/overview" \
        "$build/tests/overview/overview_tests" --gtest_filter='OverviewRender.*' >/dev/null 2>&1 || true
    cp "$home"/overview/overview*.png "$into/"
    env "${environment[@]}" WORKLARK_TEST_HOME="$home/panels" \
        "$build/tests/panels/panels_tests" --gtest_filter='CardPicturesTest.*' >/dev/null 2>&1 || true
    cp "$build/tests/panels/card-question.png" "$into/prompt-panel.png"
    env "${environment[@]}" WORKLARK_TEST_HOME="$home/settings" WL_SETTINGS_PICTURES="$into" \
        "$build/tests/settingsui/settingsui_tests" --gtest_filter='*RenderSettingsAndOnboarding*' >/dev/null 2>&1 || true
    rm -rf "$home"
    echo "$language: $into"
done
