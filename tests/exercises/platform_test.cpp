// A set in a learning platform: what the platform is told the set has reached, and the package
// a teacher uploads (the browser tests run it in a real SCORM run-time; these check the values
// and bytes the run-time would accept without complaint).
#include "exercises/platform.h"
#include "exercises/sheet.h"

#include <gtest/gtest.h>

#include <string>

namespace rechenmaschine::plattform {
namespace {

// The set's progress, as the coach writes it, and a mastery score -> what the platform records.
struct StandFall {
    // The set as text; the coach takes it before the progress is restored onto it.
    const char* aufgaben;
    // The progress in the coach's form; in these rows the third field has one digit per exercise
    // for solved and the fourth one for demonstrated.
    const char* merkstand;
    // The passing score in percent; -1 gives none, and the status is then only completed or
    // incomplete.
    int meister;
    const char* status;
    // Exercises solved without a demonstration over all of them, in percent to two places: 2 of 3
    // gives 66.67, 1 of 8 gives 12.5.
    const char* punkte;
};

class Report : public ::testing::TestWithParam<StandFall> {};

TEST_P(Report, CountsTheTasksSolvedWithoutADemonstration) {
    const StandFall& f = GetParam();
    Begleiter b;
    Sitzung s;
    s.Tick();
    b.serie(s, Aufgabenliste::ausText(f.aufgaben));
    ASSERT_TRUE(b.stelleWiederHer(s, f.merkstand)) << f.merkstand;
    const Lernstand l = lernstand(b, f.meister);
    EXPECT_EQ(l.status, f.status);
    EXPECT_EQ(l.punkte, f.punkte);
    // The exit value is suspend only while the set is incomplete, and empty otherwise.
    EXPECT_EQ(l.austritt, l.status == "incomplete" ? "suspend" : "");
}

// 66.67 fails a mastery score of 67 and passes one of 66, and 0 passes 0: reaching the score is
// enough.
INSTANTIATE_TEST_SUITE_P(
    Table, Report,
    ::testing::Values(
        StandFall{"2+3,4+5,1+1", "0:0,0,0:110:000:0:0:0,0,0,0,0,0,0", -1, "incomplete", ""},
        StandFall{"2+3,4+5,1+1", "0:0,0,0:111:000:0:0:0,0,0,0,0,0,0", -1, "completed", "100"},
        StandFall{"2+3,4+5,1+1", "0:0,0,0:111:010:0:0:0,0,0,0,0,0,0", 67, "failed", "66.67"},
        StandFall{"2+3,4+5,1+1", "0:0,0,0:111:010:0:0:0,0,0,0,0,0,0", 66, "passed", "66.67"},
        StandFall{"2+3,4+5,1+1", "0:0,0,0:111:011:0:0:0,0,0,0,0,0,0", -1, "completed", "33.33"},
        StandFall{"2+3,4+5", "0:0,0:11:01:0:0:0,0,0,0,0,0,0", 50, "passed", "50"},
        StandFall{"1+1,1+1,1+1,1+1,1+1,1+1,1+1,1+1",
                  "0:0,0,0,0,0,0,0,0:11111111:01111111:0:0:0,0,0,0,0,0,0", 0, "passed", "12.5"},
        StandFall{"2+3", "0:0:1:1:0:0:0,0,0,0,0,0,0", 0, "passed", "0"}));

TEST(Report, NamesTheSolvedTaskByItsResultAndTimesInScormsFormat) {
    Begleiter b;
    Sitzung s;
    s.Tick();
    b.serie(s, Aufgabenliste::ausText("2+3, 4+5"));
    b.oeffne(s, true);
    std::vector<std::string> gemeldet;
    for (std::size_t k = 0; k < 2; ++k) {
        b.waehle(s, k);
        if (k == 1) {
            // The result is discarded; asking is what counts this exercise as demonstrated, which
            // the report then gives as neutral instead of correct.
            b.vorfuehrung(s.bild()); // counted: solved, but not by the pupil alone
        }
        while (!b.uebung().fertig()) {
            for (const auto& t : vorfuehrung(b.uebung(), s.bild())) {
                for (int m = 0; m < t.mal; ++m) {
                    s.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
                    b.nachTaste(s.bild(), t.taste);
                }
            }
        }
        // Asked once the exercise is done: kennung numbers the exercises from 1, and antwort is
        // the finished sum.
        const Interaktion i = interaktion(b, s.bild());
        gemeldet.push_back(i.kennung + " " + i.antwort + " " + std::string(i.ergebnis));
    }
    EXPECT_EQ(gemeldet, (std::vector<std::string>{"aufgabe-1 2 + 3 = 5 correct",
                                                  "aufgabe-2 4 + 5 = 9 neutral"}));

    // SCORM 1.2's HHHH:MM:SS.SS: 65209 ms is 1 min 5.209 s, cut to 05.20; a negative span shows as
    // zero, and 36e9 ms, 10000 hours, is held at the largest value the format has.
    for (const auto& [ms, text] : {std::pair{0LL, "0000:00:00.00"},
                                   {65209LL, "0000:01:05.20"},
                                   {-5LL, "0000:00:00.00"},
                                   {36000000000LL, "9999:59:59.99"}}) {
        EXPECT_EQ(zeitspanne(ms), text) << ms;
    }
}

TEST(Package, HoldsTheManifestAndThePageWithTheSetBuiltIn) {
    const std::string seite =
        "<!DOCTYPE html>\n<head>\n<meta charset=\"utf-8\">\n<title>Alt</title>\n"
        "<script>window.rechenmaschineWasm = '';</script>";
    // Level 5, seed 1234, 2 tasks; the page records these three, with & written as &amp; inside
    // the attribute.
    const Gemacht g = Aufgabenliste::ausStufe(5, 1234, 2);
    const std::string mit = seiteMitSerie(seite, *g.liste, 80);
    EXPECT_NE(mit.find("<meta name=\"rechenmaschine-serie\" content=\"stufe=5&amp;saat=1234&amp;"
                       "anzahl=2\">\n<meta name=\"rechenmaschine-meisterschaft\" content=\"80\">"),
              std::string::npos)
        << mit;
    // Packaged again, from a package's page: one set, the new one.
    const std::string wieder = seiteMitSerie(mit, Aufgabenliste(), -1);
    // A mastery score of -1 leaves its meta out, and the old set's meta is replaced rather than
    // added, so the first and last find agree.
    EXPECT_EQ(wieder.find("rechenmaschine-meisterschaft"), std::string::npos);
    EXPECT_EQ(wieder.find("rechenmaschine-serie"), wieder.rfind("rechenmaschine-serie")) << wieder;
    // A page lacking the program's head in any of these shapes is refused with an empty result, as
    // paket below refuses one.
    for (const char* fremd :
         {"<title>x</title>", "<meta charset=\"utf-8\">rechenmaschineWasm",
          "<meta charset=\"utf-8\"><title>rechenmaschineWasm",
          "<meta charset=\"utf-8\"></title><title>rechenmaschineWasm",
          "<meta charset=\"utf-8\"><title></title>", "<meta name=\"rechenmaschine-serie\""}) {
        EXPECT_EQ(seiteMitSerie(fremd, Aufgabenliste(), -1), "") << "not the program's: " << fremd;
    }
    EXPECT_EQ(paket("<html>", Aufgabenliste(), -1), "");
    EXPECT_EQ(dateiname(*g.liste), "rechenmaschine-stufe-5-saat-1234-anzahl-2.zip");
    EXPECT_EQ(dateiname(Aufgabenliste()), "rechenmaschine-sechs.zip");
    const std::string p = paket(seite, *g.liste, 80);
    for (const char* teil : {"imsmanifest.xml", "rechenmaschine.html", "<schemaversion>1.2<",
                             "<adlcp:masteryscore>80</adlcp:masteryscore>",
                             "<title>Rechenmaschine: Stufe 5, 2 Aufgaben (Satz 1234)</title>",
                             "adlcp:scormtype=\"sco\" href=\"rechenmaschine.html\""}) {
        EXPECT_NE(p.find(teil), std::string::npos) << teil;
    }
    EXPECT_EQ(manifest(Aufgabenliste(), -1).find("masteryscore"), std::string::npos);

    // The check value of CRC-32 in the entry's header; the browsers' test unpacks whole ones.
    const std::array<Datei, 1> eine{{{"a.txt", "123456789"}}};
    // A ZIP local header holds the CRC-32 at offset 14, little-endian; 123456789 is the standard
    // check input, whose CRC-32 is CBF43926.
    EXPECT_EQ(zip(eine).substr(14, 4), std::string("\x26\x39\xF4\xCB", 4));
}

// The worksheet's answers are what the machine ends with when each exercise is played through.
TEST(Sheet, AnswersEachTaskAsTheMachineWorksItOut) {
    Begleiter b;
    // With a fresh coach, every exercise on the sheet is unsolved, and its answer is the result
    // the machine ends on.
    const Arbeitsblatt blatt = arbeitsblatt(b);
    std::vector<std::string> ergebnisse;
    for (const Blattaufgabe& a : blatt.aufgaben) {
        ergebnisse.push_back(a.ergebnis);
        EXPECT_FALSE(a.geloest);
    }
    EXPECT_EQ(ergebnisse,
              (std::vector<std::string>{"1623 + 377 = 2000", "2000 − 1 = 1999", "7 · 6 = 42",
                                        "347 · 6 = 2082", "347 · 26 = 9022", "84 : 12 = 7"}));
    EXPECT_EQ(blatt.aufgaben[0].schritte.back(),
              "Die Einer liefen über, und der Übertrag lief bis zu den Tausendern.");
}

} // namespace
} // namespace rechenmaschine::plattform
