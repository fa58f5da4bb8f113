// An exercise the program makes from a task, by the machine's own method, in the same form as
// the six of the catalogue: a title, an introduction, steps with instruction, hint, confirmation,
// goal and model keys. It owns its texts and keys and shows them as an `Aufgabe`.
#pragma once

#include "exercises.h"
#include "task.h"

#include <list>
#include <optional>
#include <string>
#include <vector>

namespace rechenmaschine {

class GemachteAufgabe {
public:
    GemachteAufgabe(GemachteAufgabe&&) = default;
    GemachteAufgabe& operator=(GemachteAufgabe&&) = default;
    GemachteAufgabe(const GemachteAufgabe&) = delete; // its exercise points into its own storage
    GemachteAufgabe& operator=(const GemachteAufgabe&) = delete;
    ~GemachteAufgabe() = default;

    const Aufgabe& aufgabe() const { return aufgabe_; }
    const Rechnung& rechnung() const { return rechnung_; }

private:
    friend class Macher;
    GemachteAufgabe() = default;

    // Lists: what the exercise's views point into keeps its place as more is added.
    std::list<std::string> texte_;
    std::list<std::vector<Loesungstaste>> loesungen_;
    std::list<std::vector<Zelle>> zellen_;
    std::vector<Schritt> schritte_;
    Rechnung rechnung_;
    Aufgabe aufgabe_;
};

// The exercise for a task lies() accepted, checked as it is made: every goal six digits and met
// by the model keys played through a session from the state the step before leaves. Empty where
// that check fails, which is a fault of this program, never of the task.
std::optional<GemachteAufgabe> mache(const Rechnung& rechnung);

} // namespace rechenmaschine
