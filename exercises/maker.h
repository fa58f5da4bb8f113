// How an exercise is made from a task: the state of the machine the steps so far leave, and one
// method per kind of step. Shared by the exercise's making (made.cpp) and the machine's method
// for each kind of task (method.cpp); nothing outside exercises/ includes it.
#pragma once

#include "made.h"
#include "texts/texts.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace rechenmaschine {

namespace stellen {

inline constexpr std::array<std::string_view, Stellen> Stellenname{
    texte::t("stelle.1"), texte::t("stelle.2"), texte::t("stelle.3"),
    texte::t("stelle.4"), texte::t("stelle.5"), texte::t("stelle.6")};
inline constexpr std::array<std::string_view, Stellen> Bei{texte::t("bei.1"), texte::t("bei.2"),
                                                           texte::t("bei.3"), texte::t("bei.4"),
                                                           texte::t("bei.5"), texte::t("bei.6")};
inline constexpr std::array<std::string_view, Stellen> Feldname{
    texte::t("feld.1"), texte::t("feld.2"), texte::t("feld.3"),
    texte::t("feld.4"), texte::t("feld.5"), texte::t("feld.6")};
inline constexpr std::array<std::string_view, 3> Versatz{
    texte::t("versatz.0"), texte::t("versatz.1"), texte::t("versatz.2")};

inline std::string zahl(std::int64_t w) {
    return std::to_string(w);
}

inline std::int32_t zehnHoch(int stelle) {
    std::int32_t w = 1;
    for (int k = 0; k < stelle; ++k) {
        w *= 10;
    }
    return w;
}

// The digit of `w` at place `stelle` (0: the units).
inline int ziffer(std::int32_t w, int stelle) {
    return w / zehnHoch(stelle) % 10;
}

// The field of a place: the units stand in field 6.
inline int feldDerStelle(int stelle) {
    return Stellen - stelle;
}

} // namespace stellen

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
