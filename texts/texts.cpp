/*
 * Fills text patterns at run time and gives out the joined German table as a read-only span.
 */
#include "texts.h"

namespace rechenmaschine::texte {

std::string fuelle(std::string_view muster, std::initializer_list<std::string_view> werte) {
    std::string text;
    text.reserve(muster.size() + 16);
    for (std::size_t k = 0; k < muster.size(); ++k) {
        // A placeholder is one digit between braces with a matching value: with two values, {1} is
        // replaced, while {2} and {12} stay as written.
        const bool platz = muster[k] == '{' && k + 2 < muster.size() && muster[k + 2] == '}' &&
                           muster[k + 1] >= '0' &&
                           static_cast<std::size_t>(muster[k + 1] - '0') < werte.size();
        if (platz) {
            text += *(werte.begin() + (muster[k + 1] - '0'));
            k += 2;
        } else {
            text += muster[k];
        }
    }
    return text;
}

std::span<const Eintrag> tabelle() {
    return Deutsch;
}

} // namespace rechenmaschine::texte
