// How an exercise is made from a task: the state of the machine the steps so far leave, and one
// method per kind of step. Shared by the exercise's making (made.cpp) and the machine's method
// for each kind of task (method.cpp); nothing outside exercises/ includes it.
#pragma once

#include "made.h"
#include "places.h"
#include "texts/texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rechenmaschine {

class Macher {
public:
    explicit Macher(const Rechnung& r) : r_(r) { g_.rechnung_ = r; }

    std::optional<GemachteAufgabe> mache();

private:
    std::string_view text(std::string s) {
        g_.texte_.push_back(std::move(s));
        return g_.texte_.back();
    }
    void schritt(std::string anweisung, std::string_view hinweis, std::string_view bestaetigung,
                 std::vector<Loesungstaste> tasten, int zielreihe = 0,
                 std::vector<Zelle> zellen = {});
    void summeNull();
    void speicherNull();
    void setze(std::int32_t w);
    void staebe(std::int32_t w);
    void zaehle(bool weg);
    void malnehmen();
    void teilen();
    std::vector<Loesungstaste> zurReihe(int reihe);
    // A cell of each rod in the row, `weg` taken or added, its units `versatz` places left.
    std::vector<Loesungstaste> zellen(int reihe, int versatz, bool weg, std::string& liste,
                                      std::vector<Zelle>& werte) const;
    bool pruefe() const;

    Rechnung r_;
    GemachteAufgabe g_;
    std::optional<std::int32_t> n_, a_, s_;
    int reihe_ = 5;        // where the start settings leave the red row
    std::string vorspann_; // a skipped place's sentence, said before the next instruction
};

} // namespace rechenmaschine
