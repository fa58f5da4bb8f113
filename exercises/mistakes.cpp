#include "mistakes.h"

#include "places.h"
#include "texts/texts.h"

#include <array>
#include <vector>

namespace rechenmaschine {

namespace {

using namespace stellen;
using texte::fuelle;
using texte::t;

// "18 Hunderter, 24 Zehner und 42 Einer".
std::string aufzaehlung(const std::vector<std::string>& teile) {
    std::string text;
    for (std::size_t k = 0; k < teile.size(); ++k) {
        text = k == 0                  ? teile[k]
               : k + 1 == teile.size() ? fuelle(t("liste.und"), {text, teile[k]})
                                       : fuelle(t("liste.komma"), {text, teile[k]});
    }
    return text;
}

std::string anzahl(int wert, int stelle) {
    return std::to_string(wert) + " " +
           std::string(Stellenname.at(static_cast<std::size_t>(stelle)));
}

// A number by its places: 110 is "1 Hunderter und 1 Zehner".
std::string nachStellen(std::int32_t zahl) {
    std::vector<std::string> teile;
    for (int stelle = Stellen - 1; stelle >= 0; --stelle) {
        if (const int z = zahl / zehnHoch(stelle) % 10; z != 0) {
            teile.push_back(anzahl(z, stelle));
        }
    }
    return aufzaehlung(teile);
}

} // namespace

std::optional<std::int32_t> zielzahl(const Muster& muster) {
    std::int32_t zahl = 0;
    for (int i = 1; i <= Stellen; ++i) {
        if (muster.an(i) == '?') {
            return std::nullopt;
        }
        zahl = zahl * 10 + (muster.an(i) - '0');
    }
    return zahl;
}

std::string nochFehlt(const Schritt& schritt, std::int32_t start, std::int32_t jetzt) {
    const std::optional<std::int32_t> ziel = zielzahl(schritt.ziel.A);
    if (!ziel || jetzt == *ziel || (jetzt - *ziel > 0) == (start - *ziel < 0)) {
        return {};
    }
    // The cells not yet added, where what was added is a sum of some of them.
    const std::size_t n = schritt.zellen.size();
    for (unsigned teil = 0; n > 0 && teil < (1U << n); ++teil) {
        std::int32_t summe = 0;
        std::vector<std::string> fehlen;
        for (std::size_t k = 0; k < n; ++k) {
            const Zelle& z = schritt.zellen[k];
            if ((teil >> k & 1U) != 0) {
                summe += z.wert * zehnHoch(z.stelle);
            } else {
                fehlen.push_back(anzahl(z.wert, z.stelle));
            }
        }
        if (summe == jetzt - start) {
            return fuelle(t("hinweis.noch"), {aufzaehlung(fehlen)});
        }
    }
    return fuelle(t("hinweis.noch"), {nachStellen(*ziel > jetzt ? *ziel - jetzt : jetzt - *ziel)});
}

std::string zuViel(const Schritt& schritt, std::int32_t start, std::int32_t jetzt) {
    const std::optional<std::int32_t> ziel = zielzahl(schritt.ziel.A);
    if (!ziel || start == *ziel) {
        return {};
    }
    const bool dazu = *ziel > start;
    if (dazu ? jetzt <= *ziel : jetzt >= *ziel) {
        return {};
    }
    return fuelle(dazu ? t("fehler.zu_viel") : t("fehler.zu_viel_weg"),
                  {std::to_string(jetzt), std::to_string(*ziel),
                   nachStellen(dazu ? jetzt - *ziel : *ziel - jetzt)});
}

} // namespace rechenmaschine
