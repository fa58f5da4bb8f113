// The machine's method for each kind of task, step by step. Each step's goal names every digit
// the exercise has set so far (the rods, the adding unit, the memory once cleared), so its model
// keys start from the state the step before leaves, as in the catalogue.
#include "maker.h"

#include "machine/key_codes.h"
#include "machine/number_text.h"

namespace rechenmaschine {

using namespace stellen;
using texte::fuelle;
using texte::t;

void Macher::zaehle(bool weg) {
    for (int stelle = Stellen - 1; stelle >= 0; --stelle) {
        const int z = ziffer(r_.b, stelle);
        if (z == 0) {
            continue;
        }
        const std::int32_t vorher = *a_;
        const std::int32_t um = z * zehnHoch(stelle);
        a_ = weg ? vorher - um : vorher + um;
        const std::string anzahl = zahl(z);
        schritt(fuelle((weg ? t("weg.anweisung") : t("dazu.anweisung")),
                       {anzahl, Stellenname.at(stelle)}),
                text(fuelle(
                    (weg ? t("weg.hinweis") : t("dazu.hinweis")),
                    {Feldname.at(static_cast<std::size_t>(feldDerStelle(stelle) - 1)), anzahl})),
                text(fuelle((weg ? t("weg.bestaetigung") : t("dazu.bestaetigung")),
                            {zahl(vorher), zahl(um), zahl(*a_)})),
                {{{Einheit::A, feldDerStelle(stelle)}, weg ? taste::Links : taste::Rechts, z}});
    }
}

std::vector<Loesungstaste> Macher::zurReihe(int reihe) {
    const int runter = (reihe - reihe_ + 9) % 9;
    reihe_ = reihe;
    if (runter == 0) {
        return {};
    }
    const Feld feld{Einheit::A, Stellen};
    return {runter <= 4 ? Loesungstaste{feld, taste::Runter, runter}
                        : Loesungstaste{feld, taste::Hoch, 9 - runter}};
}

std::vector<Loesungstaste> Macher::zellen(int reihe, int versatz, bool weg, std::string& liste,
                                          std::vector<Zelle>& werte) const {
    std::vector<Loesungstaste> tasten;
    for (int i = 1; i <= Stellen; ++i) {
        const int z = ziffer(*n_, Stellen - i);
        if (z == 0) {
            continue;
        }
        anhaengen(liste, ", ", zellentext(z, reihe));
        werte.push_back({z * reihe, Stellen - i + versatz, z});
        tasten.push_back(
            {{Einheit::A, i - versatz}, weg ? taste::Links : taste::Rechts, z * reihe});
    }
    return tasten;
}

// For each digit of b from the units up: its row, then its row's cells at their places.
void Macher::malnehmen() {
    for (int q = 0; q < 3 && zehnHoch(q) <= r_.b; ++q) {
        const int m = ziffer(r_.b, q);
        if (m == 0) {
            anhaengen(vorspann_, " ",
                      fuelle(t("null.uebersprungen"), {Bei.at(static_cast<std::size_t>(q))}));
            continue;
        }
        const std::string reihe = zahl(m);
        schritt(fuelle(t("reihe.anweisung"), {reihe, Bei.at(static_cast<std::size_t>(q))}),
                t("reihe.hinweis"), text(fuelle(t("reihe.bestaetigung"), {reihe})), zurReihe(m), m);
        std::string liste;
        std::vector<Zelle> werte;
        std::vector<Loesungstaste> tasten = zellen(m, q, false, liste, werte);
        const std::int32_t vorher = *a_;
        const std::int32_t teil = *n_ * m * zehnHoch(q);
        a_ = vorher + teil;
        const std::string faktor = zahl(m * zehnHoch(q));
        schritt(fuelle(t("zellen.anweisung"), {Versatz.at(static_cast<std::size_t>(q))}),
                text(fuelle(t("zellen.hinweis"), {liste})),
                text(vorher == 0 ? fuelle(t("zellen.bestaetigung"), {zahl(*n_), faktor, zahl(teil)})
                                 : fuelle(t("zellen.zusammen"),
                                          {zahl(*n_), faktor, zahl(teil), zahl(*a_)})),
                std::move(tasten), 0, std::move(werte));
    }
}

// For each place of the quotient from the highest: the largest multiple of b that fits, taken
// away at that place and counted into the memory there.
void Macher::teilen() {
    int hoechste = 0;
    while (hoechste + 1 < Stellen && std::int64_t{r_.b} * zehnHoch(hoechste + 1) <= r_.a) {
        ++hoechste;
    }
    for (int k = hoechste; k >= 0; --k) {
        const std::string_view bei = Bei.at(static_cast<std::size_t>(k));
        const int q = *a_ / (r_.b * zehnHoch(k));
        if (q == 0) {
            if (r_.b <= r_.a) {
                anhaengen(vorspann_, " ", fuelle(t("teile.null"), {zahl(r_.b), bei}));
            }
            continue;
        }
        std::vector<Loesungstaste> tasten = zurReihe(q);
        std::string liste;
        std::vector<Zelle> werte; // taken away, not added: no cells for the adding unit's hints
        for (const Loesungstaste& zelle : zellen(q, k, true, liste, werte)) {
            tasten.push_back(zelle);
        }
        tasten.push_back({{Einheit::S, feldDerStelle(k)}, taste::Rechts, q});
        const std::int32_t vorher = *a_;
        const std::int32_t weg = r_.b * q * zehnHoch(k);
        a_ = vorher - weg;
        s_ = *s_ + q * zehnHoch(k);
        schritt(fuelle(t("teile.anweisung"), {zahl(r_.b), bei}),
                text(fuelle(t("teile.hinweis"), {zahl(q), zahl(std::int64_t{q} * r_.b)})),
                text(fuelle(t("teile.bestaetigung"),
                            {zahl(q), zahl(vorher), zahl(weg), zahl(*a_), zahl(*s_)})),
                std::move(tasten));
    }
}

} // namespace rechenmaschine
