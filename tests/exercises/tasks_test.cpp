// Exercises made from tasks: reading a task, refusing what the machine cannot do, the levels'
// tasks pinned to their seeds, and every made exercise played key by key through a session,
// its end checked against integer arithmetic.
#include "exercises/levels.h"
#include "exercises/made.h"
#include "exercises/tutor.h"

#include <gtest/gtest.h>

#include <random>

namespace rechenmaschine {
namespace {

// A text the reader must accept, and the task it must give; the test compares the two through
// alsText rather than field by field.
struct LeseFall {
    const char* text;
    Rechnung erwartet;
};

TEST(Task, ReadsEveryWayOfWritingIt) {
    // Short names for the four kinds keep each case of the table on one line.
    const Rechenart P = Rechenart::Plus, M = Rechenart::Minus, X = Rechenart::Mal,
                    D = Rechenart::Durch;
    // The cases cover blanks around the operands and the sign, the Unicode minus, times and
    // division signs next to their ASCII forms, the largest six-digit operands, and zero on both
    // sides.
    for (const LeseFall& f : {
             LeseFall{"1623+377", {1623, P, 377}},
             LeseFall{" 2000 - 1 ", {2000, M, 1}},
             LeseFall{"2000 \u2212 1", {2000, M, 1}},
             LeseFall{"347*26", {347, X, 26}},
             LeseFall{"347 x 26", {347, X, 26}},
             LeseFall{"347\u00b726", {347, X, 26}},
             LeseFall{"347 \u00d7 26", {347, X, 26}},
             LeseFall{"84:12", {84, D, 12}},
             LeseFall{"84 / 12", {84, D, 12}},
             LeseFall{"84\u00f712", {84, D, 12}},
             LeseFall{"999999:999999", {999999, D, 999999}},
             LeseFall{"0+0", {0, P, 0}},
         }) {
        // The ASSERT stops the case before an empty rechnung would be dereferenced, and its
        // message carries the reader's own sentence.
        const Gelesen g = lies(f.text);
        ASSERT_TRUE(g.rechnung) << f.text << ": " << g.fehler;
        EXPECT_EQ(alsText(*g.rechnung), alsText(f.erwartet)) << f.text;
    }
    // alsText always writes the ASCII forms, '*' for Mal and ':' for Durch, whichever sign the
    // input used.
    EXPECT_EQ(alsText({347, X, 26}), "347*26");
    EXPECT_EQ(alsText({84, D, 12}), "84:12");
}

TEST(Task, RefusesWhatTheMachineCannotDoInOneSentence) {
    // The one sentence for any text that is not two unsigned integers around one sign; only a
    // well-formed task gets a sentence that names its numbers.
    const std::string keine = "Das ist keine Rechnung für die Maschine: Schreibe zum Beispiel "
                              "1623 + 377, 347 * 26 oder 84 : 12.";
    // 1000*1000 also has a product over six digits, yet its sentence names the second factor, so
    // the factor check comes before the result check.
    for (const auto& [text, satz] : std::initializer_list<std::pair<const char*, std::string>>{
             {"", keine},
             {"347", keine},
             {"347 * ", keine},
             {"3 47*2", keine},
             {"-3+4", keine},
             {"1+2+3", keine},
             {"12a*3", keine},
             {"3,5*2", keine},
             {"1234567+1", "1234567 hat mehr als sechs Stellen, die Maschine hat nur sechs."},
             {"999999+1", "Das Ergebnis 1000000 hat mehr als sechs Stellen, die Maschine zeigt "
                          "höchstens 999999."},
             {"1000*1000", "Der zweite Faktor 1000 hat mehr als drei Stellen: Nimm einen mit "
                           "höchstens drei."},
             {"5000*201", "Das Ergebnis 1005000 hat mehr als sechs Stellen, die Maschine zeigt "
                          "höchstens 999999."},
             {"3-4", "4 ist größer als 3: Das Ergebnis wäre kleiner als 0, und die Maschine "
                     "zeigt nichts unter 0."},
             {"84:0", "Durch 0 kann man nicht teilen."},
         }) {
        // A refusal leaves rechnung empty and puts the exact sentence in fehler.
        const Gelesen g = lies(text);
        EXPECT_FALSE(g.rechnung) << text;
        EXPECT_EQ(g.fehler, satz) << text;
    }
}

// Plays a made exercise's model keys through a session: each step's goal holds after its last
// key and not before (unless it held when the step opened), and the end shows the true result.
void spieleDurch(const Rechnung& r) {
    // mache gives nothing when the exercise it made fails its own check, so an empty result ends
    // this task's play.
    const std::optional<GemachteAufgabe> g = mache(r);
    ASSERT_TRUE(g) << alsText(r) << ": the made exercise failed its own check";
    // The task goes back to text and through Aufgabenliste::ausText, so the session plays the
    // exercise a typed list would open, not g itself.
    auto gemacht = Aufgabenliste::ausText(alsText(r));
    ASSERT_TRUE(gemacht.liste) << alsText(r);
    Uebung u(std::make_shared<const Aufgabenliste>(std::move(*gemacht.liste)));
    const Aufgabe& a = u.offen();
    Sitzung s;
    // The tick applies the start settings (focus N1, row 5, place values), without which keys on A
    // add nothing; pruefeZiele then shows the tutor the start picture before any key.
    s.Tick();
    u.pruefeZiele(s.bild());
    // zuletzt starts at the first key's own field, so the first nachFokus call moves from a field
    // to itself.
    Feld zuletzt = a.schritte[0].loesung[0].feld;
    for (std::size_t k = 0; k < a.schritte.size(); ++k) {
        const Schritt& schritt = a.schritte[k];
        // A step whose goal already holds when it opens is spared the check that its goal is not
        // met before its last key.
        const bool offenSchon = schritt.ziel.erfuellt(s.bild());
        for (const Loesungstaste& t : schritt.loesung) {
            // Along the model solution no move of the focus and no key names a mistake.
            ASSERT_FALSE(u.nachFokus(s.bild(), zuletzt, t.feld)) << alsText(r) << ", " << k + 1;
            zuletzt = t.feld;
            // t.mal presses the same key several times; the goal is checked before every press, so
            // it may first hold only after the final press of the step's final key.
            for (int m = 0; m < t.mal; ++m) {
                ASSERT_TRUE(offenSchon || !schritt.ziel.erfuellt(s.bild()))
                    << alsText(r) << ", step " << k + 1 << ": met before its last key";
                s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
                ASSERT_FALSE(u.nachTaste(s.bild(), t.taste).fehler) << alsText(r) << ", " << k + 1;
            }
        }
        // Once all of a step's keys are pressed, its goal must hold; the next step then opens on
        // this picture.
        ASSERT_TRUE(schritt.ziel.erfuellt(s.bild())) << alsText(r) << ", step " << k + 1;
    }
    EXPECT_TRUE(u.fertig()) << alsText(r);
    // A and S are read as six-digit decimal numbers with index 1 as the highest digit: A showing
    // 0,0,2,0,0,0 after 1623+377 gives 2000.
    std::int32_t summe = 0, speicher = 0;
    for (int i = 1; i <= Stellen; ++i) {
        summe = summe * 10 + (s.bild().ziffer({Einheit::A, i})[0] - '0');
        speicher = speicher * 10 + (s.bild().ziffer({Einheit::S, i})[0] - '0');
    }
    // Sums, differences and products end in A; a division ends with the quotient in S and the
    // remainder in A, so 84:12 leaves S at 7 and A at 0.
    switch (r.art) {
    case Rechenart::Plus:
        EXPECT_EQ(summe, r.a + r.b) << alsText(r);
        break;
    case Rechenart::Minus:
        EXPECT_EQ(summe, r.a - r.b) << alsText(r);
        break;
    case Rechenart::Mal:
        EXPECT_EQ(summe, r.a * r.b) << alsText(r);
        break;
    case Rechenart::Durch:
        EXPECT_EQ(speicher, r.a / r.b) << alsText(r);
        EXPECT_EQ(summe, r.a % r.b) << alsText(r);
        break;
    }
}

// The teacher's tasks include a zero factor on either side, the divisor 1 under a six-digit
// dividend, and a dividend below its divisor: 7:9 ends with quotient 0 and remainder 7.
TEST(MadeExercise, TheTeachersTasksEndAtTheirResults) {
    for (const char* text : {"4711*38", "347*26", "9022:26", "1623+377", "2000-1", "84:12",
                             "705*306", "8400:12", "0*5", "5*0", "999999:1", "7:9"}) {
        // Every text here is known to parse, so the optional is dereferenced without a check.
        spieleDurch(*lies(text).rechnung);
    }
    EXPECT_EQ(ergebnis(mache(*lies("9022:26").rechnung)->aufgabe(),
                       [] {
                           Sitzung s;
                           s.Tick();
                           return Bild(s.bild());
                       }()),
              "9022 : 26 = 0 Rest 0"); // the numbers are what the machine shows: here nothing yet
}

TEST(MadeExercise, RandomTasksOfEachKindEndAtTheirResults) {
    std::mt19937 zufall(2026); // any draws will do: the results are checked by arithmetic
    for (int k = 0; k < 100; ++k) {
        // zahl draws uniformly from 0 to bis, both ends included.
        const auto zahl = [&](std::int32_t bis) {
            return std::uniform_int_distribution<std::int32_t>(0, bis)(zufall);
        };
        // The ranges keep most draws valid: sums reach at most 500000 + 499999 = 999999, second
        // factors stay under three digits, and divisors run 1..999, never 0; a minuend smaller
        // than its subtrahend can still be drawn.
        for (const std::string& text :
             {std::to_string(zahl(500000)) + "+" + std::to_string(zahl(499999)),
              std::to_string(zahl(999999)) + "-" + std::to_string(zahl(999)),
              std::to_string(zahl(9999)) + "*" + std::to_string(zahl(99)),
              std::to_string(zahl(999999)) + ":" + std::to_string(1 + zahl(998))}) {
            const Gelesen g = lies(text);
            // Draws the reader refuses are skipped rather than failed.
            if (g.rechnung) {
                spieleDurch(*g.rechnung);
            }
        }
    }
}

// Each level from 1 to Stufenanzahl, with seeds 1 to 6, must give a full series of HoechsteAnzahl
// tasks; each task must read back, show its level's idea and play to its result.
TEST(Level, EverySetOfEveryLevelNeedsItsIdeaAndEndsAtItsResults) {
    for (int stufe = 1; stufe <= Stufenanzahl; ++stufe) {
        for (std::int32_t saat = 1; saat <= 6; ++saat) {
            const std::vector<Rechnung> s = serie(stufe, saat, HoechsteAnzahl);
            ASSERT_EQ(s.size(), std::size_t(HoechsteAnzahl));
            for (std::size_t k = 0; k < s.size(); ++k) {
                const Rechnung& r = s[k];
                // Written back as text, every task a level makes must pass the reader.
                ASSERT_TRUE(lies(alsText(r)).rechnung) << alsText(r);
                // The ideas per level: 1 no carry and 2 a carry (by mitUebertrag); 3 one digit
                // times one digit with a product of at least 10; 4 and 5 up to four digits against
                // one or two digits. Level 6 is three by three digits, where odd positions k have
                // a zero in b's units or tens (306 does) and even positions have none. Level 7
                // splits evenly at even k and leaves a remainder at odd k; later levels always
                // leave one.
                const bool idee =
                    stufe == 1   ? !mitUebertrag(r)
                    : stufe == 2 ? mitUebertrag(r)
                    : stufe == 3 ? r.a < 10 && r.b < 10 && r.a * r.b >= 10
                    : stufe == 4 ? r.a < 10000 && r.b < 10
                    : stufe == 5 ? r.a < 10000 && r.b >= 10 && r.b < 100
                    : stufe == 6 ? r.a < 1000 && r.b >= 100 &&
                                       (r.b % 10 == 0 || r.b / 10 % 10 == 0) == (k % 2 == 1)
                    : stufe == 7 ? r.a < 10000 && r.b < 10 && (r.a % r.b != 0) == (k % 2 == 1)
                                 : r.a < 10000 && r.b >= 10 && r.b < 100 && r.a % r.b != 0;
                EXPECT_TRUE(idee) << "level " << stufe << ": " << alsText(r);
                spieleDurch(r);
            }
        }
    }
}

// A set from a link: its exercises made, named back as the link names it, refused in one sentence
// where a task is bad; worked through by the tutor, each ends at its result.
TEST(Set, FromALinkIsWorkedThroughToEveryResult) {
    // ausText splits on commas and takes blanks after them; fragment writes the list back without
    // blanks.
    auto gegeben = Aufgabenliste::ausText("4711*38, 84:12,1623+377");
    ASSERT_TRUE(gegeben.liste) << gegeben.fehler;
    auto liste = std::make_shared<const Aufgabenliste>(std::move(*gegeben.liste));
    EXPECT_EQ(liste->fragment(), "aufgaben=4711*38,84:12,1623+377");
    Sitzung s;
    s.Tick();
    Uebung u(liste);
    // Each round works the current task and expects its closing sentence: Mal is written with '·',
    // Durch with its quotient and Rest.
    for (const char* ende : {"Fertig: 4711 · 38 = 179018", "Fertig: 84 : 12 = 7 Rest 0",
                             "Fertig: 1623 + 377 = 2000"}) {
        // The session is not reset between tasks, so the tutor first sees the picture the previous
        // task left.
        u.pruefeZiele(s.bild());
        // vorfuehrung gives the keys for the tutor's current step from the picture; the cap of 50
        // rounds ends the loop should the tutor never finish.
        for (int schritte = 0; !u.fertig() && schritte < 50; ++schritte) {
            for (const Loesungstaste& t : vorfuehrung(u, s.bild())) {
                for (int m = 0; m < t.mal; ++m) {
                    s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
                    ASSERT_FALSE(u.nachTaste(s.bild(), t.taste).fehler);
                }
            }
        }
        EXPECT_EQ(u.anweisung(s.bild()), ende);
        // waehle(aufgabe() + 1) opens the next task of the list.
        u.waehle(u.aufgabe() + 1);
    }
    // ausStufe takes level, seed and count; its fragment names all three, and its first title is
    // the first task of the seed-pinned series, 7365*81, written with '·' and blanks.
    const auto stufe = Aufgabenliste::ausStufe(5, 1234, 5);
    ASSERT_TRUE(stufe.liste);
    EXPECT_EQ(stufe.liste->fragment(), "stufe=5&saat=1234&anzahl=5");
    EXPECT_EQ((*stufe.liste)[0].titel, "7365 · 81");
    // zuViele holds 21 tasks, one more than a series may have.
    std::string zuViele = "1+1";
    for (int k = 0; k < 20; ++k) {
        zuViele += ",1+1";
    }
    // A bad task is refused with its own text, then ": " and the reader's sentence; an empty last
    // item shows as ": " alone.
    for (const auto& [liste, satz] : std::initializer_list<std::pair<std::string, std::string>>{
             {"347*26,abc", "abc: Das ist keine Rechnung für die Maschine: Schreibe zum Beispiel "
                            "1623 + 377, 347 * 26 oder 84 : 12."},
             {"347*26,", ": Das ist keine Rechnung für die Maschine: Schreibe zum Beispiel "
                         "1623 + 377, 347 * 26 oder 84 : 12."},
             {zuViele, "Eine Serie hat höchstens 20 Aufgaben."}}) {
        const auto l = Aufgabenliste::ausText(liste);
        ASSERT_FALSE(l.liste) << liste;
        EXPECT_EQ(l.fehler, satz);
    }
    EXPECT_FALSE(Aufgabenliste::ausStufe(9, 1, 5).liste);
}

// The same seed, the same tasks, on every device and in every later version.
TEST(Level, ASeedGivesTheSameTasksForever) {
    EXPECT_EQ(Zufall(0).naechste(), 0xe220a8397b1dcdafULL); // SplitMix64's published first value
    std::string s;
    // The whole series is pinned as text, so any change in the draws or in how level 5 uses them
    // fails here.
    for (const Rechnung& r : serie(5, 1234, 5)) {
        s += alsText(r) + " ";
    }
    EXPECT_EQ(s, "7365*81 871*38 2286*42 1286*15 22*59 ");
    // Out-of-range input gives an empty series: level 0 or 9, seed 0 or 1000000, count 0 or 21.
    EXPECT_TRUE(serie(0, 1, 5).empty() && serie(9, 1, 5).empty() && serie(1, 0, 5).empty() &&
                serie(1, 1000000, 5).empty() && serie(1, 1, 21).empty() && serie(1, 1, 0).empty());
}

} // namespace
} // namespace rechenmaschine
