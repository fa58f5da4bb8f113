/*
 * Builds the German texts a screen reader hears: the names of the units, fields, rods and
 * multiplier column, and what to add after a key. Each text is a template from the text table,
 * filled by `fuelle`. Rods and the column name their row only once the machine has drawn one.
 * `nachTaste` chooses among three announcements, by the key and by whether other digits moved.
 */
#include "announcements.h"

#include "key_codes.h"
#include "number_text.h"
#include "texts/texts.h"

namespace rechenmaschine {

namespace {

using texte::fuelle;
using texte::t;

constexpr std::array<std::string_view, 3> Einheitennamen{t("einheit.n"), t("einheit.a"),
                                                         t("einheit.s")};

// Row 0 means the start settings have not run yet; rows 1 to 9 are the drawn ones.
bool gezeichnet(const Maschinenzustand& z) {
    return z.Zeile >= 1 && z.Zeile <= 9;
}

} // namespace

std::string_view einheitenname(Einheit einheit) {
    // `at` throws if `nummer` yields a unit number above 2.
    return Einheitennamen.at(nummer(einheit));
}

std::string feldname(Feld feld) {
    return fuelle(t("ansage.feld"), {einheitenname(feld.einheit), textAusZahl(feld.index)});
}

std::string stabname(const Maschinenzustand& z, int index) {
    // Names the cell only for an index `gibtEs` accepts, since that index reads `NZiffer`
    // directly.
    if (gezeichnet(z) && gibtEs(index)) {
        return fuelle(t("ansage.stab_in_reihe"),
                      {textAusZahl(index), textAusZahl(z.Zeile),
                       zellentext(z.NZiffer[static_cast<std::size_t>(index)], z.Zeile)});
    }
    return fuelle(t("ansage.stab"), {textAusZahl(index)});
}

std::string spaltenname(const Maschinenzustand& z) {
    return gezeichnet(z) ? fuelle(t("ansage.spalte_in_reihe"), {textAusZahl(z.Zeile)})
                         : std::string(t("ansage.spalte"));
}

std::string nachTaste(Feld feld, std::int16_t tastencode, bool andereStellen,
                      const Ziffern& ziffern, const Maschinenzustand& z) {
    if (tastencode == taste::C) {
        return fuelle(t("ansage.auf_null"), {einheitenname(feld.einheit)});
    }
    if (tastencode == taste::Hoch || tastencode == taste::Runter) {
        std::string zellen;
        // Slots 1 to 6 only: slot 0 of `NZiffer` is unused. Each cell follows a space.
        for (std::size_t i = 1; i <= Stellen; ++i) {
            zellen.append(" ").append(zellentext(z.NZiffer[i], z.Zeile));
        }
        return fuelle(t("ansage.reihe_zellen"), {textAusZahl(z.Zeile), zellen});
    }
    // A carry, a borrow or a fall to 0 changed other digits than the focused one.
    if (feld.einheit == Einheit::A && andereStellen) {
        // Joins the adding unit's six field texts in field order, "009022" for fields reading 0,
        // 0, 9, 0, 2, 2.
        std::string summe;
        for (const std::string& ziffer : ziffern.at(nummer(Einheit::A))) {
            summe += ziffer;
        }
        return fuelle(t("ansage.summe"), {summe});
    }
    // C and the arrows always get an announcement; other keys get one only through the adding-unit
    // case.
    return {};
}

} // namespace rechenmaschine
