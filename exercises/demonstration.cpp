// The keys that demonstrate a step from whatever the machine shows: the step's model keys
// where they reach its goal from there, else the shortest way to it.
#include "tutor.h"

#include "machine/key_codes.h"
#include "places.h"

#include <cstdlib>

namespace rechenmaschine {

namespace {

using stellen::ziffer;

void druecke(Sitzung& sitzung, const Loesungstaste& t) {
    for (int k = 0; k < t.mal; ++k) {
        sitzung.KeyDown(t.feld.einheit, t.feld.index, t.taste, 0);
    }
}

// A session showing what `bild` shows, brought there by its own keys.
void stelleEin(Sitzung& probe, const Bild& bild) {
    probe.Tick();
    for (Einheit e : AlleEinheiten) {
        for (int i = 1; i <= Stellen; ++i) {
            const int soll = ziffer(bild, {e, i});
            while (ziffer(probe.bild(), {e, i}) != soll) {
                probe.KeyDown(e, i, taste::Rechts, 0); // adding: from 0, no carry below 10
            }
        }
    }
    while (bild.reihe != 0 && probe.bild().reihe != bild.reihe) {
        probe.KeyDown(Einheit::S, 1, taste::Runter, 0);
    }
}

// The shortest keys from what `bild` shows to the goal: each rod and memory digit on its own
// round the ten digits, the row round the nine, and the adding unit's difference place by place.
std::vector<Loesungstaste> weg(const Ziel& ziel, const Bild& bild) {
    std::vector<Loesungstaste> tasten;
    const auto drehe = [&](Feld feld, int ist, int soll, int kreis, std::int16_t vor,
                           std::int16_t zurueck) {
        const int vorwaerts = (soll - ist + kreis) % kreis;
        if (vorwaerts != 0) {
            tasten.push_back(vorwaerts * 2 <= kreis
                                 ? Loesungstaste{feld, vor, vorwaerts}
                                 : Loesungstaste{feld, zurueck, kreis - vorwaerts});
        }
    };
    for (Einheit e : {Einheit::N, Einheit::S}) {
        for (int i = 1; i <= Stellen; ++i) {
            const char z = ziel.muster(e).an(i);
            if (z != '?') {
                drehe({e, i}, ziffer(bild, {e, i}), z - '0', 10, taste::Rechts, taste::Links);
            }
        }
    }
    if (ziel.reihe != 0 && bild.reihe == 0) { // before the start settings: from row 0 down
        tasten.push_back({{Einheit::N, Stellen}, taste::Runter, ziel.reihe});
    } else if (ziel.reihe != 0) {
        drehe({Einheit::N, Stellen}, bild.reihe - 1, ziel.reihe - 1, 9, taste::Runter, taste::Hoch);
    }
    long ist = 0, neu = 0;
    for (int i = 1; i <= Stellen; ++i) {
        const char z = ziel.muster(Einheit::A).an(i);
        ist = ist * 10 + ziffer(bild, {Einheit::A, i});
        neu = neu * 10 + (z == '?' ? ziffer(bild, {Einheit::A, i}) : z - '0');
    }
    const std::int16_t richtung = neu > ist ? taste::Rechts : taste::Links;
    long rest = std::labs(neu - ist);
    for (int i = Stellen; i >= 1; --i, rest /= 10) {
        if (rest % 10 != 0) {
            tasten.push_back({{Einheit::A, i}, richtung, static_cast<int>(rest % 10)});
        }
    }
    return tasten;
}

} // namespace

std::vector<Loesungstaste> vorfuehrung(const Uebung& uebung, const Bild& bild) {
    if (uebung.fertig()) {
        return {};
    }
    const Schritt& schritt = uebung.offen().schritte[uebung.schritt()];
    Sitzung probe;
    stelleEin(probe, bild);
    for (const Loesungstaste& t : schritt.loesung) {
        druecke(probe, t);
    }
    if (schritt.ziel.erfuellt(probe.bild())) {
        return {schritt.loesung.begin(), schritt.loesung.end()};
    }
    std::vector<Loesungstaste> tasten = weg(schritt.ziel, bild);
    if (tasten.empty()) {
        // The goal holds already (the row a step asks for is red), and only a key of the step
        // finishes it: the row moved away and back.
        tasten = {{{Einheit::N, Stellen}, taste::Runter}, {{Einheit::N, Stellen}, taste::Hoch}};
    }
    return tasten;
}

void spieleBis(Sitzung& sitzung, std::size_t aufgabe, std::size_t schritt) {
    spieleBis(sitzung, Uebung(aufgabe), schritt);
}

void spieleBis(Sitzung& sitzung, const Uebung& uebung, std::size_t schritt) {
    Uebung u(uebung.geteilteListe(), uebung.aufgabe());
    while (u.schritt() < schritt && !u.fertig()) {
        for (const Loesungstaste& t : vorfuehrung(u, sitzung.bild())) {
            druecke(sitzung, t);
        }
        u.pruefeZiele(sitzung.bild());
    }
}

} // namespace rechenmaschine
