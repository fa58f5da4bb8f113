#include "set.h"

#include "levels.h"
#include "texts/texts.h"

namespace rechenmaschine {

Aufgabenliste::Aufgabenliste() {
    for (const Aufgabe& a : aufgaben()) {
        liste_.push_back(&a);
    }
}

Gemacht Aufgabenliste::ausText(std::string_view liste) {
    std::vector<Rechnung> rechnungen;
    while (true) {
        const std::size_t komma = liste.find(',');
        const std::string_view text = liste.substr(0, komma);
        const Gelesen g = lies(text);
        if (!g.rechnung) {
            return {std::nullopt, texte::fuelle(texte::t("liste.fehler"), {text, g.fehler})};
        }
        rechnungen.push_back(*g.rechnung);
        if (komma == std::string_view::npos) {
            break;
        }
        liste.remove_prefix(komma + 1);
    }
    if (rechnungen.size() > static_cast<std::size_t>(HoechsteAnzahl)) {
        return {std::nullopt, std::string(texte::t("fehler.zu_viele"))};
    }
    Aufgabenliste l;
    l.liste_.clear();
    l.fragment_ = "aufgaben=";
    for (const Rechnung& r : rechnungen) {
        std::optional<GemachteAufgabe> g = mache(r);
        if (!g) { // a fault of the program's method, never shown to a pupil as a task
            return {std::nullopt, texte::fuelle(texte::t("liste.fehler"),
                                                {alsText(r), texte::t("fehler.intern")})};
        }
        l.fragment_ += (l.gemacht_.empty() ? "" : ",") + alsText(r);
        l.gemacht_.push_back(std::move(*g));
    }
    for (const GemachteAufgabe& g : l.gemacht_) {
        l.liste_.push_back(&g.aufgabe());
    }
    return {std::move(l), {}};
}

Gemacht Aufgabenliste::ausStufe(int stufe, std::int32_t saat, int anzahl) {
    const std::vector<Rechnung> rechnungen = serie(stufe, saat, anzahl);
    if (rechnungen.empty()) {
        return {std::nullopt, std::string(texte::t("fehler.stufe"))};
    }
    std::string text;
    for (const Rechnung& r : rechnungen) {
        text += (text.empty() ? "" : ",") + alsText(r);
    }
    Gemacht l = ausText(text);
    if (l.liste) {
        l.liste->fragment_ = "stufe=" + std::to_string(stufe) + "&saat=" + std::to_string(saat) +
                             "&anzahl=" + std::to_string(anzahl);
    }
    return l;
}

} // namespace rechenmaschine
