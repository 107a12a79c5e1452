#!/usr/bin/env python3
"""Checks a translation (.ts) file against the sources.

    check_translations.py LUPDATE TS_FILE SOURCES_LIST INCLUDE_DIR [LUPDATE_OPTION...]
    check_translations.py --self-test

A copy of the file is brought up to date with lupdate over the sources, as
the update_translations target does, so that a text added to the sources
and never taken into the file counts as unfinished here. The check fails
on an entry that is unfinished, vanished or obsolete, on an empty
translation, and on a translation that drops or adds a placeholder (%1) or
the mnemonic (&) of its source, or marks more than one letter.
"""
import os
import re
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET

PLACEHOLDER = re.compile(r"%L?(\d+)")


def mnemonic_count(text):
    # "&&" is an ampersand, not a mnemonic.
    return len(re.findall(r"&(?!&)", text.replace("&&", "")))


def problems_of(root):
    problems = []
    for context in root.iter("context"):
        name = context.findtext("name", "")
        for message in context.iter("message"):
            source = message.findtext("source", "")
            translation = message.find("translation")
            where = f"{name}: {source!r}"
            kind = translation.get("type") if translation is not None else "missing"
            if kind in ("unfinished", "vanished", "obsolete", "missing"):
                problems.append(f"{kind}: {where}")
                continue
            forms = [f.text or "" for f in translation.iter("numerusform")] or [translation.text or ""]
            for text in forms:
                if not text.strip():
                    problems.append(f"empty translation: {where}")
                elif sorted(set(PLACEHOLDER.findall(text))) != sorted(set(PLACEHOLDER.findall(source))):
                    problems.append(f"placeholders differ in {text!r}: {where}")
                elif mnemonic_count(text) != min(mnemonic_count(source), 1):
                    # A source that marks two letters gives Qt the first
                    # one only; a translation marks the one it means.
                    problems.append(f"mnemonic dropped or added in {text!r}: {where}")
    return problems


def self_test():
    def ts(source, translation):
        return ET.fromstring(
            f"<TS><context><name>C</name><message><source>{source}</source>"
            f"{translation}</message></context></TS>")

    cases = [
        ("Finished", ts("&amp;File", "<translation>&amp;Datei</translation>"), 0),
        ("Unfinished", ts("&amp;File", '<translation type="unfinished"></translation>'), 1),
        ("Vanished", ts("&amp;File", '<translation type="vanished">&amp;Datei</translation>'), 1),
        ("Obsolete", ts("&amp;File", '<translation type="obsolete">&amp;Datei</translation>'), 1),
        ("Empty", ts("OK", "<translation></translation>"), 1),
        ("PlaceholderLost", ts("Minimum (%1)", "<translation>Minimum</translation>"), 1),
        ("PlaceholdersReordered", ts("%1 of %2", "<translation>%2: %1</translation>"), 0),
        ("MnemonicLost", ts("&amp;Help", "<translation>Hilfe</translation>"), 1),
        ("TwoMarkedLettersTranslatedAsOne", ts("&amp;Sa&amp;lt", "<translation>&amp;Meer</translation>"), 0),
        ("TwoMarkedLettersKeptInTheTranslation", ts("&amp;Sa&amp;lt", "<translation>&amp;Me&amp;er</translation>"), 1),
        ("AmpersandIsNoMnemonic", ts("A &amp;&amp; B", "<translation>A &amp;&amp; B</translation>"), 0),
    ]
    failed = 0
    for name, root, expected in cases:
        found = len(problems_of(root))
        if found != expected:
            print(f"{name}: {found} problems, expected {expected}")
            failed += 1
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    lupdate, ts_file, sources_list, include_dir, *options = argv[1:]
    with tempfile.TemporaryDirectory() as work:
        copy = os.path.join(work, os.path.basename(ts_file))
        shutil.copyfile(ts_file, copy)
        run = subprocess.run([lupdate, *options, "-I", include_dir, "@" + sources_list, "-ts", copy],
                             capture_output=True, text=True)
        if run.returncode != 0:
            print(run.stdout + run.stderr)
            print(f"lupdate failed on {ts_file}")
            return 1
        problems = problems_of(ET.parse(copy).getroot())
    for problem in problems:
        print(problem)
    if problems:
        print(f"{ts_file}: {len(problems)} entries to put right (build update_translations, "
              "then translate them in Qt Linguist)")
        return 1
    print(f"{ts_file}: every entry translated")
    return 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
