// The one way a text of the core's (UTF-8, a string_view) becomes Qt's.
#pragma once

#include <QString>

#include <string_view>

namespace rechenmaschine {

inline QString qtext(std::string_view s) {
    return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size()));
}

} // namespace rechenmaschine
