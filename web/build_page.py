"""Makes the web edition from the layout table and the built machine, at build time: the hosted
site (a folder of static files, with a web app manifest and a service worker for use offline)
and the one-file edition, rechenmaschine.html, which holds the same page, its script, the
WebAssembly, the font and the icon, and opens from disk. Both come from the same sources in
web/site; the window is written into the markup, so it is laid out before any script runs.

Usage: build_page.py PAGE_JSON MACHINE_WASM SOURCE_DIR FONT LICENCE ICON_DIR SITE_DIR ONE_FILE
                     COMPILER
  MACHINE_WASM is the machine as built, with its binding; the page instantiates it itself.
  COMPILER names the compiler and its version, as the page names the tools that shaped it.
"""
import base64
import gzip
import hashlib
import html
import json
import re
import shutil
import sys
import zlib
from pathlib import Path

import fontTools
from fontTools import subset
from fontTools.ttLib import TTFont

from page_markup import aufgaben, fenster, tasten

KURZNAME = "Rechenmaschine"


def schrift(ttf, text, ziel, name):
    """The glyphs the page can show, as WOFF2, under a name of its own: the Reserved Font Name
    stays with the unmodified font, as its licence asks of a subset."""
    # The source font's own time stamp, not the build's: two builds write the same page.
    font = TTFont(ttf, recalcTimestamp=False)
    optionen = subset.Options()
    optionen.flavor = "woff2"
    optionen.name_IDs = ["*"]
    optionen.name_languages = ["*"]
    optionen.drop_tables += ["FFTM"]  # a font editor's time stamps
    teiler = subset.Subsetter(optionen)
    teiler.populate(text=text)
    teiler.subset(font)
    for eintrag in font["name"].names:
        if eintrag.nameID in (1, 4, 16):
            eintrag.string = name
        elif eintrag.nameID == 6:
            eintrag.string = name.replace(" ", "")
    font.flavor = "woff2"
    font.save(ziel)


def seite(vorlage, layout, woff2, kopf, werkzeug):
    knoepfe, leiste = tasten(layout)
    return (vorlage.replace("{titel}", html.escape(layout["titel"]))
            .replace("{farbe}", layout["farben"]["ueberschrift"])
            .replace("{kopf}", kopf).replace("{fenster}", fenster(layout, woff2))
            .replace("{werkzeuge}", html.escape(werkzeug))
            .replace("{tasten}", knoepfe).replace("{aufgaben}", aufgaben(layout))
            .replace("{leiste}", leiste)
            .replace("{ohne_skript}", html.escape(layout["texte"]["seite.ohne_skript"])))


def stilfakten(css, layout):
    """The style sheet with the layout table's facts put in: its colours and sizes as custom
    properties, the font's name and file."""
    farben = "".join(f"--{name}:{wert};" for name, wert in layout["farben"].items())
    masse = "".join(f"--{name}:{wert}px;" for name, wert in layout["masse"].items())
    return (f":root{{{farben}{masse}}}\n"
            + css.replace("{schrift}", layout["schrift"])
            .replace("{schriftdatei}", layout["schriftdatei"]))


def knapp(text):
    """Script or style as the browser needs it: without the comments on lines of their own
    (and a style's), the indentation and the empty lines. The sources keep them; the page is
    the smaller for it. No line of either continues a string."""
    text = re.sub(r"/\*.*?\*/", "", text, flags=re.S)
    zeilen = (z.strip() for z in text.splitlines())
    return "\n".join(z for z in zeilen if z and not z.startswith("//")) + "\n"


def inline_skript(text):
    # Nothing in a script may end the element it stands in.
    if "</script" in text.lower() or "<!--" in text:
        raise SystemExit("a script cannot be put inline: it holds </script or <!--")
    return f"<script>\n{text}</script>"


def data_url(typ, daten):
    return f"data:{typ};base64,{base64.b64encode(daten).decode()}"


def werkzeuge(compiler, ttf):
    """The tools whose versions shape the page's bytes. Two builds by the same versions are the
    same page; the page names them, so that a comparison knows when it may expect that."""
    schriftname = TTFont(ttf)["name"]
    return (f"{compiler}; fontTools {fontTools.version}; zlib {zlib.ZLIB_RUNTIME_VERSION}; "
            f"{schriftname.getDebugName(4)} {schriftname.getDebugName(5).removeprefix('Version ')}")


def main(page_json, maschine, quelle, ttf, lizenz, icons, site, einzeln, compiler):
    layout = json.loads(Path(page_json).read_text(encoding="utf-8"))
    werkzeug = werkzeuge(compiler, ttf)
    quelle, icons, site = Path(quelle), Path(icons), Path(site)
    vorlage = (quelle / "index.html").read_text(encoding="utf-8")
    schriftdatei = layout["schriftdatei"]
    css = knapp(stilfakten("".join((quelle / name).read_text(encoding="utf-8")
                                   for name in ("page.css", "panel.css", "sheet.css")), layout))
    # The machine's facts the script needs (key codes, shift bits, the font's name) come first.
    js = knapp(f"'use strict';\nconst Fakten = {json.dumps(layout['skript'], ensure_ascii=False)};\n"
               + (quelle / "page.js").read_text(encoding="utf-8")
               .replace("{ohne_wasm}", layout["texte"]["seite.ohne_wasm"])
               + (quelle / "field_guards.js").read_text(encoding="utf-8")
               + (quelle / "screen_keys.js").read_text(encoding="utf-8")
               + (quelle / "exercise_panel.js").read_text(encoding="utf-8")
               + (quelle / "platform.js").read_text(encoding="utf-8")
               + (quelle / "sheet.js").read_text(encoding="utf-8"))
    wasm = Path(maschine).read_bytes()
    # The machine is a few dozen kilobytes: carried in the page, it needs no request of its own.
    # Compressed, as every browser the page runs in unpacks gzip itself; no time stamp in it, so
    # two builds write the same page.
    gepackt = base64.b64encode(gzip.compress(wasm, compresslevel=9, mtime=0)).decode()
    wasm_skript = inline_skript(f"window.rechenmaschineWasm = '{gepackt}';\n")

    (site / "fonts").mkdir(parents=True, exist_ok=True)
    # Every text of the table (the window's, the page's, the exercises'), the digits and the
    # keys' signs: whatever the page can show.
    texte = ("".join(layout["texte"].values()) + "0123456789 "
             + "".join(t["zeichen"] for t in layout["tasten"]))
    schrift(ttf, texte, site / schriftdatei, layout["schrift"])
    shutil.copyfile(lizenz, site / "fonts" / "LICENSE")
    shutil.copyfile(icons / "rechenmaschine.svg", site / "icon.svg")
    for groesse in (192, 512):
        shutil.copyfile(icons / f"rechenmaschine-{groesse}.png", site / f"icon-{groesse}.png")
    f = layout["farben"]
    manifest = {
        "name": layout["titel"], "short_name": KURZNAME, "lang": "de", "dir": "ltr",
        "start_url": "./", "scope": "./", "display": "standalone",
        "background_color": f["fenster"], "theme_color": f["ueberschrift"],
        "icons": [
            {"src": "icon.svg", "sizes": "any", "type": "image/svg+xml"},
            {"src": "icon-192.png", "sizes": "192x192", "type": "image/png"},
            {"src": "icon-512.png", "sizes": "512x512", "type": "image/png"},
        ],
    }
    (site / "manifest.webmanifest").write_text(
        json.dumps(manifest, ensure_ascii=False, indent=1) + "\n", encoding="utf-8")

    # Style, machine and scripts stand in the head of both editions: the font and the machine
    # start loading before the window's markup is read, and nothing waits for a further request.
    # The hosted page fetches one other file before its first picture, the font, at once.
    kopf = "\n".join([
        f'<link rel="preload" href="{schriftdatei}" as="font" type="font/woff2" crossorigin>',
        f"<style>\n{css}</style>",
        # The small PNG rather than the drawing as SVG: an SVG is a document of its own to
        # read and lay out, on the same thread as the window's first picture.
        '<link rel="icon" href="icon-192.png" type="image/png">',
        '<link rel="manifest" href="manifest.webmanifest">',
        wasm_skript, inline_skript(js),
    ])
    (site / "index.html").write_text(seite(vorlage, layout, site / schriftdatei, kopf, werkzeug),
                                     encoding="utf-8")

    dateien = ["index.html", schriftdatei, "icon.svg", "icon-192.png",
               "icon-512.png", "manifest.webmanifest"]
    fassung = hashlib.sha256(b"".join((site / d).read_bytes() for d in dateien))
    vorspann = (f"const Fassung = '{fassung.hexdigest()[:16]}';\n"
                f"const Dateien = {json.dumps(['./'] + dateien)};\n")
    arbeiter = (quelle / "service_worker.js").read_text(encoding="utf-8")
    (site / "service_worker.js").write_text(vorspann + arbeiter, encoding="utf-8")

    # The one file: the same page with everything it would fetch written into it.
    css_einzeln = css.replace(f'url("{schriftdatei}")',
                              f'url("{data_url("font/woff2", (site / schriftdatei).read_bytes())}")')
    if css_einzeln == css:
        raise SystemExit(f"page.css does not name {schriftdatei}")
    kopf = "\n".join([
        f"<style>\n{css_einzeln}</style>",
        # The small PNG rather than the drawing as SVG: a fifth of the bytes.
        f'<link rel="icon" href="{data_url("image/png", (icons / "rechenmaschine-192.png").read_bytes())}">',
        wasm_skript, inline_skript(js),
    ])
    Path(einzeln).write_text(seite(vorlage, layout, site / schriftdatei, kopf, werkzeug), encoding="utf-8")
    # The hosted page makes a package of this one: it needs no other file.
    shutil.copyfile(einzeln, site / layout["skript"]["seitenname"])


if __name__ == "__main__":
    if len(sys.argv) != 10:
        raise SystemExit(__doc__)
    main(*sys.argv[1:])
