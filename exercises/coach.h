// A pupil's practice beside the window, whole: the open set, exercise and step, what each
// exercise of the set has reached, the last confirmation and mistake, and the count of hints,
// demonstrations and mistakes the end of a set reports. Both front ends keep one beside their
// session, hand it every key, focus move and control, and draw what `ansicht` gives: the page
// through its binding as JSON, the desktop in its exercises window.
#pragma once

#include "mistakes.h"
#include "set.h"
#include "tutor.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rechenmaschine {

// A demonstration's keys one a beat, at a pace a class can follow.
inline constexpr int VorfuehrtaktMs = 500;

// What a front end shows of the exercises.
struct Ansicht {
    bool offen = false;
    std::size_t aufgabe = 0;
    std::size_t schritt = 0;
    std::string_view titel;
    std::string_view einleitung;
    std::string fortschritt;     // "Schritt 2 von 5", "" once done
    std::string anweisung;       // the open step's, or the result once done
    std::string bestaetigung;    // the last finished step's
    std::string fehler;          // the open step's last mistake, or why a set cannot be
    std::string hinweis;         // from what the machine shows
    std::string fragment;        // the set as a link names it
    std::string zusammenfassung; // once every exercise of the set is solved
    std::string stand;           // all of it, for a reload: merkstand()
    std::vector<std::string_view> titelliste;
    std::vector<bool> geloest;
};

// What to say after an event, behind what the key itself says, and whether the panel changed.
struct Rueckmeldung {
    std::string ansage;
    bool geaendert = false;
};

class Begleiter {
public:
    Begleiter();

    bool offen() const { return offen_; }
    const Uebung& uebung() const { return uebung_; }

    // The panel opened or closed; opening says the open exercise's introduction and instruction.
    std::string oeffne(Sitzung& sitzung, bool offen);
    // An exercise of the set, at the step it was left at (or `schritt`), the machine brought to
    // the state that step starts from; says its introduction.
    std::string waehle(Sitzung& sitzung, std::size_t aufgabe,
                       std::optional<std::size_t> schritt = std::nullopt);
    // A set from a link or a teacher's tasks replaces the open one, opened at its first exercise;
    // one that cannot be leaves the open one and says why.
    std::string serie(Sitzung& sitzung, Gemacht gemacht);

    Rueckmeldung nachTaste(const Bild& bild, std::int16_t tastencode);
    Rueckmeldung nachFokus(const Bild& bild, Feld von, Feld nach);
    // "Prüfen": the mistake the machine shows, or what is still missing.
    Rueckmeldung pruefe(const Bild& bild);
    // The hint asked for, and counted.
    std::string tipp(const Bild& bild);
    // The keys that demonstrate the open step from here; a demonstration counted.
    std::vector<Loesungstaste> vorfuehrung(const Bild& bild);

    Ansicht ansicht(const Bild& bild) const;

    // The set's progress in a line of text, for the browser's storage or a learning platform;
    // taken back for the same set by stelleWiederHer, which opens where it was (and says nothing:
    // the panel opens after it).
    std::string merkstand() const;
    bool stelleWiederHer(Sitzung& sitzung, std::string_view stand);

    // What each exercise of the set has reached.
    struct Verlauf {
        std::size_t schritt = 0;
        bool geloest = false;
        bool vorgefuehrt = false;
    };
    const std::vector<Verlauf>& verlauf() const { return verlauf_; }
    // What the pupil did, once every exercise of the set is solved; "" before.
    std::string zusammenfassung() const;

private:
    // Opens an exercise at a step, the machine brought to the state that step starts from.
    void bringeHin(Sitzung& sitzung, std::size_t aufgabe, std::size_t schritt);
    std::string nachSchritt(const Uebungsstand& stand);
    std::string vorstellung(Sitzung& sitzung);
    void merke(const std::optional<Fehler>& fehler);

    Uebung uebung_;
    bool offen_ = false;
    std::vector<Verlauf> verlauf_;
    std::string bestaetigung_;
    std::string fehler_;
    std::string serienfehler_;
    int hinweise_ = 0;
    int vorfuehrungen_ = 0;
    std::array<int, Fehlerarten> fehlerzahl_{};
};

} // namespace rechenmaschine
