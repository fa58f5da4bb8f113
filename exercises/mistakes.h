// What a step of the adding unit still lacks, and the mistake its number shows at once, told
// from what the machine shows now and what it showed when the step opened. The adding unit
// shows only a total, so a mistake is named where it can be told from work in progress: when the
// total passes the step's goal. A correct path is never named one: cells in any order, a cell
// entered split by carries, a product added up in the head and entered at once.
#pragma once

#include "exercises.h"

#include <cstdint>
#include <optional>
#include <string>

namespace rechenmaschine {

// The number a goal asks of the adding unit, where it names all six digits.
std::optional<std::int32_t> zielzahl(const Muster& muster);

// "Noch 24 Zehner und 42 Einer.": the cells of the step's row not yet added, where what was
// added is some of them; otherwise what is missing by places ("Noch 3 Hunderter."). Empty where
// the step asks nothing of the adding unit, or nothing is missing.
std::string nochFehlt(const Schritt& schritt, std::int32_t start, std::int32_t jetzt);

// The mistake of a total past the step's goal, at which places and by how much; empty for none.
std::string zuViel(const Schritt& schritt, std::int32_t start, std::int32_t jetzt);

} // namespace rechenmaschine
