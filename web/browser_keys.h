// The browser's names of the keys the page acts on, as its key events give them (`key`, and
// `code` for the physical key): written once here, for the keys on the screen, the script's
// key translation and the exercises' keys, which reach the script through the export.
#pragma once

#include <string_view>

namespace rechenmaschine::ui::browser {

inline constexpr std::string_view Tab = "Tab";
inline constexpr std::string_view Hoch = "ArrowUp";
inline constexpr std::string_view Runter = "ArrowDown";
inline constexpr std::string_view Links = "ArrowLeft";
inline constexpr std::string_view Rechts = "ArrowRight";
inline constexpr std::string_view C = "c";
inline constexpr std::string_view CTaste = "KeyC"; // the physical key of C, whatever it types

// Keys no field rule and no browser uses: the exercises' panel opened and closed, the hint
// (with Shift: the demonstration), the next exercise (with Shift: the previous one).
inline constexpr std::string_view Panel = "F2";
inline constexpr std::string_view Tipp = "F4";
inline constexpr std::string_view Aufgabe = "F8";

} // namespace rechenmaschine::ui::browser
