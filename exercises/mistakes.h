// What a step of the adding unit still lacks, and the mistakes the machine's digits show, told
// from what the machine shows now and what it showed when the step opened. The adding unit
// shows only a total, so a mistake is named where it can be told from work in progress: when the
// total passes the step's goal, when the pupil moves on without the goal (changes the row,
// leaves the unit, asks to check), when a rod is left at a digit the task does not have. A
// correct path is never named one: cells in any order, a cell entered split by carries, a
// product added up in the head and entered at once.
#pragma once

#include "exercises.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace rechenmaschine {

enum class Fehlerart {
    ZuViel,
    UnterNull,
    Verrutscht,
    Vertauscht,
    AndereReihe,
    Unvollstaendig,
    Stab
};
inline constexpr std::size_t Fehlerarten = 7;

struct Fehler {
    Fehlerart art;
    std::string text;
};

// The number a goal asks of the adding unit, where it names all six digits.
std::optional<std::int32_t> zielzahl(const Muster& muster);

// "Noch 24 Zehner und 42 Einer.": the cells of the step's row not yet added, where what was
// added is some of them; otherwise what is missing by places ("Noch 3 Hunderter."). Empty where
// the step asks nothing of the adding unit, or nothing is missing.
std::string nochFehlt(const Schritt& schritt, std::int32_t start, std::int32_t jetzt);

// A total past the step's goal, at which places and by how much; in a step that takes away, the
// unit stopped at 0 by one subtraction too many.
std::optional<Fehler> zuViel(const Schritt& schritt, std::int32_t start, std::int32_t jetzt);

// What a step of a row's cells added, compared with the cells: one a place too far left or right,
// one with its tens and units swapped, the cells of another row, cells still missing. Nothing
// where nothing was added yet, the goal holds, or no such reading fits.
std::optional<Fehler> vergleiche(const Schritt& schritt, std::int32_t start, std::int32_t jetzt);

// A rod (field 1 to 6) left at a digit the step's goal does not have there; a rod still at 0 is
// work in progress.
std::optional<Fehler> falscherStab(const Schritt& schritt, int stab, int ziffer);

} // namespace rechenmaschine
