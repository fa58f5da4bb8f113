// The German texts of a pupil's practice beyond a step's own words: the mistakes named from what
// the machine shows, the end of a set, and the controls of the exercises' panel and window.
// Written for a pupil of about ten.
#pragma once

#include "entry.h"

#include <array>

namespace rechenmaschine::texte {

inline constexpr std::array<Eintrag, 41> DeutschBegleiter{{
    // A mistake, said once, with what to do about it.
    {"fehler.unter_null",
     "Einmal zu oft abgezogen: Unter 0 geht das Additionswerk nicht, es bleibt bei 0 stehen. "
     "Stelle wieder {0} ein, wie vor diesem Schritt, und schau, ob der Speicher richtig "
     "z\u00e4hlt."},
    {"fehler.links", "Die Zelle {0} kommt {1} ins Additionswerk, du hast sie {2} gez\u00e4hlt: "
                     "eine Stelle zu weit links. "
                     "Ziehe sie dort wieder ab und z\u00e4hle sie {1}."},
    {"fehler.rechts", "Die Zelle {0} kommt {1} ins Additionswerk, du hast sie {2} gez\u00e4hlt: "
                      "eine Stelle zu weit rechts. "
                      "Ziehe sie dort wieder ab und z\u00e4hle sie {1}."},
    {"fehler.vertauscht",
     "Bei der Zelle {0} sind Zehner und Einer vertauscht: Du hast {1} gez\u00e4hlt. Ziehe {1} "
     "{2} wieder ab und z\u00e4hle dort {0}."},
    {"fehler.andere_reihe",
     "Das sind Zellen der Reihe {0}, gerechnet wird mit Reihe {1}. Ziehe sie wieder ab und "
     "z\u00e4hle die Zellen der Reihe {1}."},
    {"fehler.unvollstaendig", "Es fehlen noch {0}. Z\u00e4hle sie dazu, bevor du weitergehst."},
    {"fehler.stab", "Stab {0} zeigt {1}, f\u00fcr {2} geh\u00f6rt dort eine {3} hin."},
    {"pruefen.gut", "Bis hierher stimmt alles. {0}"},

    // The mistakes by kind, as the end of a set counts them.
    {"art.zu_viel", "\u00fcber das Ziel hinaus"},
    {"art.unter_null", "unter 0 abgezogen"},
    {"art.verrutscht", "Stelle verrutscht"},
    {"art.vertauscht", "Zehner und Einer vertauscht"},
    {"art.andere_reihe", "falsche Reihe"},
    {"art.unvollstaendig", "Zellen vergessen"},
    {"art.stab", "Stab falsch gestellt"},

    // The end of a set.
    {"ende.zusammenfassung",
     "Geschafft: {0} von {1} Aufgaben gel\u00f6st, {2} davon ohne Vorf\u00fchrung. Hinweise: {3}. "
     "Vorf\u00fchrungen: {4}. Fehler: {5}."},
    {"ende.art", "{0}-mal {1}"},
    {"ende.keine", "keine"},
    {"ende.stand", "{0} von {1} Aufgaben gel\u00f6st."},

    // The panel's controls beside the page's and the window's own.
    {"panel.pruefen", "Pr\u00fcfen"},
    {"panel.link", "Link kopieren"},
    {"panel.link_kopiert", "Der Link zu diesen Aufgaben ist kopiert."},
    {"panel.link_zeigen", "Link zu diesen Aufgaben:"},
    {"panel.geloest", "gel\u00f6st"},

    // The desktop's exercises window.
    {"fenster.aufgaben", "Aufgaben \u2013 Rechenmaschine"},
    {"fenster.liste", "Aufgaben"},
    {"fenster.sechs", "Die sechs Aufgaben"},
    {"fenster.eigene", "Eigene Aufgaben, zum Beispiel 347*26, 84:12"},
    {"fenster.oeffnen", "\u00d6ffnen"},
    {"fenster.stufe", "Stufe"},
    {"fenster.saat", "Auswahl"},
    {"fenster.anzahl", "Anzahl"},
    {"fenster.ziehen", "Aufgaben ziehen"},
    {"fenster.schritt", "Schritt"},
    {"fenster.anweisung", "Anweisung"},
    {"fenster.bestaetigung", "Geschafft"},
    {"fenster.fehler", "Fehler"},
    {"fenster.hinweis", "Tipp"},
    {"fenster.zurueck", "Zur\u00fcck zur Maschine"},
    {"fenster.zusammenfassung", "Ergebnis"},
    {"fenster.vorfuehren_ende", "Die Vorf\u00fchrung ist zu Ende."},
}};

} // namespace rechenmaschine::texte
