// The German texts of a practice set outside the program: its title in a learning platform, the
// page's controls that save it as a package or print it, and the worksheet.
#pragma once

#include "entry.h"

#include <array>

namespace rechenmaschine::texte {

inline constexpr std::array<Eintrag, 16> DeutschPlattform{{
    {"serie.sechs", "Rechenmaschine: die sechs Aufgaben"},
    {"serie.aufgaben", "Rechenmaschine: {0}"},
    {"serie.stufe", "Rechenmaschine: Stufe {0}, {1} Aufgaben (Satz {2})"},
    {"paket.speichern", "Paket f\u00fcr die Lernplattform"},
    {"paket.meisterschaft", "Bestanden ab (Prozent)"},
    {"paket.gespeichert", "Das Paket ist gespeichert: {0}."},
    {"paket.fehler", "Das Paket l\u00e4sst sich hier nicht machen."},
    {"blatt.drucken", "Arbeitsblatt drucken"},
    {"blatt.name", "Name:"},
    {"blatt.datum", "Datum:"},
    {"blatt.rechne", "Rechne mit der Rechenmaschine. Schreibe das Ergebnis auf."},
    {"blatt.loesungen", "L\u00f6sungen"},
    {"blatt.ergebnisse", "Meine Ergebnisse"},
    {"blatt.schritte", "Zwischenergebnisse: {0}"},
    {"blatt.geloest", "gel\u00f6st"},
    {"blatt.offen", "noch nicht gel\u00f6st"},
}};

} // namespace rechenmaschine::texte
