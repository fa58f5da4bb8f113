// A task as a teacher writes it ("347 * 26", "84 : 12"): two numbers and what to do with them,
// read from text, checked against what the machine can do on its six digits, and its true
// result. No toolkit.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rechenmaschine {

enum class Rechenart { Plus, Minus, Mal, Durch };

struct Rechnung {
    std::int32_t a = 0;
    Rechenart art = Rechenart::Plus;
    std::int32_t b = 0;
};

// What the machine shows at the end: the adding unit's number, and for a division the memory's
// quotient (the adding unit then holds the remainder).
struct Ergebnis {
    std::int32_t summe = 0;
    std::int32_t quotient = 0;
};

// The true result by integer arithmetic; for a task lies() accepted.
Ergebnis ergebnisVon(const Rechnung& r);

// A task read from text, or the one sentence that says why the machine cannot do it.
struct Gelesen {
    std::optional<Rechnung> rechnung;
    std::string fehler;
};

// Reads "a+b", "a-b", "a*b" (also "·", "x", "×"), "a:b" (also "/", "÷"): decimal digits, spaces
// around the operator. Refused, with a German sentence: anything else, a number of more than
// six digits, a result above 999999 or below 0, a multiplier of more than three digits, a
// divisor of 0.
Gelesen lies(std::string_view text);

// The task as a link or a field writes it back, in ASCII: "347*26", "84:12".
std::string alsText(const Rechnung& r);

} // namespace rechenmaschine
