// The machine for the web page: one session, whose picture the page's script draws after each
// call below, handed over as JSON (the window itself is in the page's markup, made at build
// time from the same layout table). The rules stay in the machine: the page only translates
// keys and draws what a step changed.
#include "exercises/coach.h"
#include "exercises/platform.h"
#include "machine/session.h"
#include "web/answer_json.h"
#include "web/panel_json.h"

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace rechenmaschine::web {

namespace {

std::unique_ptr<Sitzung> sitzung;
std::string antwort; // kept from call to call, so that its memory is too
Begleiter begleiter;
char eingabe[1024]; // text from the page: a set's tasks, or its remembered progress
std::string quelle; // the page's own source, for a package
std::string paket;

Sitzung& die() {
    if (!sitzung) {
        sitzung = std::make_unique<Sitzung>();
    }
    return *sitzung;
}

std::string_view eingegeben(int laenge) {
    return {eingabe, static_cast<std::size_t>(std::clamp(laenge, 0, 1023))};
}

// What a step changed and asks once, as the page reads it, and the exercises' panel where it
// changed.
const char* alsJson(const Ereignisse& e, bool mitPanel = false) {
    std::string& o = antwort;
    o = "{";
    antwortJson(o, die().bild(), e);
    if (mitPanel) {
        o += ",\"uebung\":";
        panelJson(o, begleiter.ansicht(die().bild()));
    }
    o += '}';
    return o.c_str();
}

// The whole picture as it stands, as if every part had changed, with `ansage` to say.
const char* ganz(std::string ansage = {}, bool mitPanel = false) {
    Ereignisse alles;
    alles.ziffern.set();
    alles.tafeln.set();
    alles.ansage = std::move(ansage);
    return alsJson(alles, mitPanel);
}

} // namespace

} // namespace rechenmaschine::web

using rechenmaschine::web::alsJson;
using rechenmaschine::web::begleiter;
using rechenmaschine::web::die;
using rechenmaschine::web::ganz;

extern "C" {

// The session, once, and its start settings at once: the page's markup already shows the
// picture they leave (drawn by the same machine when the page was built), so nothing of it is
// drawn again; the focus they ask for comes along. With `ziffernWiederholen` a digit that
// repeats the last changed field's is announced (the page knows its screen reader's platform).
EMSCRIPTEN_KEEPALIVE const char* rm_start(int ziffernWiederholen) {
    if (rechenmaschine::web::sitzung) {
        return ganz();
    }
    rechenmaschine::web::sitzung =
        std::make_unique<rechenmaschine::Sitzung>(ziffernWiederholen != 0);
    auto e = rechenmaschine::web::sitzung->Tick();
    e.ziffern.reset();
    e.tafeln.reset();
    e.reihe = false;
    return alsJson(e);
}

// The whole picture as it stands, at any moment.
EMSCRIPTEN_KEEPALIVE const char* rm_bild() {
    return ganz();
}

// KeyDown of the field at tab position `position` (0..17), with a Windows key code. A position
// that is no field changes nothing. While the exercises' panel is open, the step's confirmation
// and the next instruction, or a mistake, are said after what the key itself announces.
EMSCRIPTEN_KEEPALIVE const char* rm_key(int position, int tastencode, int umschalt) {
    auto& s = die();
    if (position < 0 || position >= static_cast<int>(rechenmaschine::Feldanzahl)) {
        return alsJson({});
    }
    const auto feld = rechenmaschine::Feld::an(static_cast<std::size_t>(position));
    auto e = s.KeyDown(feld.einheit, feld.index, static_cast<std::int16_t>(tastencode),
                       static_cast<std::int16_t>(umschalt));
    const auto r = begleiter.nachTaste(s.bild(), static_cast<std::int16_t>(tastencode));
    e.ansage += (e.ansage.empty() || r.ansage.empty() ? "" : " ") + r.ansage;
    return alsJson(e, r.geaendert);
}

// The focus moved from the field at tab position `von` to the one at `nach` (a tab, a tap): a
// rod left at a wrong digit, or a row's cells left incomplete, is named.
EMSCRIPTEN_KEEPALIVE const char* rm_fokus(int von, int nach) {
    const auto n = static_cast<int>(rechenmaschine::Feldanzahl);
    if (von < 0 || von >= n || nach < 0 || nach >= n) {
        return alsJson({});
    }
    rechenmaschine::Ereignisse e;
    const auto r =
        begleiter.nachFokus(die().bild(), rechenmaschine::Feld::an(static_cast<std::size_t>(von)),
                            rechenmaschine::Feld::an(static_cast<std::size_t>(nach)));
    e.ansage = r.ansage;
    return alsJson(e, r.geaendert);
}

// The exercises' panel opened or closed (-1: as it is), at an exercise (-1: the open one) and
// step (-1: where that exercise was left). Another exercise or step brings the machine there by
// the model solutions of the steps before it; the whole picture comes back, the panel always,
// and opening it or another exercise says the exercise's introduction and instruction.
EMSCRIPTEN_KEEPALIVE const char* rm_uebung(int offen, int aufgabe, int schritt) {
    auto& s = die();
    const auto& u = begleiter.uebung();
    const auto a = aufgabe < 0 ? u.aufgabe() : static_cast<std::size_t>(aufgabe);
    const auto k = schritt < 0 ? std::nullopt : std::optional(static_cast<std::size_t>(schritt));
    if (offen == 0) {
        begleiter.oeffne(s, false);
    }
    std::string sagen;
    if (a != u.aufgabe() || (k && *k != u.schritt())) {
        sagen = begleiter.waehle(s, a, k);
    }
    if (offen > 0 && !begleiter.offen()) {
        sagen = begleiter.oeffne(s, true);
    }
    return ganz(sagen, true);
}

// "Prüfen" (0) or the hint (1): what the machine shows now compared with the open step.
EMSCRIPTEN_KEEPALIVE const char* rm_frage(int tipp) {
    const auto& b = die().bild();
    if (tipp != 0) {
        return ganz(begleiter.tipp(b), true);
    }
    return ganz(begleiter.pruefe(b).ansage, true);
}

// Where the page writes text (UTF-8, at most 1023 bytes): a set's tasks, or its progress.
EMSCRIPTEN_KEEPALIVE char* rm_eingabe() {
    return rechenmaschine::web::eingabe;
}

// A set from a link: the `laenge` bytes the page wrote (the tasks, "347*26,84:12"), or, with
// `laenge` -1, a level, seed and count. Where the machine can do it, the set replaces the open
// one and opens at its first exercise; otherwise the open set stays and the panel says why.
EMSCRIPTEN_KEEPALIVE const char* rm_serie(int laenge, int stufe, int saat, int anzahl) {
    using rechenmaschine::Aufgabenliste;
    auto gemacht = laenge >= 0 ? Aufgabenliste::ausText(rechenmaschine::web::eingegeben(laenge))
                               : Aufgabenliste::ausStufe(stufe, saat, anzahl);
    return ganz(begleiter.serie(die(), std::move(gemacht)), true);
}

// The open set's progress as the panel's "stand" gave it, written by the page (`laenge`
// bytes): the set opens where it was, the panel open or not. A line that does not fit the set
// changes nothing, and "ok" is false.
EMSCRIPTEN_KEEPALIVE const char* rm_merkstand(int laenge, int offen) {
    auto& s = die();
    const bool ok = begleiter.stelleWiederHer(s, rechenmaschine::web::eingegeben(laenge));
    begleiter.oeffne(s, false); // opened again, it says where the pupil is
    const std::string sagen = begleiter.oeffne(s, offen != 0);
    ganz(sagen, true);
    rechenmaschine::web::antwort.pop_back();
    rechenmaschine::web::antwort += ok ? ",\"ok\":true}" : ",\"ok\":false}";
    return rechenmaschine::web::antwort.c_str();
}

// The keys that demonstrate the open step from what the machine shows: [tab position, key
// code, times] each.
EMSCRIPTEN_KEEPALIVE const char* rm_vorfuehrung() {
    std::string& o = rechenmaschine::web::antwort;
    o = "[";
    for (const auto& t : begleiter.vorfuehrung(die().bild())) {
        o += '[' + std::to_string(t.feld.position()) + ',' + std::to_string(t.taste) + ',' +
             std::to_string(t.mal) + "],";
    }
    if (o.back() == ',') {
        o.pop_back();
    }
    o += ']';
    return o.c_str();
}

// What a learning platform records now, by SCORM 1.2's names: status, score and exit for a
// mastery score in per cent (-1: none), `ms` as a time span, and the open exercise as an
// interaction once it is solved.
EMSCRIPTEN_KEEPALIVE const char* rm_lernstand(int meisterschaft, int ms) {
    namespace p = rechenmaschine::plattform;
    const p::Lernstand l = p::lernstand(begleiter, meisterschaft);
    std::string& o = rechenmaschine::web::antwort;
    o = "{";
    for (const auto& [name, text] : {std::pair<const char*, std::string_view>{"status", l.status},
                                     {"punkte", l.punkte},
                                     {"austritt", l.austritt}}) {
        o.append("\"").append(name).append("\":");
        rechenmaschine::json(o, text);
        o += ',';
    }
    o += "\"zeit\":";
    rechenmaschine::json(o, p::zeitspanne(ms));
    const auto& u = begleiter.uebung();
    if (begleiter.verlauf().at(u.aufgabe()).geloest && u.fertig()) {
        const p::Interaktion i = p::interaktion(begleiter, die().bild());
        o += ",\"interaktion\":{";
        for (const auto& [name, text] : {std::pair<const char*, std::string_view>{"id", i.kennung},
                                         {"type", i.art},
                                         {"student_response", i.antwort},
                                         {"result", i.ergebnis}}) {
            o.append(o.back() == '{' ? "\"" : ",\"").append(name).append("\":");
            rechenmaschine::json(o, text);
        }
        o += '}';
    }
    o += '}';
    return o.c_str();
}

// Where the page writes its own source (UTF-8, `laenge` bytes) for a package.
EMSCRIPTEN_KEEPALIVE char* rm_quelle(int laenge) {
    rechenmaschine::web::quelle.assign(static_cast<std::size_t>(std::max(laenge, 0)), '\0');
    return rechenmaschine::web::quelle.data();
}

// The open set as a package for a learning platform, from the source the page wrote: where its
// bytes are, how many (0: the source is not the program's page) and a name to save it by.
EMSCRIPTEN_KEEPALIVE const char* rm_paket(int meisterschaft) {
    namespace w = rechenmaschine::web;
    const auto& liste = begleiter.uebung().liste();
    w::paket = rechenmaschine::plattform::paket(w::quelle, liste, meisterschaft);
    std::string().swap(w::quelle);
    std::string& o = w::antwort;
    o = "{\"adresse\":" + std::to_string(reinterpret_cast<std::uintptr_t>(w::paket.data())) +
        ",\"laenge\":" + std::to_string(w::paket.size()) + ",\"name\":";
    rechenmaschine::json(o, rechenmaschine::plattform::dateiname(liste));
    o += '}';
    return o.c_str();
}

// The open set as a worksheet prints it: its tasks, their results and their steps' results,
// which are solved, and the summary once the set is done.
EMSCRIPTEN_KEEPALIVE const char* rm_blatt() {
    std::string& o = rechenmaschine::web::antwort;
    o.clear();
    rechenmaschine::blattJson(o, rechenmaschine::arbeitsblatt(begleiter));
    return o.c_str();
}

} // extern "C"
