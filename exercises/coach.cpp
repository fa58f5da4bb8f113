/*
 * Keeps a pupil's practice with one exercise tracker, uebung_, and turns what it reports on keys,
 * focus moves and checks into text to say and show. Alongside, it records each exercise's reached
 * step, whether it was solved and whether it was demonstrated, together with counts of hints,
 * demonstrations and mistakes by kind. Every change of exercise goes through bringeHin, which
 * replays model keys on the session up to the target step. merkstand writes the progress as one
 * colon-separated line. stelleWiederHer reads it back and checks every part before it changes any
 * state.
 */
#include "coach.h"

#include "places.h"
#include "texts/texts.h"

#include <algorithm>
#include <charconv>
#include <memory>
#include <utility>

namespace rechenmaschine {

namespace {

using texte::fuelle;
using texte::t;

// Indexed by a Fehlerart's numeric value, as fehlerzahl_ is, so the order of these names must
// follow that enumeration.
constexpr std::array<std::string_view, Fehlerarten> Artname{
    t("art.zu_viel"),      t("art.unter_null"),     t("art.verrutscht"), t("art.vertauscht"),
    t("art.andere_reihe"), t("art.unvollstaendig"), t("art.stab")};

// Joins with one space, adds no leading space to empty text, and ignores empty additions.
void dahinter(std::string& text, std::string_view mehr) {
    if (!mehr.empty()) {
        text.append(text.empty() ? "" : " ").append(mehr);
    }
}

// The parts of a line split at `trenner`.
std::vector<std::string_view> teile(std::string_view text, char trenner) {
    // Empty input gives one empty part; "a::b" gives "a", "" and "b", and a trailing separator
    // gives a trailing empty part.
    std::vector<std::string_view> t;
    for (std::size_t a = 0;;) {
        const std::size_t e = text.find(trenner, a);
        t.push_back(text.substr(a, e == std::string_view::npos ? e : e - a));
        if (e == std::string_view::npos) {
            return t;
        }
        a = e + 1;
    }
}

std::optional<std::size_t> zahlAus(std::string_view text) {
    std::size_t w = 0;
    const auto [ende, fehler] = std::from_chars(text.data(), text.data() + text.size(), w);
    // Only a whole run of decimal digits is accepted: "", "12x", "-1", "+1" and values too large
    // for size_t give nullopt.
    if (fehler != std::errc{} || ende != text.data() + text.size() || text.empty()) {
        return std::nullopt;
    }
    return w;
}

} // namespace

// Relies on uebung_ being declared before verlauf_ in the class, so the list is already built when
// its size is read.
Begleiter::Begleiter() : verlauf_(uebung_.liste().groesse()) {}

std::string Begleiter::oeffne(Sitzung& sitzung, bool offen) {
    // Only a change from closed to open introduces the exercise; opening an open panel again says
    // nothing.
    const bool oeffnet = offen && !offen_;
    offen_ = offen;
    return oeffnet ? vorstellung(sitzung) : std::string();
}

// A step whose goal already shows is done as the exercise opens (the rods already at 0, say);
// then the exercise is introduced, and a set's end said where that was its last step.
std::string Begleiter::vorstellung(Sitzung& sitzung) {
    // Goals are checked before the introduction so that a step already met is passed first and the
    // introduction names the step that is really open.
    std::string ende = nachSchritt(uebung_.pruefeZiele(sitzung.bild()));
    std::string text = uebung_.vorstellung(sitzung.bild());
    dahinter(text, ende);
    return text;
}

std::string Begleiter::waehle(Sitzung& sitzung, std::size_t aufgabe,
                              std::optional<std::size_t> schritt) {
    // The exercise being left keeps the step it reached.
    verlauf_.at(uebung_.aufgabe()).schritt = uebung_.schritt();
    // An index beyond the set falls back to the first exercise.
    aufgabe = aufgabe < verlauf_.size() ? aufgabe : 0;
    // A solved exercise chosen again starts again.
    const std::size_t erreicht = verlauf_[aufgabe].schritt;
    bringeHin(sitzung, aufgabe,
              schritt.value_or(erreicht < uebung_.liste()[aufgabe].schritte.size() ? erreicht : 0));
    return offen_ ? vorstellung(sitzung) : std::string();
}

void Begleiter::bringeHin(Sitzung& sitzung, std::size_t aufgabe, std::size_t schritt) {
    // Old messages are cleared so they do not show against the new exercise.
    bestaetigung_.clear();
    fehler_.clear();
    uebung_.waehle(aufgabe, schritt);
    spieleBis(sitzung, uebung_, uebung_.schritt());
}

std::string Begleiter::serie(Sitzung& sitzung, Gemacht gemacht) {
    // A set that failed to build leaves the open set as it is, stores why, and opens the panel to
    // show it.
    if (!gemacht.liste) {
        serienfehler_ = std::move(gemacht.fehler);
        offen_ = true;
        return serienfehler_;
    }
    serienfehler_.clear();
    bestaetigung_.clear();
    fehler_.clear();
    uebung_ = Uebung(std::make_shared<const Aufgabenliste>(std::move(*gemacht.liste)));
    verlauf_.assign(uebung_.liste().groesse(), Verlauf{});
    hinweise_ = vorfuehrungen_ = 0;
    fehlerzahl_ = {};
    // Closed first so that oeffne sees an opening and introduces the new set's first exercise.
    offen_ = false;
    return oeffne(sitzung, true);
}

// A finished step's confirmation shown; a finished exercise solved; the end of the set said.
std::string Begleiter::nachSchritt(const Uebungsstand& stand) {
    if (!stand.geschafft) {
        return {};
    }
    bestaetigung_ = stand.bestaetigung;
    fehler_.clear();
    Verlauf& v = verlauf_.at(uebung_.aufgabe());
    // Said once per exercise: an exercise already marked solved adds nothing when it is finished
    // again.
    if (!uebung_.fertig() || v.geloest) {
        return {};
    }
    v.geloest = true;
    return zusammenfassung();
}

void Begleiter::merke(const std::optional<Fehler>& fehler) {
    // Every caller in this file passes an optional that holds a mistake.
    fehler_ = fehler->text;
    bestaetigung_.clear(); // it would read as praise of the wrong key
    ++fehlerzahl_.at(static_cast<std::size_t>(fehler->art));
}

Rueckmeldung Begleiter::nachTaste(const Bild& bild, std::int16_t tastencode) {
    Rueckmeldung r;
    if (!offen_) {
        return r;
    }
    const Uebungsstand stand = uebung_.nachTaste(bild, tastencode);
    // A single key can finish a step and also cause a mistake; the confirmation comes first in the
    // announcement.
    if (stand.geschafft) {
        r.ansage = stand.meldung;
        dahinter(r.ansage, nachSchritt(stand));
        r.geaendert = true;
    }
    if (stand.fehler) {
        merke(stand.fehler);
        dahinter(r.ansage, fehler_);
        r.geaendert = true;
    }
    return r;
}

Rueckmeldung Begleiter::nachFokus(const Bild& bild, Feld von, Feld nach) {
    if (!offen_) {
        return {};
    }
    const std::optional<Fehler> f = uebung_.nachFokus(bild, von, nach);
    if (!f) {
        return {};
    }
    merke(f);
    return {fehler_, true};
}

Rueckmeldung Begleiter::pruefe(const Bild& bild) {
    const std::optional<Fehler> f = uebung_.pruefe(bild);
    if (!f) {
        // Nothing wrong: praise filled with the current hint, and the panel reported unchanged.
        return {fuelle(t("pruefen.gut"), {uebung_.hinweis(bild)}), false};
    }
    // Cells still to come are work in progress when a pupil asks.
    if (f->art != Fehlerart::Unvollstaendig && f->text != fehler_) {
        merke(f);
    }
    return {f->text, true};
}

std::string Begleiter::tipp(const Bild& bild) {
    ++hinweise_;
    return uebung_.hinweis(bild);
}

std::vector<Loesungstaste> Begleiter::vorfuehrung(const Bild& bild) {
    std::vector<Loesungstaste> tasten = rechenmaschine::vorfuehrung(uebung_, bild);
    // Only a demonstration with keys counts, and it marks the exercise, so it no longer counts as
    // solved alone.
    if (!tasten.empty()) {
        ++vorfuehrungen_;
        verlauf_.at(uebung_.aufgabe()).vorgefuehrt = true;
    }
    return tasten;
}

std::string Begleiter::zusammenfassung() const {
    std::size_t geloest = 0;
    std::size_t selbst = 0;
    for (const Verlauf& v : verlauf_) {
        geloest += v.geloest ? 1 : 0;
        selbst += v.geloest && !v.vorgefuehrt ? 1 : 0;
    }
    // Empty until every exercise of the set is solved.
    if (geloest < verlauf_.size()) {
        return {};
    }
    std::string fehler;
    for (std::size_t k = 0; k < Fehlerarten; ++k) {
        if (fehlerzahl_[k] > 0) {
            stellen::anhaengen(fehler, ", ",
                               fuelle(t("ende.art"), {std::to_string(fehlerzahl_[k]), Artname[k]}));
        }
    }
    return fuelle(t("ende.zusammenfassung"),
                  {std::to_string(geloest), std::to_string(verlauf_.size()), std::to_string(selbst),
                   std::to_string(hinweise_), std::to_string(vorfuehrungen_),
                   fehler.empty() ? std::string(t("ende.keine")) : fehler});
}

Ansicht Begleiter::ansicht(const Bild& bild) const {
    Ansicht a;
    const Aufgabe& offen = uebung_.offen();
    a.offen = offen_;
    a.aufgabe = uebung_.aufgabe();
    a.schritt = uebung_.schritt();
    a.titel = offen.titel;
    a.einleitung = offen.einleitung;
    a.fortschritt = uebung_.fortschritt();
    // A finished exercise has no open step, so its text comes from the tracker; the step is
    // indexed only while one is open.
    a.anweisung = uebung_.fertig() ? uebung_.anweisung(bild)
                                   : std::string(offen.schritte[uebung_.schritt()].anweisung);
    a.bestaetigung = bestaetigung_;
    // A set's error takes precedence over the open step's mistake.
    a.fehler = serienfehler_.empty() ? fehler_ : serienfehler_;
    a.hinweis = uebung_.hinweis(bild);
    a.fragment = uebung_.liste().fragment();
    a.zusammenfassung = zusammenfassung();
    a.stand = merkstand();
    for (std::size_t k = 0; k < verlauf_.size(); ++k) {
        a.titelliste.push_back(uebung_.liste()[k].titel);
        a.geloest.push_back(verlauf_[k].geloest);
    }
    return a;
}

// "2:0,3,11,0:0110:0010:4:1:0,0,1,0,0,0,0": the open exercise, each one's step, which are
// solved, which were demonstrated, the hints, the demonstrations, the mistakes by kind.
std::string Begleiter::merkstand() const {
    std::string schritte, geloest, vorgefuehrt, fehler;
    for (std::size_t k = 0; k < verlauf_.size(); ++k) {
        // The open exercise's step is current only in uebung_; verlauf_ holds it only once that
        // exercise is left.
        const std::size_t s = k == uebung_.aufgabe() ? uebung_.schritt() : verlauf_[k].schritt;
        stellen::anhaengen(schritte, ",", std::to_string(s));
        geloest += verlauf_[k].geloest ? '1' : '0';
        vorgefuehrt += verlauf_[k].vorgefuehrt ? '1' : '0';
    }
    for (const int n : fehlerzahl_) {
        stellen::anhaengen(fehler, ",", std::to_string(n));
    }
    std::string text = std::to_string(uebung_.aufgabe());
    for (const std::string& teil : {schritte, geloest, vorgefuehrt, std::to_string(hinweise_),
                                    std::to_string(vorfuehrungen_), fehler}) {
        text.append(":").append(teil);
    }
    return text;
}

bool Begleiter::stelleWiederHer(Sitzung& sitzung, std::string_view stand) {
    const std::vector<std::string_view> t = teile(stand, ':');
    const std::size_t n = verlauf_.size();
    // Exactly seven parts, with one solved flag and one demonstrated flag per exercise of the set.
    if (t.size() != 7 || t[2].size() != n || t[3].size() != n) {
        return false;
    }
    const std::vector<std::string_view> schritte = teile(t[1], ',');
    const std::vector<std::string_view> fehler = teile(t[6], ',');
    const auto aufgabe = zahlAus(t[0]);
    const auto hinweise = zahlAus(t[4]);
    const auto vorfuehrungen = zahlAus(t[5]);
    if (schritte.size() != n || fehler.size() != Fehlerarten || !aufgabe || *aufgabe >= n ||
        !hinweise || !vorfuehrungen || t[2].find_first_not_of("01") != std::string_view::npos ||
        t[3].find_first_not_of("01") != std::string_view::npos) {
        return false;
    }
    std::vector<Verlauf> verlauf(n);
    for (std::size_t k = 0; k < n; ++k) {
        const auto s = zahlAus(schritte[k]);
        // A step may equal the step count, which stands for a solved exercise.
        if (!s || *s > uebung_.liste()[k].schritte.size()) {
            return false;
        }
        verlauf[k] = {*s, t[2][k] == '1', t[3][k] == '1'};
    }
    std::array<int, Fehlerarten> zahl{};
    for (std::size_t k = 0; k < Fehlerarten; ++k) {
        const auto z = zahlAus(fehler[k]);
        // Mistake counts above 9999 reject the whole line, while hints and demonstrations below
        // are capped at 9999 instead.
        if (!z || *z > 9999) {
            return false;
        }
        zahl[k] = static_cast<int>(*z);
    }
    // State changes only after every part has passed its check, so a rejected line leaves the
    // progress untouched.
    verlauf_ = std::move(verlauf);
    fehlerzahl_ = zahl;
    hinweise_ = static_cast<int>(std::min<std::size_t>(*hinweise, 9999));
    vorfuehrungen_ = static_cast<int>(std::min<std::size_t>(*vorfuehrungen, 9999));
    bringeHin(sitzung, *aufgabe, verlauf_[*aufgabe].schritt);
    return true;
}

} // namespace rechenmaschine
