/*
 * Builds a worksheet of the open set: each task's title, the result the machine reaches when its
 * model keys are played, whether the pupil solved it, and each step's confirmation, then the
 * coach's summary.
 */
#include "sheet.h"

namespace rechenmaschine {

std::string ausgerechnet(const Aufgabe& aufgabe) {
    Sitzung s;
    s.Tick();
    for (const Schritt& schritt : aufgabe.schritte) {
        for (const Loesungstaste& t : schritt.loesung) {
            // A key with mal 3 is pressed three times; a mal of 0 or less presses nothing.
            for (int m = 0; m < t.mal; ++m) {
                s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
            }
        }
    }
    return ergebnis(aufgabe, s.bild());
}

Arbeitsblatt arbeitsblatt(const Begleiter& begleiter) {
    const Aufgabenliste& liste = begleiter.uebung().liste();
    Arbeitsblatt blatt{liste.titel(), {}, {}};
    for (std::size_t k = 0; k < liste.groesse(); ++k) {
        const Aufgabe& a = liste[k];
        Blattaufgabe b;
        b.titel = a.titel;
        b.ergebnis = ausgerechnet(a);
        b.geloest = begleiter.verlauf()[k].geloest;
        for (const Schritt& s : a.schritte) {
            b.schritte.push_back(s.bestaetigung);
        }
        blatt.aufgaben.push_back(std::move(b));
    }
    blatt.zusammenfassung = begleiter.zusammenfassung();
    return blatt;
}

} // namespace rechenmaschine
