// The page's export, written as JSON member by member, in parts: page_export.cpp writes the
// window and the page's facts, panel_export.cpp the texts and the exercises.
#pragma once

#include "web/json.h"

#include <string>
#include <string_view>

namespace rechenmaschine::ausfuhr {

inline void zahl(std::string& o, std::string_view name, long wert) {
    json(o, name);
    o += ':' + std::to_string(wert) + ',';
}

template <class T> void text(std::string& o, std::string_view name, const T& wert) {
    json(o, name);
    o += ':';
    json(o, wert);
    o += ',';
}

// Closes an object or a list whose last member left a comma.
inline void schliesse(std::string& o, char zeichen) {
    if (o.back() == ',') {
        o.back() = zeichen;
    } else {
        o += zeichen;
    }
}

// Every text a user reads or hears, by name, and the exercises' panel: its controls, keys and
// the six exercises, for the page and the teachers' sheet.
void texttabelle(std::string& o);
void aufgabenpanel(std::string& o);

} // namespace rechenmaschine::ausfuhr
