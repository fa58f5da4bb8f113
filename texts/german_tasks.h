// The German texts of the exercises the program makes from a task ("347 * 26"): the steps of the
// machine's method for each kind of task, the names of the places, and the sentences that say
// why a task cannot be done. Written for a pupil of about ten.
#pragma once

#include "entry.h"

#include <array>

namespace rechenmaschine::texte {

inline constexpr std::array<Eintrag, 70> DeutschRechnungen{{
    // A task's title and result; the quotient with its remainder.
    {"rechnung.plus", "{0} + {1}"},
    {"rechnung.minus", "{0} \u2212 {1}"},
    {"rechnung.mal", "{0} \u00b7 {1}"},
    {"rechnung.durch", "{0} : {1}"},
    {"rechnung.gleich", "{0} = {1}"},
    {"rechnung.rest", "{0} Rest {1}"},

    // The places, as a pupil names them: how many of a place, at a place, which field.
    {"stelle.1", "Einer"},
    {"stelle.2", "Zehner"},
    {"stelle.3", "Hunderter"},
    {"stelle.4", "Tausender"},
    {"stelle.5", "Zehntausender"},
    {"stelle.6", "Hunderttausender"},
    {"bei.1", "bei den Einern"},
    {"bei.2", "bei den Zehnern"},
    {"bei.3", "bei den Hundertern"},
    {"bei.4", "bei den Tausendern"},
    {"bei.5", "bei den Zehntausendern"},
    {"bei.6", "bei den Hunderttausendern"},
    {"feld.1", "im ersten Feld"},
    {"feld.2", "im zweiten Feld"},
    {"feld.3", "im dritten Feld"},
    {"feld.4", "im vierten Feld"},
    {"feld.5", "im f\u00fcnften Feld"},
    {"feld.6", "im Feld ganz rechts"},

    // The introductions.
    {"einleitung.plus",
     "Stelle {0} im Additionswerk ein und z\u00e4hle {1} Stelle f\u00fcr Stelle dazu, von der "
     "h\u00f6chsten Stelle an."},
    {"einleitung.minus",
     "Stelle {0} im Additionswerk ein und ziehe {1} Stelle f\u00fcr Stelle ab, von der "
     "h\u00f6chsten Stelle an."},
    {"einleitung.mal",
     "Stelle die St\u00e4be auf {0}. F\u00fcr jede Ziffer von {1}, von den Einern an, w\u00e4hlst "
     "du ihre Reihe und z\u00e4hlst die roten Zellen ins Additionswerk. Den Speicher darfst du "
     "f\u00fcr Zwischenergebnisse nutzen."},
    {"einleitung.durch",
     "Stelle {0} im Additionswerk und {1} auf den St\u00e4ben ein. Stelle f\u00fcr Stelle "
     "ziehst du ab, so oft es passt, und z\u00e4hlst im Speicher mit. Am Ende zeigt der Speicher "
     "das Ergebnis und das Additionswerk den Rest."},

    // The steps.
    {"setze.anweisung", "Stelle {0} im Additionswerk ein."},
    {"setze.hinweis", "Pfeil rechts z\u00e4hlt die Stelle, in der du stehst, um eins weiter."},
    {"setze.bestaetigung", "Das Additionswerk zeigt {0}."},
    {"dazu.anweisung", "Z\u00e4hle {0} {1} dazu."},
    {"dazu.bestaetigung", "{0} + {1} = {2}."},
    {"dazu.hinweis", "Dr\u00fccke {0} des Additionswerks {1}-mal Pfeil rechts."},
    {"weg.anweisung", "Ziehe {0} {1} ab."},
    {"weg.bestaetigung", "{0} \u2212 {1} = {2}."},
    {"weg.hinweis", "Dr\u00fccke {0} des Additionswerks {1}-mal Pfeil links."},
    {"staebe.anweisung",
     "Stelle die St\u00e4be auf {0}: erst C, dann jeden Stab auf seine Ziffer."},
    {"staebe.hinweis",
     "Die Felder \u00fcber den St\u00e4ben stellen sie ein; der Stab ganz rechts steht f\u00fcr "
     "die Einer."},
    {"staebe.bestaetigung", "Die St\u00e4be zeigen {0}."},
    {"reihe.anweisung", "W\u00e4hle Reihe {0}: die {0} steht {1}."},
    {"reihe.hinweis", "Pfeil runter und Pfeil hoch verschieben die rote Reihe."},
    {"reihe.bestaetigung", "Reihe {0} ist rot."},
    {"zellen.anweisung",
     "Z\u00e4hle die roten Zellen ins Additionswerk: jede Zelle mit ihren Einern {0}."},
    {"versatz.0", "unter ihrem Stab"},
    {"versatz.1", "eine Stelle links von ihrem Stab"},
    {"versatz.2", "zwei Stellen links von ihrem Stab"},
    {"zellen.hinweis", "Die roten Zellen: {0}."},
    {"zellen.bestaetigung", "{0} \u00b7 {1} = {2}."},
    {"zellen.zusammen", "{0} \u00b7 {1} = {2}, zusammen {3}."},
    {"teile.anweisung",
     "Wie oft passt {0} {1} in das Additionswerk? Ziehe {0} so oft {1} ab und z\u00e4hle jedes "
     "Mal im Speicher {1} eins dazu."},
    {"teile.hinweis", "Auf den St\u00e4ben zeigt Reihe {0} das {0}-fache: {1}."},
    {"teile.bestaetigung", "{0}-mal: {1} \u2212 {2} = {3}, und der Speicher zeigt {4}."},
    {"teile.null", "{0} passt {1} nicht: Im Speicher bleibt dort die 0."},
    {"null.uebersprungen", "Die 0 {0} gibt nichts: Diese Stelle \u00fcberspringst du."},

    // What is still missing of a step, and a mistake told from what the machine shows.
    {"hinweis.noch", "Noch {0}."},
    {"liste.komma", "{0}, {1}"},
    {"liste.und", "{0} und {1}"},
    {"fehler.zu_viel",
     "Zu viel: Das Additionswerk zeigt {0}, dieser Schritt will {1}. Ziehe {2} wieder ab."},
    {"fehler.zu_viel_weg",
     "Zu viel abgezogen: Das Additionswerk zeigt {0}, dieser Schritt will {1}. Z\u00e4hle {2} "
     "wieder dazu."},

    // Why a task cannot be done on the machine.
    {"fehler.keine_rechnung",
     "Das ist keine Rechnung f\u00fcr die Maschine: Schreibe zum Beispiel 1623 + 377, 347 * 26 "
     "oder 84 : 12."},
    {"fehler.zu_lang", "{0} hat mehr als sechs Stellen, die Maschine hat nur sechs."},
    {"fehler.zu_gross",
     "Das Ergebnis {0} hat mehr als sechs Stellen, die Maschine zeigt h\u00f6chstens 999999."},
    {"fehler.negativ",
     "{0} ist gr\u00f6\u00dfer als {1}: Das Ergebnis w\u00e4re kleiner als 0, und die Maschine "
     "zeigt nichts unter 0."},
    {"fehler.multiplikator",
     "Der zweite Faktor {0} hat mehr als drei Stellen: Nimm einen mit h\u00f6chstens drei."},
    {"fehler.durch_null", "Durch 0 kann man nicht teilen."},
    {"liste.fehler", "{0}: {1}"},
    {"fehler.zu_viele", "Eine Serie hat h\u00f6chstens 20 Aufgaben."},
    {"fehler.stufe",
     "Die Stufe geht von 1 bis 8, die Zahl f\u00fcr die Auswahl von 1 bis 999999 und die Anzahl "
     "von 1 bis 20."},
    {"fehler.intern",
     "Diese Aufgabe kann das Programm gerade nicht vorbereiten. Bitte melde sie der Lehrkraft."},
}};

} // namespace rechenmaschine::texte
