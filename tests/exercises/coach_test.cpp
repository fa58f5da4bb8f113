// The practice of a whole set as the coach keeps it: progress per exercise, the end's summary,
// the progress written down and taken back, a closed panel, a refused set, a check on demand.
#include "exercises/coach.h"
#include "machine/key_codes.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace rechenmaschine {
namespace {

// Presses keys as a pupil would, the coach told of each; what it said last.
std::string druecke(Begleiter& b, Sitzung& s, const std::vector<Loesungstaste>& tasten) {
    std::string gesagt;
    for (const Loesungstaste& t : tasten) {
        for (int m = 0; m < t.mal; ++m) {
            s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
            if (const Rueckmeldung r = b.nachTaste(s.bild(), t.taste); !r.ansage.empty()) {
                gesagt = r.ansage;
            }
        }
    }
    return gesagt;
}

// A set worked through as a class would: one exercise demonstrated, the other left half-way and
// found there again, a hint, a cell at the wrong place; the end counts each, and the progress
// written down comes back whole. A line that does not fit the set changes nothing.
TEST(Coach, KeepsEachExercisesProgressAndEndsTheSetWithWhatThePupilDid) {
    Begleiter b;
    Sitzung s;
    s.Tick();
    b.serie(s, Aufgabenliste::ausText("2+3, 7*6"));
    druecke(b, s, b.vorfuehrung(s.bild()));
    while (!b.uebung().fertig()) {
        druecke(b, s, vorfuehrung(b.uebung(), s.bild()));
    }
    b.waehle(s, 1);
    while (b.uebung().offen().schritte[b.uebung().schritt()].zellen.empty()) {
        druecke(b, s, vorfuehrung(b.uebung(), s.bild()));
    }
    const std::size_t zellen = b.uebung().schritt();
    b.waehle(s, 0, 0);
    druecke(b, s, {{{Einheit::N, 6}, taste::Rechts}}); // the machine moved on meanwhile
    b.waehle(s, 1);
    EXPECT_EQ(b.uebung().schritt(), zellen) << "the exercise left half-way opens there again";
    EXPECT_EQ(b.tipp(s.bild()), "Die roten Zellen: 42.");
    druecke(b, s, {{{Einheit::A, 5}, taste::Rechts, 42}});
    EXPECT_TRUE(b.nachFokus(s.bild(), {Einheit::A, 5}, {Einheit::S, 1}).geaendert);
    druecke(b, s, {{{Einheit::A, 5}, taste::Links, 42}});
    const std::string ende = druecke(b, s, {{{Einheit::A, 6}, taste::Rechts, 42}});
    const std::string summe =
        "Geschafft: 2 von 2 Aufgaben gelöst, 1 davon ohne Vorführung. Hinweise: 1. Vorführungen: "
        "1. Fehler: 1-mal über das Ziel hinaus, 1-mal Stelle verrutscht.";
    EXPECT_NE(ende.find(summe), std::string::npos) << ende;
    EXPECT_EQ(b.ansicht(s.bild()).zusammenfassung, summe);
    EXPECT_TRUE(b.vorfuehrung(s.bild()).empty()); // done: nothing to demonstrate
    EXPECT_FALSE(b.pruefe(s.bild()).geaendert);

    Begleiter wieder;
    Sitzung t;
    t.Tick();
    wieder.serie(t, Aufgabenliste::ausText("2+3, 7*6"));
    const std::string stand = wieder.merkstand();
    for (const char* falsch : {"", "2:0,0:00:00:0:0:0,0,0,0,0,0,0", "0:0,0:0:00:0:0:0,0,0,0,0,0,0",
                               "0:0,0:00:0:0:0:0,0,0,0,0,0,0", "0:0,99:00:00:0:0:0,0,0,0,0,0,0",
                               "0:0,0:0x:00:0:0:0,0,0,0,0,0,0", "0:0,0:00:0x:0:0:0,0,0,0,0,0,0",
                               "0:0,0:00:00:x:0:0,0,0,0,0,0,0", "0:0,0:00:00:0:0x:0,0,0,0,0,0,0",
                               "0:0,0:00:00:0:0:0,0,0", "0:0,0:00:00:0:0:0,0,0,0,0,0,10000",
                               "0:0,0:00:00:0:0:0,0,0,0,0,0,", "x:0,0:00:00:0:0:0,0,0,0,0,0,0",
                               "0:0,0,0:00:00:0:0:0,0,0,0,0,0,0"}) {
        EXPECT_FALSE(wieder.stelleWiederHer(t, falsch)) << falsch;
        EXPECT_EQ(wieder.merkstand(), stand) << falsch;
    }
    ASSERT_TRUE(wieder.stelleWiederHer(t, b.merkstand()));
    EXPECT_EQ(wieder.merkstand(), b.merkstand());
    EXPECT_EQ(wieder.ansicht(t.bild()).zusammenfassung, summe);
}

// Closed, the coach follows nothing; a set the machine cannot do leaves the open one and says
// why; asked to check, it names the mistake the machine shows, or says all is well so far.
TEST(Coach, IsSilentClosedRefusesABadSetAndChecksWhenAsked) {
    Begleiter b;
    Sitzung s;
    s.Tick();
    s.KeyDown(Einheit::A, 6, taste::Rechts, 0);
    EXPECT_EQ(b.nachTaste(s.bild(), taste::Rechts).ansage, "");
    EXPECT_FALSE(b.nachFokus(s.bild(), {Einheit::N, 1}, {Einheit::A, 1}).geaendert);
    EXPECT_EQ(b.waehle(s, 99), ""); // no such exercise: the first, and closed, nothing said
    EXPECT_EQ(b.uebung().aufgabe(), 0u);
    EXPECT_EQ(b.serie(s, Aufgabenliste::ausText("1:0")), "1:0: Durch 0 kann man nicht teilen.");
    EXPECT_EQ(b.ansicht(s.bild()).fehler, "1:0: Durch 0 kann man nicht teilen.");
    EXPECT_EQ(b.ansicht(s.bild()).titelliste.size(), 6u);
    b.serie(s, Aufgabenliste::ausText("347*6"));
    while (b.uebung().offen().schritte[b.uebung().schritt()].zellen.empty()) {
        druecke(b, s, vorfuehrung(b.uebung(), s.bild()));
    }
    EXPECT_EQ(b.pruefe(s.bild()).ansage, "Bis hierher stimmt alles. Die roten Zellen: 18, 24, 42.");
    druecke(b, s, {{{Einheit::A, 5}, taste::Rechts, 18}});
    const Rueckmeldung r = b.pruefe(s.bild());
    EXPECT_TRUE(r.geaendert);
    EXPECT_EQ(r.ansage.find("Die Zelle 18 kommt bei den Hundertern ins Additionswerk"), 0u);
    EXPECT_EQ(b.ansicht(s.bild()).fehler, r.ansage);
    EXPECT_EQ(b.pruefe(s.bild()).ansage, r.ansage); // asked again: said again, counted once
    EXPECT_EQ(b.merkstand().substr(b.merkstand().rfind(':')), ":0,0,1,0,0,0,0");
    EXPECT_FALSE(b.nachFokus(s.bild(), {Einheit::A, 5}, {Einheit::A, 5}).geaendert);
    EXPECT_EQ(b.oeffne(s, false), "");
    EXPECT_FALSE(b.ansicht(s.bild()).offen);
}

} // namespace
} // namespace rechenmaschine
