// The export's texts and exercises: the text table, and the exercises' panel with the six
// exercises as the teachers' sheet prints them.
#include "exercises/exercises.h"
#include "texts/texts.h"
#include "web/exercise_panel.h"
#include "web/export.h"

namespace rechenmaschine::ausfuhr {

// The exercises' panel, and the exercises and their steps for the teachers' sheet.
void aufgabenpanel(std::string& o) {
    o += "\"aufgaben\":{";
    text(o, "aufgaben", ui::Aufgaben);
    text(o, "tipp", ui::Tipp);
    text(o, "vorfuehren", ui::Vorfuehren);
    text(o, "anhalten", ui::Anhalten);
    text(o, "vorige", ui::VorigeAufgabe);
    text(o, "naechste", ui::NaechsteAufgabe);
    text(o, "nummer", ui::AufgabeTitel);
    text(o, "geloest", ui::Geloest);
    text(o, "pruefen", ui::Pruefen);
    text(o, "eigene", ui::EigeneAufgaben);
    text(o, "oeffnen", ui::Oeffnen);
    text(o, "link", ui::LinkKopieren);
    text(o, "link_kopiert", ui::LinkKopiert);
    text(o, "link_zeigen", ui::LinkZeigen);
    zahl(o, "anzahl", static_cast<long>(aufgaben().size()));
    text(o, "taste_panel", ui::TastePanel);
    text(o, "taste_tipp", ui::TasteTipp);
    text(o, "taste_aufgabe", ui::TasteAufgabe);
    text(o, "taste_pruefen", ui::TastePruefen);
    zahl(o, "takt", ui::VorfuehrTaktMs);
    o += "\"liste\":[";
    for (const Aufgabe& a : aufgaben()) {
        o += '{';
        text(o, "titel", a.titel);
        text(o, "einleitung", a.einleitung);
        text(o, "ergebnis", a.ergebnis);
        o += "\"schritte\":[";
        for (const Schritt& s : a.schritte) {
            o += '{';
            text(o, "anweisung", s.anweisung);
            text(o, "hinweis", s.hinweis);
            text(o, "bestaetigung", s.bestaetigung);
            schliesse(o, '}');
            o += ',';
        }
        schliesse(o, ']');
        o += "},";
    }
    schliesse(o, ']');
    schliesse(o, '}');
}

// Every text a user reads or hears, by name: the page's markup and script, its font and the
// teachers' sheet take theirs from here.
void texttabelle(std::string& o) {
    o += "\"texte\":{";
    for (const texte::Eintrag& e : texte::tabelle()) {
        text(o, e.name, e.text);
    }
    schliesse(o, '}');
    o += ',';
}

} // namespace rechenmaschine::ausfuhr
