"""The window's markup and the controls beside it, as the page is built (build_page.py): every
control where the layout table puts it, with the texts and facts of the table."""
import html

from fontTools.ttLib import TTFont


def zeilenhoehen(woff2):
    """Line heights per pixel size, as the desktop toolkit takes them from the same font: on a
    panel ascent and descent, in a label the line gap as well, each sum rounded to whole pixels.
    Known when the page is built, so the browser need not measure anything before its first
    picture."""
    font = TTFont(woff2)
    hhea, em = font["hhea"], font["head"].unitsPerEm
    tafel = (hhea.ascent - hhea.descent) / em
    label = (hhea.ascent - hhea.descent + hhea.lineGap) / em
    return lambda px: round(tafel * px), lambda px: round(label * px)


def stil(e, farbe=None, hintergrund=None, zeile=None):
    teile = [f"left:{e['x']}px", f"top:{e['y']}px", f"width:{e['b']}px", f"height:{e['h']}px",
             f"font-size:{e['px']}px"]
    if zeile:
        teile.append(f"line-height:{zeile}px")
    if hintergrund:
        teile.append(f"background:{hintergrund}")
    if farbe:
        teile.append(f"color:{farbe}")
    return ";".join(teile)


def fenster(layout, woff2):
    """The window's markup: every control where the layout table puts it, showing the picture
    the start settings leave, the focus where they put it."""
    f = layout["farben"]
    start = layout["startbild"]
    tafel, label = zeilenhoehen(woff2)
    teile = []
    for e in layout["elemente"]:
        a = lambda s: html.escape(s, quote=True)
        px = e["px"]
        if e["art"] == "ueberschrift":
            teile.append(f'<div id="{e["name"]}" class="ueberschrift" '
                         f'style="{stil(e, hintergrund=f["ueberschrift"], zeile=label(px))}">'
                         f'{a(e["text"])}</div>')
        elif e["art"] == "hinweis":
            teile.append(f'<div id="{e["name"]}" class="hinweis" '
                         f'style="{stil(e, farbe=f["hinweis"], zeile=label(px))}">'
                         f'{a(e["text"])}</div>')
        elif e["art"] == "feld":
            # The digit's line placed as the desktop toolkit places it: centred in the field
            # less its frame and a pixel of margin, rounded down. Written out, rather than left
            # to each browser's centring of a line of its own height, it stands on the same
            # pixel in every browser at every zoom.
            zeile = tafel(px)
            oben = 1 + (e["h"] - 4 - zeile + 1) // 2
            fokus = " autofocus" if e["name"] == start["fokus"] else ""
            ziffer = a(dict(start["ziffern"])[e["position"]])
            teile.append(
                f'<input id="{e["name"]}" class="feld" data-position="{e["position"]}"{fokus} '
                f'type="text" value="{ziffer}" '
                f'role="spinbutton" aria-label="{a(e["zugang"])}" aria-valuemin="0" '
                f'aria-valuemax="9" aria-valuenow="{ziffer}" aria-valuetext="{ziffer}" '
                f'autocomplete="off" '
                f'autocorrect="off" autocapitalize="off" inputmode="none" spellcheck="false" '
                f'style="{stil(e, zeile=zeile)};padding-top:{oben}px;'
                f'padding-bottom:{e["h"] - 2 - oben - zeile}px">')
        elif e["art"] in ("stab", "spalte"):
            # Named and numbered by the machine in the markup's order; lines in runs of a colour.
            _, zugang, laeufe = start["tafeln"][len([t for t in teile if 'class="tafel"' in t])]
            zeilen = "".join(f'<span aria-hidden="true" data-farbe="{farbe}" '
                             f'style="color:{farbe}">{a(text)}</span>' for farbe, text in laeufe)
            teile.append(f'<div id="{e["name"]}" class="tafel" role="img" '
                         f'aria-label="{a(zugang)}" '
                         f'style="{stil(e, hintergrund=f["tafel"], zeile=tafel(px))};'
                         f'border-color:{f["rand"]}">{zeilen}</div>')
        else:
            raise SystemExit(f"unknown kind of control: {e['art']}")
    return (f'<main id="fenster" aria-label="{html.escape(layout["titel"])}" '
            f'style="width:{layout["breite"]}px;height:{layout["hoehe"]}px;'
            f'background:{f["fenster"]}">\n' + "\n".join(teile) + "\n</main>")


def tasten(layout):
    """The keys on the screen and the two controls that show them and fill the screen with the
    window. None takes the focus: it stays in the digit field the keys act on."""
    a = lambda s: html.escape(str(s), quote=True)
    st = layout["steuerung"]
    knoepfe = "\n".join(
        f'<button type="button" class="taste" tabindex="-1" aria-label="{a(t["name"])}" '
        f'data-key="{a(t["key"])}" data-code="{a(t["code"])}" '
        f'data-umschalt="{int(t["umschalt"])}" style="grid-area:{a(t["platz"])}">'
        f'{a(t["zeichen"])}</button>' for t in layout["tasten"])
    zeit = f'data-nach="{st["nach"]}" data-alle="{st["alle"]}" data-leuchten="{st["leuchten"]}"'
    return (f'<div id="tasten" class="tasten" role="group" aria-label="{a(st["tasten"])}" '
            f'{zeit} hidden>\n{knoepfe}\n</div>',
            '<div id="leiste">'
            f'<button type="button" id="zeige-aufgaben" tabindex="-1" aria-pressed="false" '
            f'aria-keyshortcuts="{a(layout["aufgaben"]["taste_panel"])}">'
            f'{a(layout["aufgaben"]["aufgaben"])}</button>'
            f'<button type="button" id="zeige-tasten" tabindex="-1" aria-pressed="false">'
            f'{a(st["zeigen"])}</button>'
            f'<button type="button" id="fuellen" tabindex="-1" aria-pressed="false">'
            f'{a(st["fuellen"])}</button></div>')


def aufgaben(layout):
    """The exercises' panel: its controls, and places for the texts the machine's exercises give
    it at run time. Its buttons take no focus either."""
    a = lambda s: html.escape(str(s), quote=True)
    au = layout["aufgaben"]
    te = layout["texte"]
    knopf = lambda id_, text, taste="", label="": (
        f'<button type="button" id="{id_}" tabindex="-1"'
        + (f' aria-keyshortcuts="{a(taste)}"' if taste else "")
        + (f' aria-label="{a(label)}"' if label else "") + f'>{a(text)}</button>')
    daten = "".join(f' data-{name.replace("_", "-")}="{a(au[name])}"'
                    for name in ("takt", "taste_panel", "taste_tipp", "taste_aufgabe",
                                 "taste_pruefen", "nummer", "geloest", "vorfuehren", "anhalten",
                                 "link_kopiert"))
    daten += "".join(f' data-{name.replace(".", "-").replace("_", "-")}="{a(te[name])}"'
                     for name in ("paket.gespeichert", "paket.fehler", "blatt.name", "blatt.datum",
                                  "blatt.rechne", "blatt.loesungen", "blatt.ergebnisse",
                                  "blatt.schritte", "blatt.geloest", "blatt.offen"))
    # The set's exercises by title, and a field for tasks of one's own, in a list the top row's
    # button opens in the panel's place: no arrows beside the keys on the screen, nothing a
    # mis-tap jumps with.
    return (f'<section id="aufgaben" aria-label="{a(au["aufgaben"])}"{daten} hidden>\n'
            '<div class="reihe">'
            + knopf("a-wahl", au["aufgaben"], au["taste_aufgabe"]).replace(
                '<button', '<button aria-expanded="false" aria-controls="a-liste"')
            + knopf("a-link", au["link"])
            # The list: a task of one's own above the set's exercises.
            + '</div>\n<div id="a-liste" class="liste" hidden><div class="reihe">'
            f'<input id="a-eingabe" class="eingabe" type="text" autocomplete="off" '
            f'spellcheck="false" aria-label="{a(au["eigene"])}" placeholder="{a(au["eigene"])}" '
            f'aria-keyshortcuts="Shift+{a(au["taste_panel"])}">'
            + knopf("a-oeffnen", au["oeffnen"])
            + '</div><div id="a-titelliste"></div>'
            # For the teacher: the set as a package for a learning platform.
            f'<div class="reihe lehrer"><input id="a-meister" class="eingabe" type="number" '
            f'min="0" max="100" step="1" aria-label="{a(te["paket.meisterschaft"])}" '
            f'placeholder="{a(te["paket.meisterschaft"])}">'
            + knopf("a-paket", te["paket.speichern"])
            + knopf("a-drucken", te["blatt.drucken"]) + '</div></div>\n'
            '<h2 id="a-titel"></h2>\n<p id="a-einleitung"></p>\n'
            '<p id="a-schritt"></p>\n<p id="a-bestaetigung"></p>\n<p id="a-fehler"></p>\n'
            '<p id="a-anweisung"></p>\n<p id="a-hinweis" hidden></p>\n<p id="a-ende"></p>\n'
            f'<p id="a-linktext" hidden><span>{a(au["link_zeigen"])}</span> '
            '<a id="a-linkfeld" tabindex="-1"></a></p>\n<div class="reihe">'
            + knopf("tipp", au["tipp"], au["taste_tipp"])
            + knopf("pruefen", au["pruefen"], au["taste_pruefen"])
            + knopf("vorfuehren", au["vorfuehren"], "Shift+" + au["taste_tipp"])
            + '</div>\n</section>')
