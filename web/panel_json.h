// The exercises' panel and the worksheet as the page reads them, in JSON: the coach's view, and
// the open set on paper.
#pragma once

#include "exercises/coach.h"
#include "exercises/sheet.h"
#include "web/json.h"

#include <string>
#include <utility>

namespace rechenmaschine {

// Writes the coach's view as one JSON object. Each member after the first starts with its own
// comma, so nothing trails and no closing fix-up is needed.
inline void panelJson(std::string& o, const Ansicht& a) {
    o += "{\"offen\":";
    o += a.offen ? "true" : "false";
    o += ",\"aufgabe\":" + std::to_string(a.aufgabe) + ",\"schritt\":" + std::to_string(a.schritt);
    // The ten texts share one loop, so each one is escaped by json() in the same way; a new text
    // member only needs a pair here.
    for (const auto& [name, text] : {std::pair{"titel", a.titel},
                                     {"einleitung", a.einleitung},
                                     {"fortschritt", a.fortschritt},
                                     {"anweisung", a.anweisung},
                                     {"bestaetigung", a.bestaetigung},
                                     {"fehler", a.fehler},
                                     {"hinweis", a.hinweis},
                                     {"fragment", a.fragment},
                                     {"zusammenfassung", a.zusammenfassung},
                                     {"stand", a.stand}}) {
        o += ",\"";
        o += name;
        o += "\":";
        json(o, text);
    }
    o += ",\"titelliste\":[";
    for (std::size_t k = 0; k < a.titelliste.size(); ++k) {
        // The comma goes before every item but the first, so an empty list gives "[]" and three
        // titles give ["a","b","c"].
        o += k == 0 ? "" : ",";
        json(o, a.titelliste[k]);
    }
    o += "],\"geloest\":[";
    for (std::size_t k = 0; k < a.geloest.size(); ++k) {
        o += k == 0 ? "" : ",";
        o += a.geloest[k] ? "true" : "false";
    }
    o += "]}";
}

inline void blattJson(std::string& o, const Arbeitsblatt& blatt) {
    o += "{\"titel\":";
    json(o, blatt.titel);
    o += ",\"zusammenfassung\":";
    json(o, blatt.zusammenfassung);
    o += ",\"aufgaben\":[";
    for (const Blattaufgabe& a : blatt.aufgaben) {
        // The last character is '[' only before the first exercise; after that it is the '}' of
        // the previous exercise, so a comma is added.
        o += o.back() == '[' ? "{\"titel\":" : ",{\"titel\":";
        json(o, a.titel);
        o += ",\"ergebnis\":";
        json(o, a.ergebnis);
        o += a.geloest ? ",\"geloest\":true" : ",\"geloest\":false";
        o += ",\"schritte\":[";
        for (const std::string_view s : a.schritte) {
            // Same first-item test for the steps: right after "[" no comma, after a step's closing
            // quote one.
            if (o.back() != '[') {
                o += ',';
            }
            json(o, s);
        }
        o += "]}";
    }
    o += "]}";
}

} // namespace rechenmaschine
