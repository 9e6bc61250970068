#!/usr/bin/env python3
# Writes a desktop entry from its template with Name, GenericName, Comment and Keywords in
# every language that has a translation of them (context "DesktopEntry" of the .ts files).
# Usage: translate-desktop-entry.py TEMPLATE OUTPUT worklark_de.ts ...
import re
import sys
import xml.etree.ElementTree as ElementTree

TRANSLATED_KEYS = ("Name", "GenericName", "Comment", "Keywords")


def translations(ts_file):
    found = {}
    for context in ElementTree.parse(ts_file).getroot().iter("context"):
        if context.findtext("name") != "DesktopEntry":
            continue
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "vanished", "obsolete"):
                continue
            if translation.text:
                found[message.findtext("source")] = translation.text
    return found


def escaped(value):
    # A desktop-entry string: no line breaks, backslashes escaped.
    return value.replace("\\", "\\\\").replace("\n", "\\n").replace("\t", "\\t")


def main():
    template, output, ts_files = sys.argv[1], sys.argv[2], sys.argv[3:]
    languages = []
    for ts_file in sorted(ts_files):
        language = re.search(r"_([A-Za-z]{2,3}(?:_[A-Z]{2})?)\.ts$", ts_file).group(1)
        languages.append((language, translations(ts_file)))
    lines = []
    with open(template, encoding="utf-8") as source:
        for line in source.read().splitlines():
            lines.append(line)
            key, _, value = line.partition("=")
            if key not in TRANSLATED_KEYS:
                continue
            for language, texts in languages:
                if value not in texts:
                    sys.exit(f"worklark_{language}.ts has no translation of the desktop entry's {key} \"{value}\"")
                lines.append(f"{key}[{language}]={escaped(texts[value])}")
    with open(output, "w", encoding="utf-8") as target:
        target.write("\n".join(lines) + "\n")


if __name__ == "__main__":
    main()
