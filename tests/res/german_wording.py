#!/usr/bin/env python3
"""German wording a German keeper would correct, in every German text.

    german_wording.py SOURCE_DIR

The German translations (res/translations/reefwick_de.ts), the German help
topics (res/help/de/) and the German tips (res/tips_de.txt) are read as the
user meets them (entities resolved, tags dropped, titles of works left out)
and searched for wordings that were corrected once: each row names what
must not come back and the word that replaced it. Specific gravity has one
name throughout, and milligrams per litre one spelling.
"""
import html
import pathlib
import re
import sys
import xml.etree.ElementTree as ET

# (what must not appear, what says it instead)
AVOIDED = [
    (r"\bjede ein bis zwei Wochen", "alle ein bis zwei Wochen"),
    (r"\bPegel\b", "Wasserstand"),
    (r"\bZum Absenken\b", "Salzgehalt senken"),
    (r"\bmehr als die [^ ]+ des Wassers", "größer als das Wasser über dem Bodengrund (…)"),
    (r"\b[Nn]icht abgedeckt\b", "nicht berechnet"),
    (r"^Seiten$", "Seitenscheiben (the panels of a hexagonal tank)"),
    (r"\b[Jj]etzt gemessen", "Aktuell gemessen"),
    (r"\bPrüfen Sie Ihre mit\b", "Prüfen Sie die Dichte Ihres Wassers mit"),
    (r"\b[A-Z][a-zäöü]+ and [A-Z][a-zäöü]+\b", "authors joined with \"und\""),
    (r"\brelative[nr]? Dichte\b|\bDichte relativ\b|\bDichte von 1,0", "spezifisches Gewicht"),
    (r"\bmg/l\b", "mg/L"),
]


def help_texts(folder):
    for page in sorted(folder.glob("*.html")):
        text = page.read_text(encoding="utf-8")
        # Titles of works stay in their own language.
        text = re.sub(r"<i>.*?</i>", " ", text, flags=re.S)
        text = html.unescape(re.sub(r"<[^>]+>", " ", text))
        for number, line in enumerate(text.splitlines(), 1):
            yield f"{page.name}:{number}", line


def translations(ts_file):
    for message in ET.parse(ts_file).getroot().iter("message"):
        translation = message.find("translation")
        if translation is not None and translation.text:
            yield f"{ts_file.name}: {message.findtext('source')!r}", translation.text


def tips(tips_file):
    for number, line in enumerate(tips_file.read_text(encoding="utf-8").splitlines(), 1):
        yield f"{tips_file.name}:{number}", line


def findings(texts):
    found = []
    for where, text in texts:
        for pattern, instead in AVOIDED:
            for line in text.splitlines() or [text]:
                if re.search(pattern, line.strip()):
                    found.append(f"{where}: {line.strip()!r} (say {instead})")
    return found


def self_test():
    cases = [
        ("CorrectedWordingPasses", "Wasserstand sinkt um:", 0),
        ("OldWordingFound", "Pegel sinkt um:", 1),
        ("AuthorsWithAnd", "(Millero and Poisson 1981)", 1),
        ("AuthorsWithUnd", "(Millero und Poisson 1981)", 0),
        ("SecondSpellingOfMilligrams", "20 mg/l", 1),
        ("OneSpellingOfMilligrams", "20 mg/L", 0),
        ("SidesAloneAsAPanel", "Seiten", 1),
        ("SidesWithinASentence", "Alle sechs Seiten sind gleich lang.", 0),
    ]
    failed = 0
    for name, text, expected in cases:
        if len(findings([(name, text)])) != expected:
            print(f"{name}: expected {expected} findings")
            failed += 1
    print(f"{len(cases) - failed} passed, {failed} failed")
    return 1 if failed else 0


def main(argv):
    if argv[1:] == ["--self-test"]:
        return self_test()
    if len(argv) != 2:
        print(__doc__, file=sys.stderr)
        return 2
    res = pathlib.Path(argv[1]) / "res"
    texts = [
        *translations(res / "translations" / "reefwick_de.ts"),
        *help_texts(res / "help" / "de"),
        *tips(res / "tips_de.txt"),
    ]
    found = findings(texts)
    for line in found:
        print(line)
    print(f"{len(texts)} German texts, {len(found)} wordings to correct")
    return 1 if found else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
