// Exercises that teach a student to calculate with the machine: each a title, a few words of
// introduction and a list of steps, each step an instruction, a goal on what the machine shows,
// a hint and the keys of a model solution. The texts are German, as the window is, written for a
// pupil of about twelve. No toolkit: any front end shows them.
#pragma once

#include "machine/session.h"
#include "machine/unit.h"

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rechenmaschine {

// Not constant: reached while the compiler makes a `Muster`, it stops the build. Never defined.
void keinMuster();

// What one unit must show: six characters, each a digit or '?' for any. Made from a literal the
// compiler checks, so a goal of five characters or with a letter in it does not build.
class Muster {
public:
    consteval Muster(const char (&text)[Stellen + 1]) { // NOLINT: a literal is the point
        for (std::size_t i = 0; i < Stellen; ++i) {
            if (text[i] != '?' && (text[i] < '0' || text[i] > '9')) {
                keinMuster();
            }
            zeichen_[i] = text[i];
        }
    }
    // A number's six digits, 0 to 999999: a goal the program makes while it runs.
    static constexpr Muster zahl(std::int32_t wert) {
        Muster m;
        for (std::size_t i = Stellen; i-- > 0; wert /= 10) {
            m.zeichen_[i] = static_cast<char>('0' + wert % 10);
        }
        return m;
    }
    // The place `stelle`, 1 to 6 from the left.
    constexpr char an(int stelle) const {
        return zeichen_.at(static_cast<std::size_t>(stelle - 1));
    }

private:
    constexpr Muster() = default;
    std::array<char, Stellen> zeichen_{};
};

// What the machine must show for a step: each unit's six digits and the selected row (0 for
// any).
struct Ziel {
    Muster N = "??????";
    Muster A = "??????";
    Muster S = "??????";
    int reihe = 0;

    bool erfuellt(const Bild& bild) const;
    const Muster& muster(Einheit e) const {
        const std::array<const Muster*, 3> m{&N, &A, &S};
        return *m.at(nummer(e));
    }
};

// A key of a model solution: a key of the machine, pressed `mal` times in one field.
struct Loesungstaste {
    Feld feld;
    std::int16_t taste;
    int mal = 1;
};

// A cell of a multiplication row as a step adds it: its value, the rod's digit times the row,
// the place of its units (0: the ones) and the rod's digit, which gives the other rows' cells.
struct Zelle {
    int wert;
    int stelle;
    int ziffer;
};

struct Schritt {
    std::string_view anweisung;
    std::string_view hinweis;
    std::string_view bestaetigung; // said when its goal is met, before the next instruction
    Ziel ziel;
    std::span<const Loesungstaste> loesung;
    std::span<const Zelle> zellen = {}; // a row's cells the step adds, in any order
};

struct Aufgabe {
    std::string_view titel;
    std::string_view einleitung;
    std::span<const Schritt> schritte;
    // What a finished exercise says, with {0} and {1} for the numbers the adding unit and the
    // memory show then: "347 · 26 = {0}".
    std::string_view ergebnis;
};

// Whether every step of an exercise can be met and played: each goal's row 0 to 9, each key of
// its model solution in one of the 18 fields and pressed at least once. For static_assert.
constexpr bool spielbar(std::span<const Schritt> schritte) {
    for (const Schritt& s : schritte) {
        if (s.ziel.reihe < 0 || s.ziel.reihe > 9) {
            return false;
        }
        for (const Loesungstaste& t : s.loesung) {
            if (t.feld.index < 1 || t.feld.index > Stellen || t.mal < 1) {
                return false;
            }
        }
    }
    return true;
}

// The six exercises, from one digit to several, in the order a student takes them.
std::span<const Aufgabe> aufgaben();

// The result a finished exercise says, from what the machine shows: "347 · 26 = 9022".
std::string ergebnis(const Aufgabe& aufgabe, const Bild& bild);

} // namespace rechenmaschine
