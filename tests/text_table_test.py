"""Every text a user reads or hears is in the text table (texts/): no string literal of two or
more German words stands in the program's sources elsewhere. A word counts as German when it
has an umlaut or ß, or is one of the common words below; a literal counts when two of its
words, separated by spaces, do.

Usage: text_table_test.py SOURCE_DIR
"""
import re
import sys
from pathlib import Path

ORDNER = ("app", "exercises", "layout", "machine", "web", "window")
ENDUNGEN = {".cpp", ".h", ".js", ".py", ".html"}  # a style sheet names, it does not say
WOERTER = set("""
aber alle als am an auf aus bei bis da das dazu dem den der des die drücke du ein eine einen
einem einer eins es feld felder für hier im in ist jetzt kann kein keine mal mit nach nicht
noch null nur oder pfeil reihe schritt sie sind stab stelle stellen so taste tasten über um
und unten vom von vor weil wie wird zu zum zur zähle ziehe wähle zeigt zeige zurück
""".split())
LITERAL = re.compile(r'"((?:[^"\\\n]|\\.)*)"|\'((?:[^\'\\\n]|\\.)*)\'|`((?:[^`\\]|\\.)*)`')
WORT = re.compile(r"^[A-Za-zÄÖÜäöüß]+[.,:;!?]?$")


def deutsch(text):
    woerter = [w.rstrip(".,:;!?") for w in text.split() if WORT.match(w)]
    treffer = [w for w in woerter if w.lower() in WOERTER or re.search("[äöüßÄÖÜ]", w)]
    return len(woerter) >= 2 and len(treffer) >= 2


def funde(quelle):
    for ordner in ORDNER:
        for datei in sorted((quelle / ordner).rglob("*")):
            if datei.suffix not in ENDUNGEN:
                continue
            for n, zeile in enumerate(datei.read_text(encoding="utf-8").splitlines(), 1):
                code = zeile.split("//")[0] if datei.suffix in {".cpp", ".h", ".js"} else zeile
                if code.lstrip().startswith(("#", "*", "<!--")):
                    continue
                for m in LITERAL.finditer(code):
                    text = next(g for g in m.groups() if g is not None)
                    text = re.sub(r"\$\{[^}]*\}", " ", text)
                    if deutsch(text):
                        yield f"{datei.relative_to(quelle)}:{n}: {text[:70]}"


def main(quelle):
    # The scan finds what it is for: a sentence of the table, and none of the code's own names.
    assert deutsch("Stelle die Stäbe auf null") and deutsch("Reihe 6 ist rot.")
    assert not deutsch("the package xvfb") and not deutsch("zeige-tasten")
    gefunden = list(funde(Path(quelle)))
    for f in gefunden:
        print(f)
    if gefunden:
        print(f"{len(gefunden)} texts outside the text table (texts/german*.h)")
        return 1
    print("no text outside the text table")
    return 0


if __name__ == "__main__":
    sys.exit(main(*sys.argv[1:]))
