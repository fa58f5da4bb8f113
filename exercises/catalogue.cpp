// The six exercises. Each begins with the steps that clear the units it uses, so it can start
// from whatever the machine shows; each step's goal names every digit the exercise has set so
// far, so a model solution always starts from the state the step before leaves.
#include "exercises.h"

#include "machine/key_codes.h"
#include "texts/texts.h"

namespace rechenmaschine {

namespace {

using texte::t;

// Model-key helpers: a key in place i of a unit, pressed mal times.
constexpr Loesungstaste rechts(Einheit e, int i, int mal) {
    return {{e, i}, taste::Rechts, mal};
}
constexpr Loesungstaste links(Einheit e, int i, int mal) {
    return {{e, i}, taste::Links, mal};
}
// Row keys are always given in place 6 of the rods.
constexpr Loesungstaste runter(int mal) {
    return {{Einheit::N, 6}, taste::Runter, mal};
}
constexpr Loesungstaste hoch(int mal) {
    return {{Einheit::N, 6}, taste::Hoch, mal};
}

// Short names so the step tables below stay readable.
constexpr Einheit N = Einheit::N, A = Einheit::A, S = Einheit::S;

// One C key in place 1 of a unit; the clearing steps below use these as their model solution.
constexpr std::array LoescheN{Loesungstaste{{N, 1}, taste::C}};
constexpr std::array LoescheA{Loesungstaste{{A, 1}, taste::C}};
constexpr std::array LoescheS{Loesungstaste{{S, 1}, taste::C}};

// The goal is passed in so a clearing step can also name the digits earlier steps require, as the
// catalogue's opening rule asks.
constexpr Schritt stabNull(Ziel ziel) {
    return {t("stab_null.anweisung"), t("stab_null.hinweis"), t("stab_null.bestaetigung"), ziel,
            LoescheN};
}
constexpr Schritt summeNull(Ziel ziel) {
    return {t("summe_null.anweisung"), t("summe_null.hinweis"), t("summe_null.bestaetigung"), ziel,
            LoescheA};
}
constexpr Schritt speicherNull(Ziel ziel) {
    return {t("speicher_null.anweisung"), t("speicher_null.hinweis"),
            t("speicher_null.bestaetigung"), ziel, LoescheS};
}

// 1623 + 377
constexpr std::array Setze1623{rechts(A, 3, 1), rechts(A, 4, 6), rechts(A, 5, 2), rechts(A, 6, 3)};
// Three in the hundreds place: 001623 + 300 = 001923.
constexpr std::array Drei00{rechts(A, 4, 3)};
constexpr std::array Sieben0{rechts(A, 5, 7)};
// Seven ones: 1993 + 7 = 2000, so the goal expects the carry through tens and hundreds into the
// thousands.
constexpr std::array Sieben{rechts(A, 6, 7)};
constexpr std::array Addieren{
    summeNull({.A = "000000"}),
    Schritt{t("addieren.1.anweisung"),
            t("addieren.1.hinweis"),
            t("addieren.1.bestaetigung"),
            {.A = "001623"},
            Setze1623},
    Schritt{t("addieren.2.anweisung"),
            t("addieren.2.hinweis"),
            t("addieren.2.bestaetigung"),
            {.A = "001923"},
            Drei00},
    Schritt{t("addieren.3.anweisung"),
            t("addieren.3.hinweis"),
            t("addieren.3.bestaetigung"),
            {.A = "001993"},
            Sieben0},
    Schritt{t("addieren.4.anweisung"),
            t("addieren.4.hinweis"),
            t("addieren.4.bestaetigung"),
            {.A = "002000"},
            Sieben},
};

// 2000 - 1
constexpr std::array Setze2000{rechts(A, 3, 2)};
// One taken from the ones of 002000 gives 001999, which needs a borrow through three places.
constexpr std::array Eins{links(A, 6, 1)};
constexpr std::array Subtrahieren{
    summeNull({.A = "000000"}),
    Schritt{t("subtrahieren.1.anweisung"),
            t("subtrahieren.1.hinweis"),
            t("subtrahieren.1.bestaetigung"),
            {.A = "002000"},
            Setze2000},
    Schritt{t("subtrahieren.2.anweisung"),
            t("subtrahieren.2.hinweis"),
            t("subtrahieren.2.bestaetigung"),
            {.A = "001999"},
            Eins},
};

// 7 x 6
constexpr std::array Stab7{rechts(N, 6, 7)};
constexpr std::array Reihe6{runter(1)};
// 4 tens and 2 ones give 42 = 7 × 6; this step's goal leaves the row free (0).
constexpr std::array Setze42{rechts(A, 5, 4), rechts(A, 6, 2)};
constexpr std::array EinStab{
    stabNull({.N = "000000"}),
    summeNull({.N = "000000", .A = "000000"}),
    Schritt{t("ein_stab.1.anweisung"),
            t("ein_stab.1.hinweis"),
            t("ein_stab.1.bestaetigung"),
            {.N = "000007", .A = "000000"},
            Stab7},
    Schritt{t("ein_stab.2.anweisung"),
            t("ein_stab.2.hinweis"),
            t("ein_stab.2.bestaetigung"),
            {.N = "000007", .A = "000000", .reihe = 6},
            Reihe6},
    Schritt{t("ein_stab.3.anweisung"),
            t("ein_stab.3.hinweis"),
            t("ein_stab.3.bestaetigung"),
            {.N = "000007", .A = "000042"},
            Setze42},
};

// 347 x 6
constexpr std::array Staebe347{rechts(N, 4, 3), rechts(N, 5, 4), rechts(N, 6, 7)};
// The row's cells in their places: 18 hundreds + 24 tens + 42 ones = 1800 + 240 + 42 = 2082 = 347
// × 6.
constexpr std::array Reihe6Addieren{rechts(A, 4, 18), rechts(A, 5, 24), rechts(A, 6, 42)};
// Each cell as value, place, rod digit: 3 × 6 = 18 in the hundreds (place 2), 4 × 6 = 24 in the
// tens, 7 × 6 = 42 in the ones.
constexpr std::array Reihe6Zellen{Zelle{18, 2, 3}, Zelle{24, 1, 4}, Zelle{42, 0, 7}};
constexpr Schritt stelle347(Ziel ziel) {
    return {t("stelle347.anweisung"), t("stelle347.hinweis"), t("stelle347.bestaetigung"), ziel,
            Staebe347};
}
constexpr Schritt waehle6(Ziel ziel) {
    return {t("waehle6.anweisung"), t("waehle6.hinweis"), t("waehle6.bestaetigung"), ziel, Reihe6};
}
// The row's three cells are one step: a pupil may begin with the ones, as on paper.
constexpr std::array MalSechs{
    stabNull({.N = "000000"}),
    summeNull({.N = "000000", .A = "000000"}),
    stelle347({.N = "000347", .A = "000000"}),
    waehle6({.N = "000347", .A = "000000", .reihe = 6}),
    Schritt{t("mal_sechs.anweisung"),
            t("mal_sechs.hinweis"),
            t("mal_sechs.bestaetigung"),
            {.N = "000347", .A = "002082"},
            Reihe6Addieren,
            Reihe6Zellen},
};

// 347 x 26
constexpr std::array Merke2082{rechts(S, 3, 2), rechts(S, 5, 8), rechts(S, 6, 2)};
// Four row keys up, from row 6 (the previous goal) to row 2.
constexpr std::array Reihe2{hoch(4)};
// The tens digit 2 of 26 times the rods: 2 × 3 = 6 thousands, so 2082 + 6000 = 8082.
constexpr std::array Tausender6{rechts(A, 3, 6)};
// 2 × 4 = 8 hundreds: 8082 + 800 = 8882.
constexpr std::array Hunderter8{rechts(A, 4, 8)};
// 2 × 7 = 14 tens: 8882 + 140 = 9022 = 347 × 26.
constexpr std::array Zehner14{rechts(A, 5, 14)};
constexpr std::array MalSechsundzwanzig{
    stabNull({.N = "000000"}),
    summeNull({.N = "000000", .A = "000000"}),
    speicherNull({.N = "000000", .A = "000000", .S = "000000"}),
    stelle347({.N = "000347", .A = "000000", .S = "000000"}),
    waehle6({.N = "000347", .A = "000000", .S = "000000", .reihe = 6}),
    Schritt{t("mal_sechsundzwanzig.1.anweisung"),
            t("mal_sechsundzwanzig.1.hinweis"),
            t("mal_sechsundzwanzig.1.bestaetigung"),
            {.N = "000347", .A = "002082", .S = "000000"},
            Reihe6Addieren,
            Reihe6Zellen},
    Schritt{t("mal_sechsundzwanzig.2.anweisung"),
            t("mal_sechsundzwanzig.2.hinweis"),
            t("mal_sechsundzwanzig.2.bestaetigung"),
            {.N = "000347", .A = "002082", .S = "002082"},
            Merke2082},
    Schritt{t("mal_sechsundzwanzig.3.anweisung"),
            t("mal_sechsundzwanzig.3.hinweis"),
            t("mal_sechsundzwanzig.3.bestaetigung"),
            {.N = "000347", .A = "002082", .S = "002082", .reihe = 2},
            Reihe2},
    Schritt{t("mal_sechsundzwanzig.4.anweisung"),
            t("mal_sechsundzwanzig.4.hinweis"),
            t("mal_sechsundzwanzig.4.bestaetigung"),
            {.N = "000347", .A = "008082", .S = "002082"},
            Tausender6},
    Schritt{t("mal_sechsundzwanzig.5.anweisung"),
            t("mal_sechsundzwanzig.5.hinweis"),
            t("mal_sechsundzwanzig.5.bestaetigung"),
            {.N = "000347", .A = "008882", .S = "002082"},
            Hunderter8},
    Schritt{t("mal_sechsundzwanzig.6.anweisung"),
            t("mal_sechsundzwanzig.6.hinweis"),
            t("mal_sechsundzwanzig.6.bestaetigung"),
            {.N = "000347", .A = "009022", .S = "002082"},
            Zehner14},
};

// 84 : 12
constexpr std::array Setze84{rechts(A, 5, 8), rechts(A, 6, 4)};
// Twelve taken from the adding unit (1 ten, 2 ones) and one counted in the memory: 84 − 12 = 72,
// memory 1.
constexpr std::array Einmal12{links(A, 5, 1), links(A, 6, 2), rechts(S, 6, 1)};
// The same three keys six times over, 18 entries: 72 − 6 × 12 = 0, and the memory goes from 1 to 7
// = 84 : 12.
constexpr std::array Sechsmal12{links(A, 5, 1),  links(A, 6, 2),  rechts(S, 6, 1), links(A, 5, 1),
                                links(A, 6, 2),  rechts(S, 6, 1), links(A, 5, 1),  links(A, 6, 2),
                                rechts(S, 6, 1), links(A, 5, 1),  links(A, 6, 2),  rechts(S, 6, 1),
                                links(A, 5, 1),  links(A, 6, 2),  rechts(S, 6, 1), links(A, 5, 1),
                                links(A, 6, 2),  rechts(S, 6, 1)};
// Division never uses the rods, so these goals leave N as any digits.
constexpr std::array Teilen{
    summeNull({.A = "000000"}),
    speicherNull({.A = "000000", .S = "000000"}),
    Schritt{t("teilen.1.anweisung"),
            t("teilen.1.hinweis"),
            t("teilen.1.bestaetigung"),
            {.A = "000084", .S = "000000"},
            Setze84},
    Schritt{t("teilen.2.anweisung"),
            t("teilen.2.hinweis"),
            t("teilen.2.bestaetigung"),
            {.A = "000072", .S = "000001"},
            Einmal12},
    Schritt{t("teilen.3.anweisung"),
            t("teilen.3.hinweis"),
            t("teilen.3.bestaetigung"),
            {.A = "000000", .S = "000007"},
            Sechsmal12},
};

// Checked at compile time: a goal row outside 0 to 9, or a key outside places 1 to 6 or pressed
// fewer than once, stops the build.
static_assert(spielbar(Addieren) && spielbar(Subtrahieren) && spielbar(EinStab) &&
              spielbar(MalSechs) && spielbar(MalSechsundzwanzig) && spielbar(Teilen));

// The array's order is the order in which the exercises are offered.
constexpr std::array<Aufgabe, 6> Alle{{
    {t("aufgabe1.titel"), t("aufgabe1.einleitung"), Addieren, t("aufgabe1.ergebnis")},
    {t("aufgabe2.titel"), t("aufgabe2.einleitung"), Subtrahieren, t("aufgabe2.ergebnis")},
    {t("aufgabe3.titel"), t("aufgabe3.einleitung"), EinStab, t("aufgabe3.ergebnis")},
    {t("aufgabe4.titel"), t("aufgabe4.einleitung"), MalSechs, t("aufgabe4.ergebnis")},
    {t("aufgabe5.titel"), t("aufgabe5.einleitung"), MalSechsundzwanzig, t("aufgabe5.ergebnis")},
    {t("aufgabe6.titel"), t("aufgabe6.einleitung"), Teilen, t("aufgabe6.ergebnis")},
}};

} // namespace

// A view of a namespace-scope constant, so it stays valid for the whole run.
std::span<const Aufgabe> aufgaben() {
    return Alle;
}

} // namespace rechenmaschine
