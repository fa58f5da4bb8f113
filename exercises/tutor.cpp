/*
 * Follows a pupil through one exercise of a set, step by step. Uebung keeps the open exercise and
 * step, the adding unit's number when the step opened (start_), the row last seen, and the mistake
 * kinds already reported. After a rule key, nachTaste passes every goal the picture meets, or
 * reports a mistake from zuViel or vergleiche, each kind once per step. nachFokus and pruefe look
 * for mistakes when a field is left or a check is asked for. hinweis and anweisung turn the state
 * into the next sentence.
 */
#include "tutor.h"

#include "machine/key_codes.h"
#include "mistakes.h"
#include "places.h"
#include "texts/texts.h"

#include <algorithm>
#include <cstdlib>

namespace rechenmaschine {

namespace {

using stellen::ziffer;

// The adding unit's number.
std::int32_t summe(const Bild& bild) {
    std::int32_t w = 0;
    for (int i = 1; i <= Stellen; ++i) {
        // Field 1 is read first and field 6 last, so field 6 is the units: digits 0,0,9,0,2,2 give
        // 9022.
        w = w * 10 + ziffer(bild, {Einheit::A, i});
    }
    return w;
}

// The number a unit shows, "9022" for 009022.
std::string zahl(const Bild& bild, Einheit e) {
    std::string text;
    for (const std::string& z : bild.ziffern.at(nummer(e))) {
        // Zeros are skipped until a digit has been kept, and a unit of all zeros gives "0".
        if (!text.empty() || z != "0") {
            text += z;
        }
    }
    return text.empty() ? "0" : text;
}

} // namespace

bool Ziel::erfuellt(const Bild& bild) const {
    for (Einheit e : AlleEinheiten) {
        for (int i = 1; i <= Stellen; ++i) {
            const char z = muster(e).an(i);
            // A "?" in the goal's pattern accepts any digit, and a reihe of 0 accepts any row.
            if (z != '?' && bild.ziffer({e, i}) != std::string(1, z)) {
                return false;
            }
        }
    }
    return reihe == 0 || bild.reihe == reihe;
}

std::string ergebnis(const Aufgabe& aufgabe, const Bild& bild) {
    return texte::fuelle(aufgabe.ergebnis, {zahl(bild, Einheit::A), zahl(bild, Einheit::S)});
}

Uebung::Uebung(std::size_t aufgabe, std::size_t schritt)
    : Uebung(std::make_shared<const Aufgabenliste>(), aufgabe, schritt) {}

Uebung::Uebung(std::shared_ptr<const Aufgabenliste> liste, std::size_t aufgabe, std::size_t schritt)
    : liste_(std::move(liste)) {
    waehle(aufgabe, schritt);
}

void Uebung::waehle(std::size_t aufgabe, std::size_t schritt) {
    // Out-of-range choices fall back to the first exercise or step. A schritt equal to the step
    // count is kept.
    aufgabe_ = aufgabe < liste_->groesse() ? aufgabe : 0;
    schritt_ = schritt <= offen().schritte.size() ? schritt : 0;
    // With start_ empty, the next pruefeZiele takes the picture of that moment as the step's
    // starting total.
    start_.reset();
    gesagt_.clear();
}

void Uebung::oeffneSchritt(const Bild& bild) {
    start_ = summe(bild);
    reihe_ = bild.reihe;
    gesagt_.clear();
}

const Schritt* Uebung::offenerSchritt() const {
    return fertig() ? nullptr : &offen().schritte[schritt_];
}

std::optional<Fehler> Uebung::einmal(std::optional<Fehler> f) {
    // A kind already reported since the step opened gives nothing, so the pupil hears each kind of
    // mistake once per step.
    if (!f || std::find(gesagt_.begin(), gesagt_.end(), f->art) != gesagt_.end()) {
        return std::nullopt;
    }
    gesagt_.push_back(f->art);
    return f;
}

Uebungsstand Uebung::nachTick(const Bild& bild) const {
    Uebungsstand stand;
    stand.zielErfuellt = !fertig() && offen().schritte[schritt_].ziel.erfuellt(bild);
    return stand;
}

Uebungsstand Uebung::nachTaste(const Bild& bild, std::int16_t tastencode) {
    const bool regeltaste = tastencode == taste::Links || tastencode == taste::Rechts ||
                            tastencode == taste::Hoch || tastencode == taste::Runter ||
                            tastencode == taste::C;
    // After any other key, no goal is passed and no mistake is looked for; the result says only
    // whether the open goal is met.
    if (!regeltaste) {
        return nachTick(bild);
    }
    Uebungsstand stand = pruefeZiele(bild);
    const bool andereReihe = bild.reihe != reihe_;
    reihe_ = bild.reihe;
    if (const Schritt* s = offenerSchritt(); s != nullptr && !stand.geschafft) {
        // *start_ is set here, since pruefeZiele opened the step if it had not been opened.
        std::optional<Fehler> f = zuViel(*s, *start_, summe(bild));
        if (!f && andereReihe) { // moved on to another row without this one's cells
            f = vergleiche(*s, *start_, summe(bild));
        }
        stand.fehler = einmal(std::move(f));
    }
    return stand;
}

std::optional<Fehler> Uebung::nachFokus(const Bild& bild, Feld von, Feld nach) {
    const Schritt* s = offenerSchritt();
    if (s == nullptr || !start_ || von == nach) {
        return std::nullopt;
    }
    if (von.einheit == Einheit::N) {
        return einmal(falscherStab(*s, von.index, ziffer(bild, von)));
    }
    // Leaving the unit with cells still to come is no mistake: a look at the rods, say.
    if (von.einheit == Einheit::A && nach.einheit != Einheit::A) {
        std::optional<Fehler> f = vergleiche(*s, *start_, summe(bild));
        return f && f->art != Fehlerart::Unvollstaendig ? einmal(std::move(f)) : std::nullopt;
    }
    return std::nullopt;
}

std::optional<Fehler> Uebung::pruefe(const Bild& bild) const {
    const Schritt* s = offenerSchritt();
    if (s == nullptr || !start_) {
        return std::nullopt;
    }
    // A wrong rod at any place, places 1 to 6 in turn, is reported before anything about the
    // cells.
    for (int i = 1; i <= Stellen; ++i) {
        if (auto f = falscherStab(*s, i, ziffer(bild, {Einheit::N, i}))) {
            return f;
        }
    }
    // A misplaced cell says more than the total it leaves; cells still to come say least.
    std::optional<Fehler> zelle = vergleiche(*s, *start_, summe(bild));
    if (zelle && zelle->art != Fehlerart::Unvollstaendig) {
        return zelle;
    }
    if (auto f = zuViel(*s, *start_, summe(bild))) {
        return f;
    }
    return zelle;
}

Uebungsstand Uebung::pruefeZiele(const Bild& bild) {
    if (!start_) {
        oeffneSchritt(bild);
    }
    Uebungsstand stand;
    std::string bestaetigungen;
    // One key can meet several goals. Each is passed in turn and its confirmation joined with a
    // space. The step is then reopened, so the next step starts from this total.
    while (nachTick(bild).zielErfuellt) {
        const Schritt& erledigt = offen().schritte[schritt_++];
        stand.geschafft = true;
        stand.bestaetigung = erledigt.bestaetigung;
        bestaetigungen.append(erledigt.bestaetigung).append(" ");
    }
    if (stand.geschafft) {
        stand.meldung = bestaetigungen + anweisung(bild);
        oeffneSchritt(bild);
    }
    return stand;
}

std::string Uebung::vorstellung(const Bild& bild) const {
    return texte::fuelle(texte::t("uebung.vorstellung"),
                         {std::to_string(aufgabe_ + 1), std::to_string(liste_->groesse()),
                          offen().titel, offen().einleitung, anweisung(bild)});
}

std::string Uebung::hinweis(const Bild& bild) const {
    if (fertig()) {
        return {};
    }
    const Schritt& s = offen().schritte[schritt_];
    // Nothing done yet: the step's own hint says how to begin. A mistake on the way: how to
    // mend it.
    if (const auto f = pruefe(bild); f && f->art != Fehlerart::Unvollstaendig) {
        return f->text;
    }
    if (!start_ || *start_ == summe(bild)) {
        return std::string(s.hinweis);
    }
    const std::string noch = nochFehlt(s, *start_, summe(bild));
    return noch.empty() ? std::string(s.hinweis) : noch;
}

std::string Uebung::fortschritt() const {
    if (fertig()) {
        return {};
    }
    return texte::fuelle(texte::t("uebung.fortschritt"),
                         {std::to_string(schritt_ + 1), std::to_string(offen().schritte.size())});
}

std::string Uebung::anweisung(const Bild& bild) const {
    if (fertig()) {
        // Once every step is passed, the sentence gives the result as the machine shows it.
        return texte::fuelle(texte::t("uebung.fertig"), {ergebnis(offen(), bild)});
    }
    return texte::fuelle(texte::t("uebung.schritt_anweisung"),
                         {fortschritt(), offen().schritte[schritt_].anweisung});
}

} // namespace rechenmaschine
