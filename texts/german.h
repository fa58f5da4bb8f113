// The German texts of the window, of what a screen reader is told, of the page around the
// window and of the exercises' panel and tutor. The window's own words are the original's.
#pragma once

#include "entry.h"

#include <array>

namespace rechenmaschine::texte {

inline constexpr std::array<Eintrag, 49> DeutschAllgemein{{
    // The window.
    {"fenster.titel", "Tesmar Zovadiduze Varbinger Rechenmaschine von 1623"},
    {"fenster.speicher", "Merkhilfe bzw. Speicher f\u00fcr Zwischenergebnisse"},
    {"fenster.bedienhinweis",
     "Bedienung nur mit den 4 Pfeiltasten und der TAB-Taste zum Springen von Feld zu Feld. "
     "Nullstellung mit \"c\""},
    {"fenster.urheberzeile", "Nachbau 2026: rechenmaschine"},

    // The units, as the window's headings and a screen reader name them.
    {"einheit.n", "Multiplikationswerk"},
    {"einheit.a", "Additionswerk"},
    {"einheit.s", "Speicher"},
    // What a screen reader is told: a field, a rod, the column, after a key.
    {"ansage.feld", "{0}, Stelle {1}"},
    {"ansage.stab", "Stab {0}"},
    {"ansage.stab_in_reihe", "Stab {0}, Reihe {1}: {2}"},
    {"ansage.spalte", "Multiplikatoren"},
    {"ansage.spalte_in_reihe", "Multiplikatoren, Reihe {0}"},
    {"ansage.auf_null", "{0} auf null"},
    {"ansage.reihe_zellen", "Reihe {0}:{1}"},
    {"ansage.summe", "Additionswerk {0}"},
    // The desktop's description of a panel: its rows, the selected one.
    {"zugang.leer", "leer"},
    {"zugang.zellen", "Zellen {0}."},
    {"zugang.multiplikatoren", "Multiplikatoren {0}."},
    {"zugang.ausgewaehlt", "Ausgew\u00e4hlte Reihe {0}."},
    {"zugang.ausgewaehlt_zelle", "Ausgew\u00e4hlte Reihe {0}: {1}."},

    // The page: where it cannot start, its keys on the screen and its controls.
    {"seite.ohne_skript",
     "Die Rechenmaschine kann hier nicht starten, weil der Browser kein JavaScript ausf\u00fchrt."},
    {"seite.ohne_wasm", "Die Rechenmaschine kann hier nicht starten, weil der Browser kein "
                        "WebAssembly ausf\u00fchrt."},
    {"seite.tasten", "Tasten"},
    {"seite.tasten_zeigen", "Tasten"},
    {"seite.fuellen", "Bildschirm f\u00fcllen"},
    {"taste.umschalt_tab", "Umschalt+Tab"},
    {"taste.tab", "Tab"},
    {"taste.hoch", "Pfeil hoch"},
    {"taste.links", "Pfeil links"},
    {"taste.c", "C"},
    {"taste.rechts", "Pfeil rechts"},
    {"taste.runter", "Pfeil runter"},

    // The exercises' panel and what the tutor says.
    {"panel.aufgaben", "Aufgaben"},
    {"panel.tipp", "Tipp"},
    {"panel.vorfuehren", "Vorf\u00fchren"},
    {"panel.anhalten", "Anhalten"},
    {"panel.vorige", "Vorige Aufgabe"},
    {"panel.naechste", "N\u00e4chste Aufgabe"},
    {"panel.aufgabe_titel", "Aufgabe {0}: {1}"},
    {"uebung.vorstellung", "Aufgabe {0} von {1}: {2}. {3} {4}"},
    {"uebung.fortschritt", "Schritt {0} von {1}"},
    {"uebung.schritt_anweisung", "{0}: {1}"},
    {"uebung.fertig", "Fertig: {0}"},

    // The teachers' sheet, made from the exercises.
    {"blatt.tipp", "Tipp"},
    {"blatt.bestaetigung", "Geschafft"},
    {"blatt.bild", "Aufgabe {0}, nach Schritt {1}"},
    {"blatt.ende", "Am Ende steht: {0}"},
    {"blatt.anfang_marke", "Die Aufgaben: geschrieben von scripts/lesson_pictures.sh"},
    {"blatt.ende_marke", "Ende der Aufgaben"},
}};

} // namespace rechenmaschine::texte
