// Every text a user reads or hears, on the desktop, on the page and in the teachers' sheet, by
// name. A name is looked up while the program is compiled, so a misspelt one does not build; a
// pattern's {0}, {1}, ... are filled in where it is used. The page and the sheet get the whole
// table through the page's export. A second language would be a second table of the same names.
#pragma once

#include "entry.h"
#include "german.h"
#include "german_coach.h"
#include "german_exercises.h"
#include "german_platform.h"
#include "german_tasks.h"

#include <array>
#include <cstddef>
#include <initializer_list>
#include <span>
#include <string>
#include <string_view>

namespace rechenmaschine::texte {

template <std::size_t A, std::size_t B>
consteval std::array<Eintrag, A + B> verbinde(const std::array<Eintrag, A>& a,
                                              const std::array<Eintrag, B>& b) {
    std::array<Eintrag, A + B> alle{};
    for (std::size_t k = 0; k < A; ++k) {
        alle[k] = a[k];
    }
    for (std::size_t k = 0; k < B; ++k) {
        alle[A + k] = b[k];
    }
    return alle;
}

inline constexpr auto Deutsch =
    verbinde(verbinde(verbinde(verbinde(DeutschAllgemein, DeutschUebungen), DeutschRechnungen),
                      DeutschBegleiter),
             DeutschPlattform);

consteval bool namenEindeutig() {
    for (std::size_t i = 0; i < Deutsch.size(); ++i) {
        for (std::size_t k = i + 1; k < Deutsch.size(); ++k) {
            if (Deutsch[i].name == Deutsch[k].name) {
                return false;
            }
        }
    }
    return true;
}
static_assert(namenEindeutig(), "two texts of the table share a name");

// Not constant: reached while the compiler looks up a name, it stops the build. Never defined.
void unbekannterText();

consteval std::string_view t(std::string_view name) {
    for (const Eintrag& e : Deutsch) {
        if (e.name == name) {
            return e.text;
        }
    }
    unbekannterText();
    return {};
}

// The pattern with {0}, {1}, ... replaced by the values in their order.
std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte);

std::span<const Eintrag> tabelle();

} // namespace rechenmaschine::texte
