/*
 * Turns a step's adding-unit totals into hint and mistake texts. nochFehlt, zuViel and vergleiche
 * compare the goal's number from zielzahl with the total when the step opened and the total now,
 * and falscherStab checks one rod against the rods' goal. A step's cells, each a value at a place,
 * are matched as bit sets of those whose place values add up to what was added, so cells entered
 * in any order are recognised. Amounts are spoken by places through nachStellen and aufzaehlung.
 */
#include "mistakes.h"

#include "places.h"
#include "texts/texts.h"

#include <array>
#include <cstddef>
#include <span>
#include <vector>

namespace rechenmaschine {

namespace {

using namespace stellen;
using texte::fuelle;
using texte::t;

// "18 Hunderter, 24 Zehner und 42 Einer".
std::string aufzaehlung(const std::vector<std::string>& teile) {
    // No parts give an empty string, and a single part stands alone; each further part is joined
    // by the comma text, and the last by the "and" text.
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

// The cells' values at their places.
std::int32_t alle(std::span<const Zelle> zellen) {
    std::int32_t summe = 0;
    for (const Zelle& z : zellen) {
        summe += z.wert * zehnHoch(z.stelle);
    }
    return summe;
}

// The cells a proper, non-empty part of them adding up to `summe` leaves out, as a bit set of
// those added; 0 where no part does.
unsigned teilsumme(std::span<const Zelle> zellen, std::int32_t summe) {
    // Masks run from 1 to one below all cells, and the first match wins; bit k set means cell k
    // was added. With cells 1800, 240 and 42, the sum 1842 gives mask 5. No cells or a single cell
    // leave no mask to try.
    const unsigned voll = (1U << zellen.size()) - 1;
    for (unsigned teil = 1; teil < voll; ++teil) {
        std::int32_t s = 0;
        for (std::size_t k = 0; k < zellen.size(); ++k) {
            s += (teil >> k & 1U) != 0 ? zellen[k].wert * zehnHoch(zellen[k].stelle) : 0;
        }
        if (s == summe) {
            return teil;
        }
    }
    return 0;
}

// "24 Zehner und 42 Einer": the cells not added, where the added are a part of them.
std::string nichtGezaehlt(std::span<const Zelle> zellen, std::int32_t dazu) {
    const unsigned teil = teilsumme(zellen, dazu);
    std::vector<std::string> fehlen;
    for (std::size_t k = 0; teil != 0 && k < zellen.size(); ++k) {
        if ((teil >> k & 1U) == 0) {
            fehlen.push_back(anzahl(zellen[k].wert, zellen[k].stelle));
        }
    }
    return aufzaehlung(fehlen);
}

// One cell counted a place too far left or right, or with its tens and units swapped, and some
// of the others added right: the reading that makes `dazu`, named.
std::optional<Fehler> eineFalsch(std::span<const Zelle> zellen, std::int32_t dazu) {
    for (std::size_t k = 0; k < zellen.size(); ++k) {
        const Zelle& z = zellen[k];
        const int getauscht = z.wert % 10 * 10 + z.wert / 10;
        // -1 marks a reading that cannot be: no place further left than the highest, none further
        // right than the units, and no swap for a one-digit value or for one like 44 that reads
        // the same.
        const std::array<std::int32_t, 3> falsch{
            z.stelle + 1 < Stellen ? z.wert * zehnHoch(z.stelle + 1) : -1,
            z.stelle > 0 ? z.wert * zehnHoch(z.stelle - 1) : -1,
            z.wert >= 10 && getauscht != z.wert ? getauscht * zehnHoch(z.stelle) : -1};
        std::vector<Zelle> andere(zellen.begin(), zellen.end());
        andere.erase(andere.begin() + static_cast<std::ptrdiff_t>(k));
        for (std::size_t lesart = 0; lesart < falsch.size(); ++lesart) {
            const std::int32_t rest = dazu - falsch[lesart];
            // A reading fits when it is all that was added, or when it comes with all the other
            // cells or a proper part of them. Cells 42 at place 0 and 24 at place 1 with 660
            // added: 420 plus the other cell's 240 fits, so the first cell is named as shifted
            // left.
            if (falsch[lesart] < 0 || (rest != 0 && rest != alle(andere) &&
                                       (andere.empty() || teilsumme(andere, rest) == 0))) {
                continue;
            }
            const auto bei = [](int stelle) { return Bei.at(static_cast<std::size_t>(stelle)); };
            if (lesart == 2) {
                return Fehler{
                    Fehlerart::Vertauscht,
                    fuelle(t("fehler.vertauscht"), {zahl(z.wert), zahl(getauscht), bei(z.stelle)})};
            }
            return Fehler{Fehlerart::Verrutscht,
                          fuelle(lesart == 0 ? t("fehler.links") : t("fehler.rechts"),
                                 {zahl(z.wert), bei(z.stelle),
                                  bei(lesart == 0 ? z.stelle + 1 : z.stelle - 1)})};
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<std::int32_t> zielzahl(const Muster& muster) {
    std::int32_t zahl = 0;
    for (int i = 1; i <= Stellen; ++i) {
        if (muster.an(i) == '?') {
            return std::nullopt;
        }
        // Field 1 is the highest place: "001842" gives 1842.
        zahl = zahl * 10 + (muster.an(i) - '0');
    }
    return zahl;
}

std::string nochFehlt(const Schritt& schritt, std::int32_t start, std::int32_t jetzt) {
    const std::optional<std::int32_t> ziel = zielzahl(schritt.ziel.A);
    // No text without a full goal, once the goal is met, or when the total has crossed to the
    // goal's far side from the start.
    if (!ziel || jetzt == *ziel || (jetzt - *ziel > 0) == (start - *ziel < 0)) {
        return {};
    }
    // The cells not yet added, where what was added is a sum of some of them.
    const std::size_t n = schritt.zellen.size();
    // Tries every mask, the empty one and the full one too. With cells 1800, 240 and 42, start 0
    // and now 1842, mask 5 fits, so 24 Zehner are missing. Where no mask fits, the distance to the
    // goal is spoken by places: goal 2082 and now 2000 give 82.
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

std::optional<Fehler> zuViel(const Schritt& schritt, std::int32_t start, std::int32_t jetzt) {
    const std::optional<std::int32_t> ziel = zielzahl(schritt.ziel.A);
    if (!ziel || start == *ziel) {
        return std::nullopt;
    }
    const bool dazu = *ziel > start;
    if (dazu ? jetzt <= *ziel : jetzt >= *ziel) {
        return std::nullopt;
    }
    // Reached only when the total is below the goal, so a total of 0 here means a goal above 0 and
    // one subtraction too many.
    if (!dazu && jetzt == 0) {
        return Fehler{Fehlerart::UnterNull, fuelle(t("fehler.unter_null"), {zahl(start)})};
    }
    return Fehler{Fehlerart::ZuViel, fuelle(dazu ? t("fehler.zu_viel") : t("fehler.zu_viel_weg"),
                                            {zahl(jetzt), zahl(*ziel),
                                             nachStellen(dazu ? jetzt - *ziel : *ziel - jetzt)})};
}

std::optional<Fehler> vergleiche(const Schritt& schritt, std::int32_t start, std::int32_t jetzt) {
    const std::optional<std::int32_t> ziel = zielzahl(schritt.ziel.A);
    const std::int32_t dazu = jetzt - start;
    const std::span<const Zelle> zellen = schritt.zellen;
    // Only for a step that adds toward its goal, has cells, and has added something without
    // meeting the goal. Missing cells are tried first, then one misread cell, then another row.
    if (!ziel || zellen.empty() || dazu <= 0 || jetzt == *ziel || *ziel <= start) {
        return std::nullopt;
    }
    // Some of the cells and nothing else: the rest is missing.
    if (const std::string fehlen = nichtGezaehlt(zellen, dazu); !fehlen.empty()) {
        return Fehler{Fehlerart::Unvollstaendig, fuelle(t("fehler.unvollstaendig"), {fehlen})};
    }
    if (std::optional<Fehler> f = eineFalsch(zellen, dazu)) {
        return f;
    }
    // All the cells of another row: some of them could be a cell of the right row on its way.
    const int reihe = zellen[0].ziffer > 0 ? zellen[0].wert / zellen[0].ziffer : 0;
    for (int andere = 1; reihe > 0 && andere <= 9; ++andere) {
        std::vector<Zelle> dort;
        for (const Zelle& z : zellen) {
            dort.push_back({z.ziffer * andere, z.stelle, z.ziffer});
        }
        if (andere != reihe && alle(dort) == dazu) {
            return Fehler{Fehlerart::AndereReihe,
                          fuelle(t("fehler.andere_reihe"), {zahl(andere), zahl(reihe)})};
        }
    }
    return std::nullopt;
}

std::optional<Fehler> falscherStab(const Schritt& schritt, int stab, int ziffer) {
    const char soll = schritt.ziel.N.an(stab);
    const std::optional<std::int32_t> zahlDerStaebe = zielzahl(schritt.ziel.N);
    // Nothing while the goal leaves this rod or any rod open, while the rod still shows 0, or when
    // it shows the goal's digit.
    if (soll == '?' || !zahlDerStaebe || ziffer == 0 || ziffer == soll - '0') {
        return std::nullopt;
    }
    return Fehler{Fehlerart::Stab,
                  fuelle(t("fehler.stab"),
                         {zahl(stab), zahl(ziffer), zahl(*zahlDerStaebe), std::string(1, soll)})};
}

} // namespace rechenmaschine
