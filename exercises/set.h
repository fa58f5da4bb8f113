// What a pupil works through: the catalogue's six exercises, or the exercises made from a set of
// tasks, given as text or drawn at a level from a seed. A link names the set, so a whole class
// opens the same tasks.
#pragma once

#include "exercises.h"
#include "made.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rechenmaschine {

// A set made, or the one sentence that says why it cannot be.
struct Gemacht;

class Aufgabenliste {
public:
    Aufgabenliste(); // the six

    // Exercises made from tasks separated by commas, "347*26, 84:12" (at most 20), or the one
    // sentence that says which task the machine cannot do and why.
    static Gemacht ausText(std::string_view liste);
    // A set of level `stufe` drawn from `saat`, as serie() draws it; the sentence where the level,
    // seed or count is out of range.
    static Gemacht ausStufe(int stufe, std::int32_t saat, int anzahl);

    std::size_t groesse() const { return liste_.size(); }
    const Aufgabe& operator[](std::size_t k) const { return *liste_.at(k); }
    // How a link's fragment names the set: "" for the six, "aufgaben=347*26,84:12",
    // "stufe=5&saat=1234&anzahl=5".
    const std::string& fragment() const { return fragment_; }
    // The set's title where it stands alone: in a learning platform, on a worksheet.
    const std::string& titel() const { return titel_; }

private:
    std::vector<GemachteAufgabe> gemacht_;
    std::vector<const Aufgabe*> liste_;
    std::string fragment_;
    std::string titel_;
};

struct Gemacht {
    std::optional<Aufgabenliste> liste;
    std::string fehler;
};

} // namespace rechenmaschine
