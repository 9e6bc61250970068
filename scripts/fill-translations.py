#!/usr/bin/env python3
"""Fills translations into a .ts file from a table of tab-separated lines.

    scripts/fill-translations.py translations/worklark_de.ts german.tsv

Each line of the table: context, source, translation (tab-separated). Tabs,
newlines and backslashes inside a text are written \\t, \\n and \\\\. A plural
message (a source with %n) takes one translation column per plural form of
the language, as many as the <numerusform> lines lupdate wrote (Qt 6.4
gives all six of Worklark's other languages two: one, other).
A filled message loses type="unfinished". A line whose context and source the
file does not hold is reported and left out; nothing else in the file changes.
"""

import os
import shutil
import subprocess
import sys
import xml.etree.ElementTree as ET


def unescape(text):
    out, i = [], 0
    while i < len(text):
        if text[i] == "\\" and i + 1 < len(text):
            out.append({"t": "\t", "n": "\n", "\\": "\\"}.get(text[i + 1], text[i : i + 2]))
            i += 2
        else:
            out.append(text[i])
            i += 1
    return "".join(out)


def main():
    if len(sys.argv) != 3:
        sys.exit(__doc__)
    ts_path, table_path = sys.argv[1], sys.argv[2]
    tree = ET.parse(ts_path)
    messages = {}
    for context in tree.getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            messages[(name, message.findtext("source"))] = message

    filled, unknown = 0, 0
    with open(table_path, encoding="utf-8") as table:
        for number, line in enumerate(table, 1):
            line = line.rstrip("\n")
            if not line.strip():
                continue
            columns = [unescape(column) for column in line.split("\t")]
            if len(columns) < 3:
                print(f"{table_path}:{number}: needs context, source and translation", file=sys.stderr)
                unknown += 1
                continue
            message = messages.get((columns[0], columns[1]))
            if message is None:
                print(f"{table_path}:{number}: no message {columns[0]!r} / {columns[1]!r}", file=sys.stderr)
                unknown += 1
                continue
            translation = message.find("translation")
            forms = translation.findall("numerusform")
            if message.get("numerus") == "yes":
                if len(columns) - 2 != len(forms):
                    print(f"{table_path}:{number}: {len(forms)} plural forms wanted, {len(columns) - 2} given",
                          file=sys.stderr)
                    unknown += 1
                    continue
                for form, text in zip(forms, columns[2:]):
                    form.text = text
            else:
                translation.text = columns[2]
            translation.attrib.pop("type", None)
            filled += 1

    ET.indent(tree, space="    ")
    with open(ts_path, "wb") as out:
        out.write(b'<?xml version="1.0" encoding="utf-8"?>\n<!DOCTYPE TS>\n')
        tree.write(out, encoding="utf-8", xml_declaration=False)
        out.write(b"\n")
    # Qt's own writer puts the file back in the form lupdate writes, so a fill
    # changes only the lines it fills.
    lconvert = shutil.which("lconvert") or "/usr/lib/qt6/bin/lconvert"
    if os.path.exists(lconvert):
        subprocess.run([lconvert, "-locations", "none", "-i", ts_path, "-o", ts_path], check=True)
    print(f"{ts_path}: {filled} filled, {unknown} lines not used")
    return 1 if unknown else 0


if __name__ == "__main__":
    sys.exit(main())
