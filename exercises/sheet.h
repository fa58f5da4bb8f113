// The open set on paper: a worksheet with its tasks, the answers with each step's result, and,
// once the set is done, what the pupil did, to hand in where no learning platform takes it.
#pragma once

#include "coach.h"

#include <string>
#include <string_view>
#include <vector>

namespace rechenmaschine {

struct Blattaufgabe {
    std::string_view titel;                 // "347 · 26"
    std::string ergebnis;                   // "347 · 26 = 9022", as the machine works it out
    std::vector<std::string_view> schritte; // each step's result, as its confirmation says it
    bool geloest = false;
};

struct Arbeitsblatt {
    std::string titel;
    std::vector<Blattaufgabe> aufgaben;
    std::string zusammenfassung; // the end of the set's summary, "" before
};

Arbeitsblatt arbeitsblatt(const Begleiter& begleiter);

// The exercise played by its model keys on a machine fresh from its start: the result it
// ends with.
std::string ausgerechnet(const Aufgabe& aufgabe);

} // namespace rechenmaschine
