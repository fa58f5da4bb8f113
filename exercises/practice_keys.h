// The function keys that work the exercises from a digit field, on the desktop and the page
// alike: keys no field rule, no browser and no screen reader uses. By their number, F1 = 1.
#pragma once

#include "machine/key_codes.h"

#include <cstdint>

namespace rechenmaschine::uebungstaste {

inline constexpr int Panel = 2;   // the exercises opened and closed; with Shift, the task field
inline constexpr int Tipp = 4;    // the hint; with Shift, the demonstration
inline constexpr int Aufgabe = 8; // the next exercise; with Shift, the previous one
inline constexpr int Pruefen = 9; // what the machine shows, checked

// The key code a front end passes on for F`nummer`.
constexpr std::int16_t code(int nummer) {
    return static_cast<std::int16_t>(taste::F1 + nummer - 1);
}

} // namespace rechenmaschine::uebungstaste
