/*
 * Redraws the six rods and the multiplier column from the machine state. Each rod prints nine rows
 * of two lines: the first character of its cell text, then the second, each after its own indent.
 * The column prints the numbers 1 to 9. The row equal to `Zeile` takes the highlight colour.
 */
#include "machine_state.h"
#include "number_text.h"

#include <cstdint>
#include <string>

namespace rechenmaschine {

namespace {

// Appending rather than operator+ keeps GCC 12's -Wrestrict false positive away.
std::string verbinde(std::string_view a, std::string_view b, std::string_view c = {}) {
    std::string text;
    text.reserve(a.size() + b.size() + c.size());
    text.append(a).append(b).append(c);
    return text;
}

} // namespace

void Maschine::Zeichne_Neper_neu() {
    for (int i = 1; i <= 6; ++i) {
        TextPanel& stab = Nep(i);
        stab.clear();
        for (std::int32_t j = 1; j <= 9; ++j) {
            // The colour is set once per row so that both of that row's lines take it.
            stab.setTextColor(j == z_.Zeile ? Hervorhebung : Normalfarbe);
            // This writes the shared `Zelle`, which afterwards holds rod 6's row-9 cell.
            z_.Zelle = zellentext(z_.NZiffer[static_cast<std::size_t>(i)], j);
            for (std::size_t k = 0; k < Stabeinzuege.size(); ++k) {
                stab.printLine(verbinde(Stabeinzuege[k], z_.Zelle.substr(k, 1)));
            }
        }
    }
    Mult_.clear();
    for (std::int32_t j = 1; j <= 9; ++j) {
        Mult_.setTextColor(j == z_.Zeile ? Hervorhebung : Normalfarbe);
        Mult_.printLine(verbinde(" ", textAusZahl(j), " "));
    }
}

} // namespace rechenmaschine
