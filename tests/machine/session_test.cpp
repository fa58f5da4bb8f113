// What the session hands a front end after each step, beyond what the key rules decide: which
// parts of the picture changed, the focus to move, the timer, the panels' names.
#include "keys.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rechenmaschine::test {
namespace {

// An input is a tick when tick is set, and otherwise a KeyDown of code on feld.
struct Eingabe {
    bool tick;
    Feld feld{};
    std::int16_t code = 0;
};

struct Fall {
    const char* name;
    std::vector<Eingabe> eingaben;
    const char* fokus;     // of the last step: "N1", or "" for none
    const char* geaendert; // the fields the last step changed, "A5 A6"
    std::size_t tafeln;    // how many panels it changed
    // The timer interval after the last step, then the names of panel 1 and of panel 6 (the
    // column).
    int intervall;
    const char* stab2;
    const char* spalte;
};

void PrintTo(const Fall& f, std::ostream* os) {
    *os << f.name;
}

std::string name(Feld f) {
    return std::string(buchstabe(f.einheit)) + std::to_string(f.index);
}

class Steps : public ::testing::TestWithParam<Fall> {};

// Only the last step's events are checked; earlier inputs just set the scene.
TEST_P(Steps, AnswerWhatChangedAndWhatToDoOnce) {
    const Fall& f = GetParam();
    Sitzung s;
    Ereignisse e;
    for (const Eingabe& t : f.eingaben) {
        // With no inputs e stays default-constructed, which the first case expects to carry no
        // focus and no marks.
        e = t.tick ? s.Tick() : s.KeyDown(t.feld.einheit, t.feld.index, t.code, 0);
    }
    EXPECT_EQ(e.fokus ? name(*e.fokus) : "", f.fokus);
    std::string geaendert;
    for (std::size_t k = 0; k < Feldanzahl; ++k) {
        if (e.ziffern.test(k)) {
            // The marked fields are listed in position order, one blank between names.
            geaendert.append(geaendert.empty() ? "" : " ").append(name(Feld::an(k)));
        }
    }
    EXPECT_EQ(geaendert, f.geaendert);
    EXPECT_EQ(e.tafeln.count(), f.tafeln);
    EXPECT_EQ(s.bild().intervall, f.intervall);
    EXPECT_EQ(s.bild().namen[1], f.stab2);
    EXPECT_EQ(s.bild().namen[6], f.spalte);
}

const Eingabe T{true};
Eingabe taste(Einheit e, int i, std::int16_t code) {
    return {false, {e, i}, code};
}

// Before the start the timer runs at Startintervall and panels carry bare names; the tick adds
// "Reihe 5" and the cell's value. After the start one rod's change redraws one panel, a row key
// all seven, and a key that changes nothing marks nothing.
INSTANTIATE_TEST_SUITE_P(
    Table, Steps,
    ::testing::Values(
        Fall{"before the start", {}, "", "", 0, Startintervall, "Stab 2", "Multiplikatoren"},
        Fall{"a key before the start: the timer still runs, the rods are drawn without a row",
             {taste(Einheit::N, 2, taste::Rechts)},
             "",
             "N2",
             7,
             Startintervall,
             "Stab 2",
             "Multiplikatoren"},
        Fall{"the start", {T}, "N1", "", 7, 0, "Stab 2, Reihe 5: 00", "Multiplikatoren, Reihe 5"},
        Fall{"a key after the start moves no focus; one rod changes",
             {T, taste(Einheit::N, 2, taste::Rechts)},
             "",
             "N2",
             1,
             0,
             "Stab 2, Reihe 5: 05",
             "Multiplikatoren, Reihe 5"},
        Fall{"a key that changes nothing marks nothing",
             {T, taste(Einheit::A, 5, taste::Links)},
             "",
             "",
             0,
             0,
             "Stab 2, Reihe 5: 00",
             "Multiplikatoren, Reihe 5"},
        Fall{"one unit added: that field, and no panel",
             {T, taste(Einheit::A, 5, taste::Rechts), taste(Einheit::A, 6, taste::Rechts)},
             "",
             "A6",
             0,
             0,
             "Stab 2, Reihe 5: 00",
             "Multiplikatoren, Reihe 5"},
        Fall{"a late tick changes nothing",
             {T, taste(Einheit::S, 1, taste::Hoch), T},
             "",
             "",
             0,
             0,
             "Stab 2, Reihe 4: 00",
             "Multiplikatoren, Reihe 4"},
        Fall{"a row key changes every panel",
             {T, taste(Einheit::S, 1, taste::Hoch)},
             "",
             "",
             7,
             0,
             "Stab 2, Reihe 4: 00",
             "Multiplikatoren, Reihe 4"},
        Fall{"C on the rods names the cell anew",
             {T, taste(Einheit::N, 2, taste::Rechts), taste(Einheit::N, 5, taste::C)},
             "",
             "N2",
             1,
             0,
             "Stab 2, Reihe 5: 00",
             "Multiplikatoren, Reihe 5"}));

// A carry reaches past the focused digit: 000999 and Right in A(6).
// Tab and Shift+Tab go round the 18 fields in the design's order, and round again.
TEST(Steps, TheTabRingGoesRoundTheEighteenFields) {
    std::string vor, zurueck;
    // Feld::an(0) is N1; naechstes and voriges walk the 18 positions forward and back, wrapping at
    // both ends.
    Feld f = Feld::an(0), g = Feld::an(0);
    for (std::size_t k = 0; k < Feldanzahl; ++k, f = f.naechstes(), g = g.voriges()) {
        vor += name(f) + " ";
        zurueck += name(g) + " ";
    }
    EXPECT_EQ(vor, "N1 N2 N3 N4 N5 N6 A1 A2 A3 A4 A5 A6 S1 S2 S3 S4 S5 S6 ");
    EXPECT_EQ(zurueck, "N1 S6 S5 S4 S3 S2 S1 A6 A5 A4 A3 A2 A1 N6 N5 N4 N3 N2 ");
    // After Feldanzahl steps forward, f is back at N1.
    EXPECT_EQ(f, Feld::an(0));
}

TEST(Steps, ACarryMarksEveryDigitItChanges) {
    Sitzung s;
    s.Tick();
    stelle(s, Einheit::A, "000999");
    // The total goes from 999 to 1000, so A3 turns to 1 and A4 to A6 turn to 0: four marks, not
    // just the focused field.
    const Ereignisse e = s.KeyDown(Einheit::A, 6, taste::Rechts, 0);
    EXPECT_EQ(e.ziffern.count(), 4u);
    for (int i = 3; i <= 6; ++i) {
        EXPECT_TRUE(e.ziffern.test(Feld{Einheit::A, i}.position())) << i;
    }
}

} // namespace
} // namespace rechenmaschine::test
