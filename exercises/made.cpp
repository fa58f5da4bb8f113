// An exercise made from a task: its steps by the machine's method (method.cpp), and the check
// that plays its model keys through a session before any pupil sees it.
#include "made.h"

#include "machine/key_codes.h"
#include "maker.h"

namespace rechenmaschine {

using namespace stellen;
using texte::fuelle;
using texte::t;

void Macher::schritt(std::string anweisung, std::string_view hinweis, std::string_view bestaetigung,
                     std::vector<Loesungstaste> tasten, int zielreihe, std::vector<Zelle> zellen) {
    if (!vorspann_.empty()) {
        anweisung = vorspann_ + " " + anweisung;
        vorspann_.clear();
    }
    const auto muster = [](const std::optional<std::int32_t>& w) {
        return w ? Muster::zahl(*w) : Muster("??????");
    };
    g_.loesungen_.push_back(std::move(tasten));
    g_.zellen_.push_back(std::move(zellen));
    g_.schritte_.push_back({text(std::move(anweisung)), text(std::string(hinweis)),
                            text(std::string(bestaetigung)),
                            Ziel{muster(n_), muster(a_), muster(s_), zielreihe},
                            g_.loesungen_.back(), g_.zellen_.back()});
}

void Macher::summeNull() {
    a_ = 0;
    schritt(std::string(t("summe_null.anweisung")), t("summe_null.hinweis"),
            t("summe_null.bestaetigung"), {{{Einheit::A, 1}, taste::C}});
}

void Macher::speicherNull() {
    s_ = 0;
    schritt(std::string(t("speicher_null.anweisung")), t("speicher_null.hinweis"),
            t("speicher_null.bestaetigung"), {{{Einheit::S, 1}, taste::C}});
}

// From 0, each place counted up on its own.
void Macher::setze(std::int32_t w) {
    std::vector<Loesungstaste> tasten;
    for (int stelle = Stellen - 1; stelle >= 0; --stelle) {
        if (const int z = ziffer(w, stelle); z != 0) {
            tasten.push_back({{Einheit::A, feldDerStelle(stelle)}, taste::Rechts, z});
        }
    }
    a_ = w;
    schritt(fuelle(t("setze.anweisung"), {zahl(w)}), t("setze.hinweis"),
            text(fuelle(t("setze.bestaetigung"), {zahl(w)})), std::move(tasten));
}

void Macher::staebe(std::int32_t w) {
    std::vector<Loesungstaste> tasten{{{Einheit::N, 1}, taste::C}};
    for (int i = 1; i <= Stellen; ++i) {
        if (const int z = ziffer(w, Stellen - i); z != 0) {
            tasten.push_back({{Einheit::N, i}, taste::Rechts, z});
        }
    }
    n_ = w;
    std::string sechs; // "000347": every rod's digit
    for (int i = 1; i <= Stellen; ++i) {
        sechs += Muster::zahl(w).an(i);
    }
    schritt(fuelle(t("staebe.anweisung"), {sechs}), t("staebe.hinweis"),
            text(fuelle(t("staebe.bestaetigung"), {zahl(w)})), std::move(tasten));
}

// The model keys played through a session from the start: every goal met after its step's
// keys, and the end the true result.
bool Macher::pruefe() const {
    Sitzung probe;
    probe.Tick();
    bool erfuellt = true;
    for (const Schritt& s : g_.schritte_) {
        for (const Loesungstaste& taste : s.loesung) {
            for (int k = 0; k < taste.mal; ++k) {
                probe.KeyDown(taste.feld.einheit, taste.feld.index, taste.taste, 0);
            }
        }
        // The check's other outcome is a fault of the method, which no task reaches (tasks_test
        // plays every level and hundreds of random tasks): its branches are not counted.
        erfuellt = erfuellt && s.ziel.erfuellt(probe.bild()); // GCOVR_EXCL_BR_LINE
    }
    const Ergebnis soll = ergebnisVon(r_);
    // GCOVR_EXCL_BR_START
    return erfuellt && s_.value_or(0) == (r_.art == Rechenart::Durch ? soll.quotient : 0) &&
           a_.value_or(-1) == soll.summe;
    // GCOVR_EXCL_BR_STOP
}

std::optional<GemachteAufgabe> Macher::mache() {
    const std::string a = zahl(r_.a), b = zahl(r_.b);
    std::string_view titel;
    std::string ergebnis;
    switch (r_.art) {
    case Rechenart::Plus:
    case Rechenart::Minus: {
        const bool minus = r_.art == Rechenart::Minus;
        titel = text(fuelle((minus ? t("rechnung.minus") : t("rechnung.plus")), {a, b}));
        g_.aufgabe_.einleitung =
            text(fuelle((minus ? t("einleitung.minus") : t("einleitung.plus")), {a, b}));
        summeNull();
        setze(r_.a);
        zaehle(minus);
        ergebnis = fuelle(t("rechnung.gleich"), {titel, "{0}"});
        break;
    }
    case Rechenart::Mal:
        titel = text(fuelle(t("rechnung.mal"), {a, b}));
        g_.aufgabe_.einleitung = text(fuelle(t("einleitung.mal"), {a, b}));
        staebe(r_.a);
        summeNull();
        malnehmen();
        ergebnis = fuelle(t("rechnung.gleich"), {titel, "{0}"});
        break;
    case Rechenart::Durch:
        titel = text(fuelle(t("rechnung.durch"), {a, b}));
        g_.aufgabe_.einleitung = text(fuelle(t("einleitung.durch"), {a, b}));
        summeNull();
        setze(r_.a);
        speicherNull();
        staebe(r_.b);
        teilen();
        ergebnis =
            fuelle(t("rechnung.gleich"), {titel, fuelle(t("rechnung.rest"), {"{1}", "{0}"})});
        break;
    }
    if (!vorspann_.empty()) { // a skipped place after the last step: said with its confirmation
        Schritt& letzter = g_.schritte_.back();
        letzter.bestaetigung = text(std::string(letzter.bestaetigung) + " " + vorspann_);
    }
    g_.aufgabe_.titel = titel;
    g_.aufgabe_.ergebnis = text(ergebnis);
    g_.aufgabe_.schritte = g_.schritte_;
    return pruefe() ? std::optional<GemachteAufgabe>(std::move(g_)) // GCOVR_EXCL_BR_LINE
                    : std::nullopt;
}

std::optional<GemachteAufgabe> mache(const Rechnung& rechnung) {
    return Macher(rechnung).mache();
}

} // namespace rechenmaschine
