// Writes a practice set's package for a learning platform from the command line, as the page's
// "Paket für die Lernplattform" saves it: scripts/scorm.sh calls it with the page the
// repository carries.
// Usage: scorm_paket PAGE OUT.zip MASTERY (--aufgaben LIST | --stufe LEVEL SEED COUNT | --sechs)
#include "exercises/platform.h"

#include <charconv>
#include <fstream>
#include <iostream>
#include <iterator>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace {

std::optional<int> zahl(std::string_view text) {
    int w = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
    if (fehler != std::errc{} || ende != text.data() + text.size()) {
        return std::nullopt;
    }
    return w;
}

int benutzung() {
    std::cerr << "Usage: scorm_paket PAGE OUT.zip MASTERY (--aufgaben LIST | --stufe LEVEL SEED "
                 "COUNT | --sechs)\n";
    return 2;
}

} // namespace

int main(int argc, char** argv) {
    using namespace rechenmaschine;
    const std::vector<std::string_view> a(argv + 1, argv + argc);
    const auto meister = a.size() >= 4 ? zahl(a[2]) : std::nullopt;
    if (!meister || *meister > 100) {
        return benutzung();
    }
    Gemacht gemacht{Aufgabenliste(), {}};
    if (a[3] == "--aufgaben" && a.size() == 5) {
        gemacht = Aufgabenliste::ausText(a[4]);
    } else if (a[3] == "--stufe" && a.size() == 7) {
        const auto stufe = zahl(a[4]);
        const auto saat = zahl(a[5]);
        const auto anzahl = zahl(a[6]);
        if (!stufe || !saat || !anzahl) {
            return benutzung();
        }
        gemacht = Aufgabenliste::ausStufe(*stufe, *saat, *anzahl);
    } else if (a[3] != "--sechs" || a.size() != 4) {
        return benutzung();
    }
    if (!gemacht.liste) {
        std::cerr << gemacht.fehler << '\n';
        return 1;
    }
    std::ifstream ein{std::string(a[0]), std::ios::binary};
    const std::string seite{std::istreambuf_iterator<char>(ein), {}};
    const std::string zip = plattform::paket(seite, *gemacht.liste, *meister);
    if (zip.empty()) {
        std::cerr << a[0] << " is not the program's page\n";
        return 1;
    }
    std::ofstream aus{std::string(a[1]), std::ios::binary};
    aus << zip;
    if (!aus.flush()) {
        std::cerr << "cannot write " << a[1] << '\n';
        return 1;
    }
    std::cout << a[1] << ": " << gemacht.liste->titel() << '\n';
    return 0;
}
