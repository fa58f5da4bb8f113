// The browser's names of the keys the page acts on, as its key events give them (`key`, and
// `code` for the physical key): written once here, for the keys on the screen, the script's
// key translation and the exercises' keys, which reach the script through the export.
#pragma once

#include "exercises/practice_keys.h"

#include <array>
#include <cstddef>
#include <string_view>

namespace rechenmaschine::ui::browser {

inline constexpr std::string_view Tab = "Tab";
inline constexpr std::string_view Hoch = "ArrowUp";
inline constexpr std::string_view Runter = "ArrowDown";
inline constexpr std::string_view Links = "ArrowLeft";
inline constexpr std::string_view Rechts = "ArrowRight";
inline constexpr std::string_view C = "c";
inline constexpr std::string_view CTaste = "KeyC"; // the physical key of C, whatever it types

// The exercises' keys by the browser's names, "F2": the panel opened and closed, the hint (with
// Shift: the demonstration), the next exercise (with Shift: the previous one), the check.
struct FName {
    std::array<char, 3> zeichen{};
    std::size_t laenge = 0;
    constexpr std::string_view text() const { return {zeichen.data(), laenge}; }
};
consteval FName fName(int nummer) {
    FName n;
    n.zeichen[n.laenge++] = 'F';
    if (nummer >= 10) {
        n.zeichen[n.laenge++] = static_cast<char>('0' + nummer / 10);
    }
    n.zeichen[n.laenge++] = static_cast<char>('0' + nummer % 10);
    return n;
}
inline constexpr FName PanelName = fName(uebungstaste::Panel);
inline constexpr FName TippName = fName(uebungstaste::Tipp);
inline constexpr FName AufgabeName = fName(uebungstaste::Aufgabe);
inline constexpr FName PruefenName = fName(uebungstaste::Pruefen);
inline constexpr std::string_view Panel = PanelName.text();
inline constexpr std::string_view Tipp = TippName.text();
inline constexpr std::string_view Aufgabe = AufgabeName.text();
inline constexpr std::string_view Pruefen = PruefenName.text();

} // namespace rechenmaschine::ui::browser
