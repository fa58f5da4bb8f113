// The places of the machine's six digits as the exercises name and count them: a place's name,
// the words for "at the tens" and "in the fourth field", powers of ten, a number's digits.
#pragma once

#include "machine/session.h"
#include "machine/unit.h"
#include "texts/texts.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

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

// The digit a field shows.
inline int ziffer(const Bild& bild, Feld feld) {
    return bild.ziffer(feld)[0] - '0';
}

// The field of a place: the units stand in field 6.
inline int feldDerStelle(int stelle) {
    return Stellen - stelle;
}

// `teil` after `text`, with `trenner` between where `text` holds something already. Appended
// piece by piece: "a" + std::string makes GCC 12 warn of an overlap that cannot happen.
inline void anhaengen(std::string& text, std::string_view trenner, std::string_view teil) {
    if (!text.empty()) {
        text.append(trenner);
    }
    text.append(teil);
}

} // namespace stellen

} // namespace rechenmaschine
