// The six exercises' texts in German, for a pupil of about ten to twelve: each step's
// instruction, hint and confirmation, and each exercise's title, introduction and result (with
// {0} for the number the adding unit shows at the end and {1} for the memory's).
#pragma once

#include "entry.h"

#include <array>

namespace rechenmaschine::texte {

// Holds the texts of the six exercises in German: each step has an anweisung, hinweis and
// bestaetigung under its exercise's name and step number, and each exercise has a titel,
// einleitung and ergebnis. All names must differ from those of the other tables joined in texts.h,
// which a static_assert there checks. The texts' numbers agree with one another: 18 Hunderter + 24
// Zehner + 42 Einer = 1800 + 240 + 42 = 2082 = 347 · 6. Row 2's cells 06, 08 and 14, each one
// place further left, give 2082 + 6000 + 800 + 140 = 9022 = 347 · 26. aufgabe6.ergebnis shows only
// {1}, because the quotient of 84 : 12 is the memory's count of subtractions, 7.
inline constexpr std::array<Eintrag, 90> DeutschUebungen{{
    {"stab_null.anweisung",
     "Stelle die Stäbe auf null: Gehe mit Tab in ein Feld des Multiplikationswerks (oben) und "
     "drücke C."},
    {"stab_null.hinweis",
     "Die obere Reihe von Feldern stellt die sechs Stäbe ein. C stellt alle sechs auf 0."},
    {"stab_null.bestaetigung", "Alle Stäbe zeigen 0."},
    {"summe_null.anweisung",
     "Stelle das Additionswerk auf null: Gehe mit Tab in ein Feld des Additionswerks (Mitte) "
     "und drücke C."},
    {"summe_null.hinweis", "Mit Tab springst du von Feld zu Feld. C stellt die ganze Zahl auf 0."},
    {"summe_null.bestaetigung", "Das Additionswerk zeigt 000000."},
    {"speicher_null.anweisung",
     "Stelle den Speicher auf null: Gehe mit Tab in ein Feld des Speichers (unten) und drücke "
     "C."},
    {"speicher_null.hinweis", "Der Speicher ist die untere Reihe von Feldern."},
    {"speicher_null.bestaetigung", "Der Speicher zeigt 000000."},
    {"addieren.1.anweisung",
     "Stelle 1623 ein: 1 Tausender, 6 Hunderter, 2 Zehner und 3 Einer. Pfeil rechts zählt die "
     "Stelle, in der du stehst, um eins weiter."},
    {"addieren.1.hinweis",
     "Die Einer stehen ganz rechts, die Tausender im dritten Feld von links."},
    {"addieren.1.bestaetigung", "Das Additionswerk zeigt 1623."},
    {"addieren.2.anweisung", "Zähle 377 dazu, Stelle für Stelle. Zuerst die 3 Hunderter."},
    {"addieren.2.hinweis", "Drücke im vierten Feld dreimal Pfeil rechts."},
    {"addieren.2.bestaetigung", "1623 + 300 = 1923."},
    {"addieren.3.anweisung", "Jetzt die 7 Zehner."},
    {"addieren.3.hinweis", "Drücke im fünften Feld siebenmal Pfeil rechts."},
    {"addieren.3.bestaetigung", "1923 + 70 = 1993."},
    {"addieren.4.anweisung",
     "Zum Schluss die 7 Einer. Sieh genau hin, was beim letzten Druck geschieht."},
    {"addieren.4.hinweis", "Drücke im Feld ganz rechts siebenmal Pfeil rechts."},
    {"addieren.4.bestaetigung",
     "Die Einer liefen über, und der Übertrag lief bis zu den Tausendern."},
    {"subtrahieren.1.anweisung", "Stelle 2000 ein."},
    {"subtrahieren.1.hinweis", "Die Tausender stehen im dritten Feld von links."},
    {"subtrahieren.1.bestaetigung", "Das Additionswerk zeigt 2000."},
    {"subtrahieren.2.anweisung",
     "Ziehe 1 ab: Pfeil links im Feld ganz rechts. Sieh, wie die Stellen borgen."},
    {"subtrahieren.2.hinweis", "Pfeil links zieht an der Stelle, in der du stehst, eins ab."},
    {"subtrahieren.2.bestaetigung", "Jede 0 borgte bei ihrer linken Nachbarin."},
    {"ein_stab.1.anweisung", "Stelle Stab 6 (ganz rechts) auf 7: Pfeil rechts im Feld über ihm."},
    {"ein_stab.1.hinweis", "Jeder Druck auf Pfeil rechts stellt den Stab eine Ziffer weiter."},
    {"ein_stab.1.bestaetigung", "Stab 6 zeigt das 1- bis 9-fache von 7."},
    {"ein_stab.2.anweisung",
     "Wähle Reihe 6: Pfeil runter und Pfeil hoch verschieben die rote Reihe."},
    {"ein_stab.2.hinweis", "Die Zahlen rechts neben den Stäben zeigen, welche Reihe rot ist."},
    {"ein_stab.2.bestaetigung", "Reihe 6 ist rot."},
    {"ein_stab.3.anweisung",
     "Lies die rote Zelle von Stab 6: oben links 4 Zehner, unten rechts 2 Einer. Stelle diese "
     "Zahl im Additionswerk ein."},
    {"ein_stab.3.hinweis",
     "Die Zelle zeigt 4 und 2, also 42: 4 im fünften Feld, 2 im Feld ganz rechts."},
    {"ein_stab.3.bestaetigung", "Die Zelle zeigt das Ergebnis von 7 · 6."},
    {"stelle347.anweisung",
     "Stelle die Stäbe auf 000347: Stab 4 auf 3, Stab 5 auf 4, Stab 6 auf 7."},
    {"stelle347.hinweis",
     "Die Felder über den Stäben stellen sie ein, von links Stab 1 bis Stab 6."},
    {"stelle347.bestaetigung", "Die Stäbe zeigen 347."},
    {"waehle6.anweisung", "Wähle Reihe 6, denn du rechnest mal 6."},
    {"waehle6.hinweis", "Pfeil runter und Pfeil hoch verschieben die rote Reihe."},
    {"waehle6.bestaetigung", "Reihe 6 ist rot."},
    {"mal_sechs.anweisung",
     "Jeder Stab zeigt in Reihe 6 seine Zelle: Stab 4 die 18 für die Hunderter, Stab 5 die 24 "
     "für die Zehner, Stab 6 die 42 für die Einer. Zähle alle drei an ihrer Stelle ins "
     "Additionswerk, in welcher Reihenfolge du willst."},
    {"mal_sechs.hinweis",
     "18-mal Pfeil rechts im vierten Feld, 24-mal im fünften, 42-mal im Feld ganz rechts."},
    {"mal_sechs.bestaetigung", "18 Hunderter, 24 Zehner und 42 Einer: 347 · 6 = 2082."},
    {"mal_sechsundzwanzig.1.anweisung",
     "Rechne wie in Aufgabe 4 mal 6: Zähle die Zellen der Reihe 6 ins Additionswerk, 18 bei den"
     " Hundertern, 24 bei den Zehnern und 42 bei den Einern."},
    {"mal_sechsundzwanzig.1.hinweis",
     "18-mal Pfeil rechts im vierten Feld, 24-mal im fünften, 42-mal im sechsten."},
    {"mal_sechsundzwanzig.1.bestaetigung", "347 · 6 = 2082."},
    {"mal_sechsundzwanzig.2.anweisung",
     "Merke dir 2082 im Speicher (unten): 2 im dritten Feld, 8 im fünften, 2 im sechsten."},
    {"mal_sechsundzwanzig.2.hinweis", "Im Speicher zählt jedes Feld für sich, ohne Übertrag."},
    {"mal_sechsundzwanzig.2.bestaetigung", "Der Speicher hält das Zwischenergebnis 2082 fest."},
    {"mal_sechsundzwanzig.3.anweisung", "Jetzt mal 2: Wähle Reihe 2."},
    {"mal_sechsundzwanzig.3.hinweis", "Pfeil hoch verschiebt die rote Reihe nach oben."},
    {"mal_sechsundzwanzig.3.bestaetigung", "Reihe 2 ist rot."},
    {"mal_sechsundzwanzig.4.anweisung",
     "Die 2 steht bei den Zehnern von 26: Zähle jede Zelle eine Stelle weiter links. Stab 4 "
     "zeigt 06, also 6 Tausender."},
    {"mal_sechsundzwanzig.4.hinweis",
     "Drücke im dritten Feld des Additionswerks sechsmal Pfeil rechts."},
    {"mal_sechsundzwanzig.4.bestaetigung", "2082 + 6000 = 8082."},
    {"mal_sechsundzwanzig.5.anweisung", "Stab 5 zeigt 08: 8 Hunderter."},
    {"mal_sechsundzwanzig.5.hinweis", "Drücke im vierten Feld achtmal Pfeil rechts."},
    {"mal_sechsundzwanzig.5.bestaetigung", "8082 + 800 = 8882."},
    {"mal_sechsundzwanzig.6.anweisung", "Stab 6 zeigt 14: 14 Zehner. Achte auf die Überträge."},
    {"mal_sechsundzwanzig.6.hinweis", "Drücke im fünften Feld 14-mal Pfeil rechts."},
    {"mal_sechsundzwanzig.6.bestaetigung", "8882 + 140 = 9022."},
    {"teilen.1.anweisung", "Stelle 84 im Additionswerk ein."},
    {"teilen.1.hinweis", "8 im fünften Feld, 4 im Feld ganz rechts."},
    {"teilen.1.bestaetigung", "Das Additionswerk zeigt 84."},
    {"teilen.2.anweisung",
     "Ziehe 12 ab (1 Zehner, 2 Einer) und zähle im Speicher ganz rechts eins dazu."},
    {"teilen.2.hinweis",
     "Pfeil links im fünften Feld einmal, im sechsten zweimal, dann Pfeil rechts im letzten "
     "Feld des Speichers."},
    {"teilen.2.bestaetigung", "84 − 12 = 72, und der Speicher zählt 1."},
    {"teilen.3.anweisung",
     "Ziehe weiter 12 ab, bis das Additionswerk 0 zeigt, und zähle jedes Mal im Speicher mit."},
    {"teilen.3.hinweis",
     "Jedes Mal: Pfeil links im fünften Feld einmal, im sechsten zweimal, dann im Speicher eins"
     " dazu."},
    {"teilen.3.bestaetigung",
     "Das Additionswerk zeigt 0: 12 passt genau so oft in 84, wie der Speicher zählt."},
    {"aufgabe1.titel", "Addieren mit Überträgen"},
    {"aufgabe1.einleitung",
     "Das Additionswerk zählt wie ein Kilometerzähler: Ist eine Stelle voll, springt sie auf 0,"
     " und die Stelle links daneben zählt eins weiter. Rechne 1623 + 377."},
    {"aufgabe1.ergebnis", "1623 + 377 = {0}"},
    {"aufgabe2.titel", "Subtrahieren mit Borgen"},
    {"aufgabe2.einleitung",
     "Pfeil links zieht eins ab. Zeigt eine Stelle schon 0, borgt sie bei der Stelle links "
     "daneben. Rechne 2000 − 1."},
    {"aufgabe2.ergebnis", "2000 − 1 = {0}"},
    {"aufgabe3.titel", "Ein Stab, eine Reihe: 7 · 6"},
    {"aufgabe3.einleitung",
     "Jeder Stab zeigt das 1- bis 9-fache seiner Ziffer, jede Zelle oben links die Zehner und "
     "unten rechts die Einer. Rechne 7 · 6."},
    {"aufgabe3.ergebnis", "7 · 6 = {0}"},
    {"aufgabe4.titel", "347 · 6"},
    {"aufgabe4.einleitung",
     "Mit mehreren Stäben rechnest du eine große Zahl mal eine Ziffer: Jeder Stab gibt seine "
     "Zelle, und du zählst die Zellen an ihrer Stelle zusammen."},
    {"aufgabe4.ergebnis", "347 · 6 = {0}"},
    {"aufgabe5.titel", "347 · 26"},
    {"aufgabe5.einleitung",
     "Mal eine zweistellige Zahl: erst mal 6, dann mal 20. Das Zwischenergebnis merkst du dir "
     "im Speicher."},
    {"aufgabe5.ergebnis", "347 · 26 = {0}"},
    {"aufgabe6.titel", "Teilen durch Abziehen: 84 : 12"},
    {"aufgabe6.einleitung",
     "Teilen heißt: Wie oft passt 12 in 84? Ziehe 12 ab, bis 0 übrig ist, und zähle jedes "
     "Abziehen im Speicher mit."},
    {"aufgabe6.ergebnis", "84 : 12 = {1}"},
}};

} // namespace rechenmaschine::texte
