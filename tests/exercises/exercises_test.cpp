// The exercises played through a session as a student plays them: every model solution meets
// its step's goal at its last key and not before, and ends in the stated result; a wrong answer
// meets no goal; a demonstration reaches the goal from wherever the student left the machine.
#include "exercises/tutor.h"
#include "machine/key_codes.h"
#include "texts/texts.h"

#include <gtest/gtest.h>

namespace rechenmaschine {
namespace {

// The results, worked out apart from the machine.
constexpr std::array<std::string_view, 6> Ergebnisse{"1623 + 377 = 2000", "2000 − 1 = 1999",
                                                     "7 · 6 = 42",        "347 · 6 = 2082",
                                                     "347 · 26 = 9022",   "84 : 12 = 7"};

// Plays exercise `a` key by key: its model solutions, or from wherever the machine stands its
// demonstrations; a failure names the step.
void spiele(Sitzung& s, std::size_t a, bool vorgefuehrt) {
    Uebung u(a);
    u.pruefeZiele(s.bild());
    for (std::size_t k = 0; k < aufgaben()[a].schritte.size(); ++k) {
        if (u.schritt() > k) {
            continue; // its goal showed when it opened
        }
        const auto& muster = aufgaben()[a].schritte[k].loesung;
        const std::vector<Loesungstaste> tasten =
            vorgefuehrt ? vorfuehrung(u, s.bild())
                        : std::vector<Loesungstaste>(muster.begin(), muster.end());
        for (const Loesungstaste& t : tasten) {
            for (int m = 0; m < t.mal; ++m) {
                const bool letzte = &t == &tasten.back() && m + 1 == t.mal;
                s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
                const Uebungsstand stand = u.nachTaste(s.bild(), t.taste);
                ASSERT_EQ(stand.geschafft, letzte) << "exercise " << a + 1 << ", step " << k + 1;
                ASSERT_FALSE(stand.fehler) << "exercise " << a + 1 << ", step " << k + 1;
                ASSERT_EQ(u.schritt() > k, letzte);
            }
        }
    }
    EXPECT_TRUE(u.fertig());
    EXPECT_EQ(u.hinweis(s.bild()), "");
    EXPECT_EQ(u.anweisung(s.bild()), "Fertig: " + std::string(Ergebnisse.at(a)));
    EXPECT_EQ(u.fortschritt(), "");
    EXPECT_FALSE(u.nachTick(s.bild()).zielErfuellt);
    EXPECT_TRUE(vorfuehrung(u, s.bild()).empty());
}

class Exercise : public ::testing::TestWithParam<std::size_t> {};

TEST_P(Exercise, ModelSolutionMeetsEachGoalAtItsLastKeyAndEndsInTheResult) {
    Sitzung fresh;
    fresh.Tick();
    spiele(fresh, GetParam(), false);
    // Demonstrated after every exercise before it, as a class takes them one after another.
    Sitzung nacheinander;
    nacheinander.Tick();
    for (std::size_t a = 0; a <= GetParam(); ++a) {
        spiele(nacheinander, a, true);
    }
}

TEST_P(Exercise, DemonstrationReachesEachGoalFromADetour) {
    const std::size_t a = GetParam();
    for (std::size_t k = 0; k < aufgaben()[a].schritte.size(); ++k) {
        Sitzung s;
        s.Tick();
        spieleBis(s, a, k);
        ASSERT_TRUE(k == 0 || aufgaben()[a].schritte[k - 1].ziel.erfuellt(s.bild())) << k;
        // A student's detour: a unit added to, a rod and a memory digit moved, the row moved.
        for (const Feld f : {Feld{Einheit::A, 6}, Feld{Einheit::N, 2}, Feld{Einheit::S, 1}}) {
            s.KeyDown(f.einheit, f.index, taste::Rechts, 0);
        }
        s.KeyDown(Einheit::S, 1, taste::Hoch, 0);
        Uebung u(a, k);
        for (const Loesungstaste& t : vorfuehrung(u, s.bild())) {
            for (int m = 0; m < t.mal; ++m) {
                s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
            }
        }
        EXPECT_TRUE(u.pruefeZiele(s.bild()).geschafft)
            << "exercise " << a + 1 << ", step " << k + 1;
    }
}

INSTANTIATE_TEST_SUITE_P(All, Exercise, ::testing::Range<std::size_t>(0, 6));

// 347 x 6 with 32 units added instead of 42: 002072 meets no goal.
TEST(Exercise, AWrongAnswerMeetsNoGoal) {
    Sitzung s;
    s.Tick();
    const std::size_t letzter = aufgaben()[3].schritte.size() - 1;
    spieleBis(s, 3, letzter);
    Uebung u(3, letzter);
    for (const auto& [feld, mal] : {std::pair{4, 18}, {5, 24}, {6, 32}}) {
        for (int m = 0; m < mal; ++m) {
            s.KeyDown(Einheit::A, feld, taste::Rechts, 0);
            ASSERT_FALSE(u.nachTaste(s.bild(), taste::Rechts).geschafft) << feld << " " << m;
        }
    }
    EXPECT_EQ(s.bild().ziffer({Einheit::A, 5}) + s.bild().ziffer({Einheit::A, 6}), "72");
    EXPECT_EQ(u.schritt(), letzter);
}

// A goal that already shows when its step opens is met then, with the steps after it whose goals
// show too; after that only a rule key of the machine's meets one, and each is said once.
TEST(Exercise, AStepShowingItsGoalIsDoneAtOnceThenOnlyByARuleKey) {
    Sitzung s;
    s.Tick();
    Uebung u(4); // 347 · 26 on a fresh machine: the rods, the adding unit and the memory at 0
    const Uebungsstand offen = u.pruefeZiele(s.bild());
    EXPECT_TRUE(offen.geschafft);
    EXPECT_EQ(u.schritt(), 3u);
    EXPECT_EQ(offen.meldung.find("Alle Stäbe zeigen 0. Das Additionswerk zeigt 000000. Der "
                                 "Speicher zeigt 000000. Schritt 4 von 11: Stelle die Stäbe"),
              0u);
    for (const auto& [stab, ziffer] : {std::pair{4, 3}, {5, 4}, {6, 7}}) {
        for (int m = 0; m < ziffer; ++m) {
            s.KeyDown(Einheit::N, stab, taste::Rechts, 0); // 347 on the rods, the tutor not told
        }
    }
    for (const std::int16_t andere :
         {taste::UmschaltTaste, taste::Tab, taste::Eingabe, taste::Escape, taste::Leertaste,
          std::int16_t{'X'}, taste::F1}) {
        EXPECT_FALSE(u.nachTaste(s.bild(), andere).geschafft) << andere;
    }
    EXPECT_TRUE(u.nachTaste(s.bild(), taste::C).geschafft); // C in the adding unit, at 0
    EXPECT_EQ(u.schritt(), 4u);
    EXPECT_FALSE(u.nachTaste(s.bild(), taste::Rechts).geschafft);
    EXPECT_EQ(Uebung(2).vorstellung(s.bild()).find("Aufgabe 3 von 6: Ein Stab, eine Reihe"), 0u);
}

// A remembered exercise or step that no longer exists (a newer version has fewer) opens the
// first; a demonstration before the start settings still reaches its goal.
TEST(Exercise, OutOfRangeOpensTheFirstAndADemonstrationWorksBeforeTheStart) {
    const Uebung u(aufgaben().size(), 99);
    EXPECT_EQ(u.aufgabe(), 0u);
    EXPECT_EQ(u.schritt(), 0u);
    Sitzung s; // no tick: row 0, no place values
    const Uebung reihe6(2, 3);
    for (const Loesungstaste& t : vorfuehrung(reihe6, s.bild())) {
        for (int m = 0; m < t.mal; ++m) {
            s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
        }
    }
    EXPECT_EQ(s.bild().reihe, 6);
    // Its goal reached with no word to the tutor: demonstrated again, the row moves away and back.
    const std::vector<Loesungstaste> nochmal = vorfuehrung(reihe6, s.bild());
    ASSERT_EQ(nochmal.size(), 2u);
    EXPECT_EQ(nochmal[0].taste, taste::Runter);
    EXPECT_EQ(nochmal[1].taste, taste::Hoch);
    EXPECT_EQ(ergebnis(aufgaben()[5], s.bild()), "84 : 12 = 0");
}

// The page's font is cut to the text table: a text from elsewhere shows as boxes.
TEST(Exercise, EveryTextIsAmongThoseTheFontIsCutTo) {
    std::string texte;
    for (const texte::Eintrag& e : texte::tabelle()) {
        texte.append(e.text);
    }
    for (const Aufgabe& a : aufgaben()) {
        for (std::string_view text :
             {a.titel, a.einleitung, a.ergebnis, a.schritte[0].hinweis, a.schritte.back().anweisung,
              a.schritte.back().bestaetigung}) {
            EXPECT_NE(texte.find(text), std::string::npos) << text;
        }
    }
}

} // namespace
} // namespace rechenmaschine
