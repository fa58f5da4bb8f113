/*
 * Builds an Aufgabenliste in one of two ways. From comma-separated text, each task is read by
 * lies() and made into an exercise by mache(). From a level and seed, serie() draws tasks, which
 * are written out as text and read back through ausText. For a made set liste_ points into
 * gemacht_. The six point into the catalogue's aufgaben().
 */
#include "set.h"

#include "levels.h"
#include "places.h"
#include "texts/texts.h"

namespace rechenmaschine {

namespace {

Gemacht abgelehnt(std::string satz) {
    return {std::nullopt, std::move(satz)};
}

} // namespace

Aufgabenliste::Aufgabenliste() : titel_(texte::t("serie.sechs")) {
    for (const Aufgabe& a : aufgaben()) {
        liste_.push_back(&a);
    }
}

Gemacht Aufgabenliste::ausText(std::string_view liste) {
    std::vector<Rechnung> rechnungen;
    while (true) {
        // Without a comma, find gives npos and substr takes the rest, so the last piece is read
        // and the loop ends. An empty piece, as a trailing comma leaves, is refused like any text
        // without a task.
        const std::size_t komma = liste.find(',');
        const std::string_view text = liste.substr(0, komma);
        const Gelesen g = lies(text);
        if (!g.rechnung) {
            return abgelehnt(texte::fuelle(texte::t("liste.fehler"), {text, g.fehler}));
        }
        rechnungen.push_back(*g.rechnung);
        if (komma == std::string_view::npos) {
            break;
        }
        liste.remove_prefix(komma + 1);
    }
    if (rechnungen.size() > static_cast<std::size_t>(HoechsteAnzahl)) {
        return abgelehnt(std::string(texte::t("fehler.zu_viele")));
    }
    // Starts from the six and drops their pointers. fragment_ is rebuilt by alsText, so "347 × 26"
    // is linked as "347*26".
    Aufgabenliste l;
    l.liste_.clear();
    l.fragment_ = "aufgaben=";
    for (const Rechnung& r : rechnungen) {
        std::optional<GemachteAufgabe> g = mache(r);
        // A fault of the program's method, never shown to a pupil as a task; no task reaches it
        // (tasks_test plays every level and hundreds of random tasks), so it is not counted.
        // GCOVR_EXCL_START
        if (!g) {
            return abgelehnt(
                texte::fuelle(texte::t("liste.fehler"), {alsText(r), texte::t("fehler.intern")}));
        }
        // GCOVR_EXCL_STOP
        l.fragment_ += l.gemacht_.empty() ? "" : ",";
        l.fragment_ += alsText(r);
        l.gemacht_.push_back(std::move(*g));
    }
    // Pointers are taken only once gemacht_ is complete, since a push_back could reallocate and
    // move earlier elements.
    std::string titel;
    for (const GemachteAufgabe& g : l.gemacht_) {
        l.liste_.push_back(&g.aufgabe());
        stellen::anhaengen(titel, ", ", g.aufgabe().titel);
    }
    l.titel_ = texte::fuelle(texte::t("serie.aufgaben"), {titel});
    return {std::move(l), {}};
}

Gemacht Aufgabenliste::ausStufe(int stufe, std::int32_t saat, int anzahl) {
    const std::vector<Rechnung> rechnungen = serie(stufe, saat, anzahl);
    if (rechnungen.empty()) {
        return abgelehnt(std::string(texte::t("fehler.stufe")));
    }
    std::string text;
    for (const Rechnung& r : rechnungen) {
        stellen::anhaengen(text, ",", alsText(r));
    }
    Gemacht l = ausText(text);
    if (l.liste) { // GCOVR_EXCL_BR_LINE: a drawn set is always made (tasks_test)
        // The fragment and title are replaced so a link repeats the draw instead of listing its
        // tasks.
        l.liste->fragment_ = "stufe=" + std::to_string(stufe) + "&saat=" + std::to_string(saat) +
                             "&anzahl=" + std::to_string(anzahl);
        l.liste->titel_ = texte::fuelle(
            texte::t("serie.stufe"),
            {std::to_string(stufe), std::to_string(l.liste->groesse()), std::to_string(saat)});
    }
    return l;
}

} // namespace rechenmaschine
