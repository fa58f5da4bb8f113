// One text of a language's table: the name the program knows it by, and the words.
#pragma once

#include <string_view>

namespace rechenmaschine::texte {

struct Eintrag {
    std::string_view name;
    std::string_view text; // a pattern where it holds {0}, {1}, ... for what is filled in
};

} // namespace rechenmaschine::texte
