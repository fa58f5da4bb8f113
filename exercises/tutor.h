// A student at work on the exercises: which exercise and step are open, whether a key met the
// step's goal, and what to say then. A front end hands it the session's picture after every key
// and tick, and shows and speaks what it answers.
#pragma once

#include "exercises.h"
#include "mistakes.h"
#include "set.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace rechenmaschine {

struct Uebungsstand {
    bool zielErfuellt = false;     // the open step's goal holds now
    bool geschafft = false;        // this key finished the step, and the next one (if any) is open
    std::string_view bestaetigung; // the finished step's confirmation
    std::string meldung;           // what to say: the confirmation and the next instruction, or ""
    std::optional<Fehler> fehler;  // a mistake this key showed, each kind said once a step
};

class Uebung {
public:
    explicit Uebung(std::size_t aufgabe = 0, std::size_t schritt = 0);
    // The same over another set of exercises, made from tasks.
    Uebung(std::shared_ptr<const Aufgabenliste> liste, std::size_t aufgabe = 0,
           std::size_t schritt = 0);

    // Opens an exercise at one of its steps, or done at the steps' count (beyond: its first).
    void waehle(std::size_t aufgabe, std::size_t schritt = 0);

    std::size_t aufgabe() const { return aufgabe_; }
    std::size_t schritt() const { return schritt_; } // the steps' count once all are done
    const Aufgabenliste& liste() const { return *liste_; }
    const std::shared_ptr<const Aufgabenliste>& geteilteListe() const { return liste_; }
    const Aufgabe& offen() const { return (*liste_)[aufgabe_]; }
    bool fertig() const { return schritt_ >= offen().schritte.size(); }

    // After a key: only the machine's five rule keys (the arrows and C) count, not Shift, Tab,
    // Enter or a letter the machine ignores. After one, every step whose goal holds is done,
    // however the student got there, and the next one too where its goal holds already.
    Uebungsstand nachTaste(const Bild& bild, std::int16_t tastencode);
    // When an exercise or step opens, or the panel does again: a step whose goal already shows
    // is done at once, and so on.
    Uebungsstand pruefeZiele(const Bild& bild);
    // The focus moved from one field to another: leaving the adding unit in a step of a row's
    // cells compares what was added with the cells, leaving a rod checks its digit.
    std::optional<Fehler> nachFokus(const Bild& bild, Feld von, Feld nach);
    // "Prüfen": the mistake the machine shows now, said again if it was before; none where
    // nothing is wrong so far.
    std::optional<Fehler> pruefe(const Bild& bild) const;
    // After the start timer's tick: whether the goal holds; no step is done by it.
    Uebungsstand nachTick(const Bild& bild) const;

    // What a student hears when the exercise opens: "Aufgabe 4 von 6: 347 · 6. ..." with its
    // introduction and the open step's instruction.
    std::string vorstellung(const Bild& bild) const;
    // The open step's hint from what the machine shows: what is still missing ("Noch 24 Zehner
    // und 42 Einer."), or the step's own hint where that says more.
    std::string hinweis(const Bild& bild) const;
    // "Schritt 2 von 5", or "" once all are done.
    std::string fortschritt() const;
    // The open step's instruction after its progress, "Schritt 2 von 5: ...", or the result
    // once all are done, "Fertig: 347 · 26 = 9022".
    std::string anweisung(const Bild& bild) const;

private:
    void oeffneSchritt(const Bild& bild);
    // `f` where it was not said before in this step.
    std::optional<Fehler> einmal(std::optional<Fehler> f);
    const Schritt* offenerSchritt() const;

    std::shared_ptr<const Aufgabenliste> liste_;
    std::size_t aufgabe_ = 0;
    std::size_t schritt_ = 0;
    // The adding unit's number when the open step opened: told when the tutor first sees the
    // machine after a step or an exercise opens.
    std::optional<std::int32_t> start_;
    int reihe_ = 0;                 // the row the tutor saw last
    std::vector<Fehlerart> gesagt_; // the kinds of mistake said already in the open step
};

// The keys that demonstrate the open step from what the machine shows: its model solution where
// that reaches the goal from here, otherwise the shortest keys to it (the selected row from
// another row, say).
std::vector<Loesungstaste> vorfuehrung(const Uebung& uebung, const Bild& bild);

// Brings a session to the state a step starts from: plays the model solutions of the
// exercise's earlier steps, as a reload that remembers the open step needs.
void spieleBis(Sitzung& sitzung, std::size_t aufgabe, std::size_t schritt);
void spieleBis(Sitzung& sitzung, const Uebung& uebung, std::size_t schritt);

} // namespace rechenmaschine
