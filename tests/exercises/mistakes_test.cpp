// The mistakes a pupil's keys show, named where they can be told from work in progress.
#include "exercises/coach.h"
#include "machine/key_codes.h"

#include <gtest/gtest.h>

#include <array>
#include <memory>
#include <optional>
#include <tuple>

namespace rechenmaschine {
namespace {

// Keys from where a step opens -> the mistakes said (each once) and the hint then. A Tab row
// moves the focus from the last key's field to its own.
struct FehlerFall {
    // Names the case; PrintTo below prints only this, so a failing row shows as its sentence
    // rather than as the struct's bytes.
    const char* was;
    // The exercise and step, counted from 0, where the keys start; spieleBis first plays the
    // machine up to that step.
    std::size_t aufgabe, schritt;
    // Key rows in order; a Tab row's mal is never read, since it presses nothing and only tells
    // the tutor that the focus moved.
    std::vector<Loesungstaste> tasten;
    // Every mistake text expected, from keys and focus moves alike, in the order said; a mistake
    // said twice would show here as a second entry.
    std::vector<std::string> fehler;
    // Compared only when no key met the goal.
    std::string hinweis;
    // Whether any key of the rows met the step's goal.
    bool geschafft;
};

// GoogleTest calls this to print a parameter, so a failing case is named by its description.
void PrintTo(const FehlerFall& f, std::ostream* os) {
    *os << f.was;
}

class Mistake : public ::testing::TestWithParam<FehlerFall> {};

TEST_P(Mistake, IsNamedOnceAndTheHintSaysWhatIsMissing) {
    const FehlerFall& f = GetParam();
    Sitzung s;
    s.Tick();
    // The machine now stands where the step opens, with the goals of the steps before it met.
    spieleBis(s, f.aufgabe, f.schritt);
    Uebung u(f.aufgabe, f.schritt);
    // Called once before any key, as when a step opens, so a goal already showing is taken before
    // the first press.
    u.pruefeZiele(s.bild());
    std::vector<std::string> gesagt;
    bool geschafft = false;
    // The focus before any row: a Tab as the first row leaves N(1).
    Feld zuletzt{Einheit::N, 1};
    for (const Loesungstaste& t : f.tasten) {
        // A Tab row presses no key on the machine; only nachFokus hears of the move from the last
        // field to this one, and it may answer with a mistake.
        if (t.taste == taste::Tab) {
            if (const auto fehler = u.nachFokus(s.bild(), zuletzt, t.feld)) {
                gesagt.push_back(fehler->text);
            }
            zuletzt = t.feld;
            continue;
        }
        // Set before the presses, so a later Tab row leaves from the field these keys went to.
        zuletzt = t.feld;
        for (int m = 0; m < t.mal; ++m) {
            s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
            const Uebungsstand stand = u.nachTaste(s.bild(), t.taste);
            // Sticky: a goal met at one key stays counted even if later keys change the machine.
            geschafft = geschafft || stand.geschafft;
            if (stand.fehler) {
                gesagt.push_back(stand.fehler->text);
            }
        }
    }
    EXPECT_EQ(gesagt, f.fehler);
    EXPECT_EQ(geschafft, f.geschafft);
    if (!geschafft) {
        EXPECT_EQ(u.hinweis(s.bild()), f.hinweis);
    }
}

// Short names, so the table below reads like the keys themselves.
constexpr Einheit N = Einheit::N, A = Einheit::A, S = Einheit::S;
const std::int16_t R = taste::Rechts, L = taste::Links, Tab = taste::Tab;

// Worked numbers: at A(3) each press adds a thousand, and the third already makes 3000, past 2082,
// so Zu viel comes once there (3000 − 2082 = 918: 9 hundreds, 1 ten, 8 ones), while the fifteen
// presses after it add nothing said. In row 6 of 347 · 26 the cells are 18 hundreds, 24 tens and
// 42 ones, 1800 + 240 + 42 = 2082; the last two cases reach that same total as 1000 + 800 or as
// 2000 + 80 + 2, and both count as done.
INSTANTIATE_TEST_SUITE_P(
    Table, Mistake,
    ::testing::Values(
        FehlerFall{"347 · 6: 18 at the thousands, past the goal at the third, said once; leaving "
                   "the unit names the place",
                   3,
                   4,
                   {{{A, 3}, R, 18}, {{S, 1}, Tab}},
                   {"Zu viel: Das Additionswerk zeigt 3000, dieser Schritt will 2082. Ziehe 9 "
                    "Hunderter, 1 Zehner und 8 Einer wieder ab.",
                    "Die Zelle 18 kommt bei den Hundertern ins Additionswerk, du hast sie bei den "
                    "Tausendern gezählt: eine Stelle zu weit links. Ziehe sie dort wieder ab und "
                    "zähle sie bei den Hundertern."},
                   "Die Zelle 18 kommt bei den Hundertern ins Additionswerk, du hast sie bei den "
                   "Tausendern gezählt: eine Stelle zu weit links. Ziehe sie dort wieder ab und "
                   "zähle sie bei den Hundertern.",
                   false},
        FehlerFall{"2000 - 1: a ten taken",
                   1,
                   2,
                   {{{A, 5}, L, 1}},
                   {"Zu viel abgezogen: Das Additionswerk zeigt 1990, dieser Schritt will 1999. "
                    "Zähle 9 Einer wieder dazu."},
                   "Zu viel abgezogen: Das Additionswerk zeigt 1990, dieser Schritt will 1999. "
                   "Zähle 9 Einer wieder dazu.",
                   false},
        FehlerFall{"347 · 6: rod 5 left at 8",
                   3,
                   2,
                   {{{N, 5}, R, 8}, {{N, 6}, Tab}, {{N, 6}, R, 7}},
                   {"Stab 5 zeigt 8, für 347 gehört dort eine 4 hin."},
                   "Stab 5 zeigt 8, für 347 gehört dort eine 4 hin.",
                   false},
        FehlerFall{"347 · 6: rods on their way, none wrong",
                   3,
                   2,
                   {{{N, 5}, R, 4}, {{N, 4}, Tab}, {{N, 6}, Tab}},
                   {},
                   "Die Felder über den Stäben stellen sie ein, von links Stab 1 bis Stab 6.",
                   false},
        FehlerFall{"347 · 26, row 6: the ones' cell first",
                   4,
                   5,
                   {{{A, 6}, R, 42}},
                   {},
                   "Noch 18 Hunderter und 24 Zehner.",
                   false},
        FehlerFall{"347 · 26, row 6: ones and hundreds, then another row",
                   4,
                   5,
                   {{{A, 6}, R, 42}, {{A, 4}, R, 18}, {{A, 4}, taste::Runter}},
                   {"Es fehlen noch 24 Zehner. Zähle sie dazu, bevor du weitergehst."},
                   "Noch 24 Zehner.",
                   false},
        FehlerFall{"347 · 26, row 6: nothing yet, the step's own hint; leaving says nothing",
                   4,
                   5,
                   {{{S, 1}, Tab}},
                   {},
                   "18-mal Pfeil rechts im vierten Feld, 24-mal im fünften, 42-mal im sechsten.",
                   false},
        FehlerFall{"347 · 26, row 6: 18 at the tens, named by the hint and on leaving",
                   4,
                   5,
                   {{{A, 5}, R, 18}, {{N, 1}, Tab}},
                   {"Die Zelle 18 kommt bei den Hundertern ins Additionswerk, du hast sie bei den "
                    "Zehnern gezählt: eine Stelle zu weit rechts. Ziehe sie dort wieder ab und "
                    "zähle sie bei den Hundertern."},
                   "Die Zelle 18 kommt bei den Hundertern ins Additionswerk, du hast sie bei den "
                   "Zehnern gezählt: eine Stelle zu weit rechts. Ziehe sie dort wieder ab und "
                   "zähle sie bei den Hundertern.",
                   false},
        FehlerFall{"347 · 26, row 6: the cells from the ones up, a Tab between",
                   4,
                   5,
                   {{{A, 6}, R, 42}, {{A, 5}, R, 24}, {{A, 4}, Tab}, {{A, 4}, R, 18}},
                   {},
                   "",
                   true},
        FehlerFall{
            "347 · 26, row 6: 18 hundreds split by carries, then the rest",
            4,
            5,
            {{{A, 3}, R, 1}, {{A, 4}, R, 8}, {{S, 1}, Tab}, {{A, 5}, R, 24}, {{A, 6}, R, 42}},
            {},
            "",
            true},
        FehlerFall{"347 · 26, row 6: the product added at once",
                   4,
                   5,
                   {{{A, 3}, R, 2}, {{A, 5}, R, 8}, {{A, 6}, R, 2}},
                   {},
                   "",
                   true}));

// The comparisons themselves, on steps written out here: which reading of a total each finds,
// and where none fits or the step asks nothing of the adding unit.
constexpr std::array Reihe6{Zelle{18, 2, 3}, Zelle{24, 1, 4}, Zelle{42, 0, 7}};
// Reihe6's third numbers 3, 4, 7 are 347's digits, each cell six times one (18 = 6·3, 24 = 6·4, 42
// = 6·7), so row 5's would be 15, 20, 35; Ohne zeroes them, and with it the total 1500 + 200 + 35
// is no longer read as AndereReihe.
constexpr std::array Ohne{Zelle{18, 2, 0}, Zelle{24, 1, 0}, Zelle{42, 0, 0}};
// One cell of 9 at place 5, the hundred-thousands, so a total of 90000 is that cell counted one
// place to the right.
constexpr std::array Oben{Zelle{9, 5, 9}};
// The goal gives both the rods (347) and the adding unit (2082), with the cells of row 6.
constexpr Schritt Zellen{"", "", "", {.N = "000347", .A = "002082"}, {}, Reihe6};
constexpr Schritt OhneZiffern{"", "", "", {.A = "002082"}, {}, Ohne};
constexpr Schritt ObenZelle{"", "", "", {.A = "900000"}, {}, Oben};
constexpr Schritt OhneZellen{"", "", "", {.A = "002082"}, {}};
// This goal sets only .N, so there is no adding-unit total to compare with, and each check below
// finds nothing for it.
constexpr Schritt OhneZiel{"", "", "", {.N = "??????"}, {}, Reihe6};
// A goal of 1999 with no cells, like the subtraction step of 2000 − 1.
constexpr Schritt Weg{"", "", "", {.A = "001999"}, {}};

// One check: the step, the adding unit's total when the step opened and now, the mistake kind
// expected (nullopt for none) and how its text begins.
struct Lesart {
    const Schritt* schritt;
    std::int32_t start, jetzt;
    std::optional<Fehlerart> art;
    const char* anfang;
};

TEST(Mistake, EachReadingOfATotalAndOfARod) {
    using enum Fehlerart;
    for (const Lesart& l : {
             // From 0: 18000 is 18 at the thousands, 180 + 240 + 42 = 462 has every cell one place
             // right, 1800 + 420 + 42 = 2262 puts 24 at the hundreds; 1500, 7, 0 and the goal 2082
             // stay unnamed, and so does 3100 when 3000 was already there as the step opened.
             Lesart{&Zellen, 0, 42, Unvollstaendig, "Es fehlen noch 18 Hunderter und 24 Zehner."},
             Lesart{&Zellen, 0, 18000, Verrutscht, "Die Zelle 18 kommt bei den Hundertern"},
             Lesart{&Zellen, 0, 180 + 240 + 42, Verrutscht,
                    "Die Zelle 18 kommt bei den Hundertern"},
             Lesart{&Zellen, 0, 1800 + 420 + 42, Vertauscht, "Bei der Zelle 24"},
             Lesart{&Zellen, 0, 1500 + 200 + 35, AndereReihe, "Das sind Zellen der Reihe 5"},
             Lesart{&Zellen, 0, 1500, std::nullopt, ""}, // 15 of the 18 hundreds, so far
             Lesart{&Zellen, 0, 7, std::nullopt, ""},
             Lesart{&Zellen, 0, 0, std::nullopt, ""},
             Lesart{&Zellen, 0, 2082, std::nullopt, ""},
             Lesart{&Zellen, 3000, 3100, std::nullopt, ""},
             Lesart{&OhneZiffern, 0, 1500 + 200 + 35, std::nullopt, ""},
             Lesart{&ObenZelle, 0, 90000, Verrutscht,
                    "Die Zelle 9 kommt bei den Hunderttausendern"},
             Lesart{&OhneZellen, 0, 42, std::nullopt, ""},
             Lesart{&OhneZiel, 0, 42, std::nullopt, ""},
         }) {
        // An empty text's find("") gives 0, so the start check also holds where no mistake is
        // expected and anfang is empty.
        const std::optional<Fehler> f = vergleiche(*l.schritt, l.start, l.jetzt);
        EXPECT_EQ(f ? std::optional(f->art) : std::nullopt, l.art) << l.jetzt;
        EXPECT_EQ((f ? f->text : std::string()).find(l.anfang), 0u) << l.jetzt;
    }
    for (const Lesart& l : {
             // From 2000, 1990 passes the goal of 1999 and 0 is UnterNull; 1999 itself, 2000 under
             // Zellen's 2082, a start of 1999 going to 0 and OhneZiel name nothing.
             Lesart{&Weg, 2000, 1990, ZuViel, "Zu viel abgezogen: Das Additionswerk zeigt 1990"},
             Lesart{&Weg, 2000, 0, UnterNull, "Einmal zu oft abgezogen"},
             Lesart{&Weg, 2000, 1999, std::nullopt, ""},
             Lesart{&Weg, 1999, 0, std::nullopt, ""},
             Lesart{&Zellen, 0, 2000, std::nullopt, ""},
             Lesart{&OhneZiel, 0, 2000, std::nullopt, ""},
         }) {
        const std::optional<Fehler> f = zuViel(*l.schritt, l.start, l.jetzt);
        EXPECT_EQ(f ? std::optional(f->art) : std::nullopt, l.art) << l.jetzt;
        EXPECT_EQ((f ? f->text : std::string()).find(l.anfang), 0u) << l.jetzt;
    }
    // 2082 − 7 = 2075: 2 thousands, 7 tens and 5 ones, with the empty hundreds left out.
    EXPECT_EQ(nochFehlt(Zellen, 0, 7), "Noch 2 Tausender, 7 Zehner und 5 Einer.");
    EXPECT_EQ(nochFehlt(Zellen, 0, 2100), ""); // past the goal: that is a mistake, not a hint
    EXPECT_EQ(nochFehlt(OhneZiel, 0, 42), "");
    // The rods' goal 000347 puts 4 on rod 5 and 0 on rod 3.
    EXPECT_EQ(falscherStab(Zellen, 5, 8)->text, "Stab 5 zeigt 8, für 347 gehört dort eine 4 hin.");
    EXPECT_EQ(falscherStab(Zellen, 3, 2)->text, "Stab 3 zeigt 2, für 347 gehört dort eine 0 hin.");
    for (const auto& [schritt, stab, ziffer] :
         {std::tuple{&Zellen, 5, 4}, {&Zellen, 5, 0}, {&OhneZiel, 5, 8}, {&OhneZellen, 5, 8}}) {
        EXPECT_FALSE(falscherStab(*schritt, stab, ziffer)) << stab << ziffer;
    }
}

} // namespace
} // namespace rechenmaschine
