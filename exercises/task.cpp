/*
 * Reads a task from text by trying the operator spellings in table order and splitting at the
 * first one found after the first character. Both sides and the result are then checked against
 * the machine's six digits. alsText writes the ASCII sign indexed by the Rechenart, so reading
 * back an accepted task's text gives the same numbers and operation.
 */
#include "task.h"

#include "texts/texts.h"

#include <array>
#include <cstdint>

namespace rechenmaschine {

namespace {

using texte::fuelle;
using texte::t;

constexpr std::int32_t Hoechstwert = 999999;

struct Zeichen {
    std::string_view text;
    Rechenart art;
};

// Every way of writing an operator: ASCII as a link writes it, and the signs a teacher types.
constexpr std::array<Zeichen, 10> Operatoren{{
    {"+", Rechenart::Plus},
    {"-", Rechenart::Minus},
    {"\u2212", Rechenart::Minus},
    {"*", Rechenart::Mal},
    {"x", Rechenart::Mal},
    {"\u00b7", Rechenart::Mal},
    {"\u00d7", Rechenart::Mal},
    {":", Rechenart::Durch},
    {"/", Rechenart::Durch},
    {"\u00f7", Rechenart::Durch},
}};

// Indexed by the Rechenart's value, so its order must follow the enum: Plus, Minus, Mal, Durch.
constexpr std::array<std::string_view, 4> Ascii{"+", "-", "*", ":"};

std::string_view ohneLeerzeichen(std::string_view s) {
    while (!s.empty() && s.front() == ' ') {
        s.remove_prefix(1);
    }
    while (!s.empty() && s.back() == ' ') {
        s.remove_suffix(1);
    }
    return s;
}

bool nurZiffern(std::string_view s) {
    if (s.empty()) {
        return false;
    }
    for (const char c : s) {
        if (c < '0' || c > '9') {
            return false;
        }
    }
    return true;
}

// Its value, or -1 for more than six digits (leading zeros count: the machine has six places).
std::int32_t wert(std::string_view ziffern) {
    if (ziffern.size() > 6) {
        return -1;
    }
    std::int32_t w = 0;
    for (const char c : ziffern) {
        w = w * 10 + (c - '0');
    }
    return w;
}

Gelesen fehler(std::string satz) {
    return {std::nullopt, std::move(satz)};
}

} // namespace

// For a division summe holds the remainder: 84:12 gives {0, 7}, 85:12 gives {1, 7}. A divisor of
// 0, which lies() refuses, gives {0, 0} without dividing.
Ergebnis ergebnisVon(const Rechnung& r) {
    switch (r.art) {
    case Rechenart::Plus:
        return {r.a + r.b, 0};
    case Rechenart::Minus:
        return {r.a - r.b, 0};
    case Rechenart::Mal:
        return {r.a * r.b, 0};
    default: // Rechenart::Durch
        return {r.b == 0 ? 0 : r.a % r.b, r.b == 0 ? 0 : r.a / r.b};
    }
}

Gelesen lies(std::string_view text) {
    text = ohneLeerzeichen(text);
    for (const Zeichen& z : Operatoren) {
        // Starting at position 1 means the first character never counts as an operator. The first
        // spelling found decides. If its sides are not plain digits, no other sign is tried:
        // "3+4*5" splits at "+", "4*5" fails, and the text is refused.
        const auto k = text.find(z.text, 1);
        if (k == std::string_view::npos) {
            continue;
        }
        const std::string_view links = ohneLeerzeichen(text.substr(0, k));
        const std::string_view rechts = ohneLeerzeichen(text.substr(k + z.text.size()));
        if (!nurZiffern(links) || !nurZiffern(rechts)) {
            break;
        }
        for (const std::string_view zahl : {links, rechts}) {
            if (wert(zahl) < 0) {
                return fehler(fuelle(t("fehler.zu_lang"), {zahl}));
            }
        }
        const Rechnung r{wert(links), z.art, wert(rechts)};
        // Multipliers have at most three digits: 347*1000 is refused though 347000 fits.
        if (r.art == Rechenart::Mal && r.b > 999) {
            return fehler(fuelle(t("fehler.multiplikator"), {rechts}));
        }
        if (r.art == Rechenart::Durch && r.b == 0) {
            return fehler(std::string(t("fehler.durch_null")));
        }
        if (r.art == Rechenart::Minus && r.b > r.a) {
            return fehler(fuelle(t("fehler.negativ"), {rechts, links}));
        }
        // Only sums and products can pass 999999. A difference or quotient never exceeds a, which
        // has at most six digits.
        const std::int64_t ergebnis = r.art == Rechenart::Plus  ? std::int64_t{r.a} + r.b
                                      : r.art == Rechenart::Mal ? std::int64_t{r.a} * r.b
                                                                : 0;
        if (ergebnis > Hoechstwert) {
            return fehler(fuelle(t("fehler.zu_gross"), {std::to_string(ergebnis)}));
        }
        return {r, {}};
    }
    return fehler(std::string(t("fehler.keine_rechnung")));
}

std::string alsText(const Rechnung& r) {
    return std::to_string(r.a) + std::string(Ascii.at(static_cast<std::size_t>(r.art))) +
           std::to_string(r.b);
}

} // namespace rechenmaschine
