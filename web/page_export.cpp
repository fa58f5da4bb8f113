// Run at build time: writes the window's layout table, the page's own facts and the machine's
// facts that others need as JSON (sizes in pixels, kinds by name, the fields' places in the tab
// order and their names for screen readers). The page, its one-file edition, the font subset and
// the web app manifest are made from it, and the tests find the window's controls by it.
#include "exercises/platform.h"
#include "layout/window_layout.h"
#include "machine/announcements.h"
#include "machine/key_codes.h"
#include "texts/texts.h"
#include "web/answer_json.h"
#include "web/exercise_panel.h"
#include "web/export.h"
#include "web/json.h"
#include "web/screen_keys.h"

#include <array>
#include <cstdio>
#include <string>

namespace rechenmaschine {
namespace {

using namespace ausfuhr;

std::string_view artname(ui::Art art) {
    switch (art) {
    case ui::Art::Ueberschrift:
        return "ueberschrift";
    case ui::Art::Hinweis:
        return "hinweis";
    case ui::Art::Feldreihe:
        return "feld";
    case ui::Art::Staebe:
        return "stab";
    case ui::Art::Spalte:
        return "spalte";
    }
    return "";
}

template <class T> struct Benannt {
    std::string_view name;
    T wert;
};

// Every colour of the page's markup and style sheet, by the name the sheet uses (as --name);
// the rows' colours come with each picture, as the machine draws them.
constexpr std::array<Benannt<Farbe>, 14> Farben{{
    {"fehler", ui::Fehlerfarbe},
    {"fenster", ui::Fensterfarbe},
    {"ueberschrift", ui::Ueberschriftfarbe},
    {"hinweis", ui::Hinweisfarbe},
    {"tafel", ui::Tafelfarbe},
    {"rand", ui::Tafelrand},
    {"feld", ui::Feldgrund},
    {"feldschrift", ui::Feldschrift},
    {"rahmen", ui::Feldrahmen},
    {"schatten", ui::Feldschatten},
    {"fokus", ui::Fokusrahmen},
    {"fokusschein", ui::Fokusschein},
    {"auswahl", ui::Auswahlgrund},
    {"auswahlschrift", ui::Auswahlschrift},
}};

// Every size of the style sheet, in pixels, by the name the sheet uses (as --name).
constexpr std::array<Benannt<int>, 14> Masse{{
    {"abstand", ui::Abstand},
    {"tafelrand", ui::TafelrandPx},
    {"tasten-breite", ui::TastenNeben.breite},
    {"tasten-hoehe", ui::TastenNeben.hoehe},
    {"tasten-unter-breite", ui::TastenUnter.breite},
    {"tasten-unter-hoehe", ui::TastenUnter.hoehe},
    {"tasten-schrift", ui::TastenSchriftPx},
    {"leiste-schrift", ui::LeisteSchriftPx},
    {"aufgaben-breite", ui::AufgabenNeben.breite},
    {"aufgaben-hoehe", ui::AufgabenNeben.hoehe},
    {"aufgaben-unter-breite", ui::AufgabenUnter.breite},
    {"aufgaben-unter-hoehe", ui::AufgabenUnter.hoehe},
    {"aufgaben-schrift", ui::AufgabenSchriftPx},
    {"finger", ui::FingerPx},
}};

// The browser's names of the keys a Windows key code stands for, as the desktop passes them
// on; letters, digits and F1..F24 the page counts from their first.
constexpr std::array<Benannt<std::int16_t>, 18> Codes{{
    {ui::browser::Links, taste::Links},
    {ui::browser::Hoch, taste::Hoch},
    {ui::browser::Rechts, taste::Rechts},
    {ui::browser::Runter, taste::Runter},
    {"Backspace", taste::Ruecktaste},
    {ui::browser::Tab, taste::Tab},
    {"Enter", taste::Eingabe},
    {"Shift", taste::UmschaltTaste},
    {"Control", taste::StrgTaste},
    {"Alt", taste::AltTaste},
    {"Escape", taste::Escape},
    {" ", taste::Leertaste},
    {"PageUp", taste::BildHoch},
    {"PageDown", taste::BildRunter},
    {"End", taste::Ende},
    {"Home", taste::Pos1},
    {"Insert", taste::Einfg},
    {"Delete", taste::Entf},
}};

// What the page's script needs of the machine's facts: key codes, shift bits, the font.
void skript(std::string& o) {
    o += "{\"codes\":{";
    for (const auto& c : Codes) {
        zahl(o, c.name, c.wert);
    }
    schliesse(o, '}');
    o += ',';
    zahl(o, "c", taste::C);
    o += "\"namen\":{";
    text(o, "tab", ui::browser::Tab);
    text(o, "hoch", ui::browser::Hoch);
    text(o, "runter", ui::browser::Runter);
    text(o, "c", ui::browser::C);
    text(o, "cTaste", ui::browser::CTaste);
    schliesse(o, '}');
    o += ',';
    zahl(o, "f1", taste::F1);
    zahl(o, "umschalt", taste::Umschalt);
    zahl(o, "strg", taste::Strg);
    zahl(o, "alt", taste::Alt);
    text(o, "schrift", ui::Seitenschrift);
    // A packaged set's meta elements, and the one file's name beside the hosted page.
    text(o, "serieMeta", plattform::SerieMeta);
    text(o, "meisterMeta", plattform::MeisterMeta);
    text(o, "seitenname", plattform::Seitenname);
    // The Tab ring by position: the next field's, then the previous one's.
    o += "\"tabring\":[";
    for (std::size_t k = 0; k < Feldanzahl; ++k) {
        const Feld feld = Feld::an(k);
        o += '[' + std::to_string(feld.naechstes().position()) + ',' +
             std::to_string(feld.voriges().position()) + "],";
    }
    schliesse(o, ']');
    schliesse(o, '}');
}

void element(std::string& o, const ui::Steuerelement& e, int i) {
    const bool reihe = e.links == ui::KeineSpalte;
    const ui::Platz p = ui::platz(e, i);
    o += '{';
    text(o, "name", std::string(e.name) + (reihe ? std::to_string(i) : ""));
    text(o, "art", artname(e.art));
    zahl(o, "x", ui::px(p.links));
    zahl(o, "y", ui::px(p.oben));
    zahl(o, "b", ui::px(p.breite));
    zahl(o, "h", ui::px(p.hoehe));
    zahl(o, "px", e.schriftPx > 0 ? e.schriftPx : ui::SeitenDialogschriftPx);
    text(o, "text", e.text);
    if (e.art == ui::Art::Feldreihe) {
        const Feld feld{einheitMitBuchstabe(e.name).value(), i};
        zahl(o, "position", static_cast<long>(feld.position()));
        text(o, "zugang", feldname(feld));
    } else if (e.art == ui::Art::Staebe) {
        text(o, "zugang", stabname(Maschinenzustand{}, i));
    } else if (e.art == ui::Art::Spalte) {
        text(o, "zugang", spaltenname(Maschinenzustand{}));
    }
    schliesse(o, '}');
    o += ',';
}

// The window: its title, size, colours, the sizes of the page around it and its fonts.
void fenster(std::string& o) {
    text(o, "titel", ui::Fenstertitel);
    zahl(o, "breite", ui::px(ui::FensterBreite));
    zahl(o, "hoehe", ui::px(ui::FensterHoehe));
    o += "\"farben\":{";
    for (const auto& f : Farben) {
        text(o, f.name, f.wert);
    }
    schliesse(o, '}');
    o += ",\"masse\":{";
    for (const auto& m : Masse) {
        zahl(o, m.name, m.wert);
    }
    schliesse(o, '}');
    o += ",\"reihenfarben\":{";
    text(o, "hervorhebung", Hervorhebung);
    text(o, "normal", Normalfarbe);
    schliesse(o, '}');
    o += ',';
    text(o, "schrift", ui::Seitenschrift);
    text(o, "schriftdatei", ui::Seitenschriftdatei);
}

// Every control of the window, a unit's six fields and the six rods one by one.
void elemente(std::string& o) {
    o += "\"elemente\":[";
    for (const ui::Steuerelement& e : ui::Steuerelemente) {
        for (int i = 1; i <= (e.links == ui::KeineSpalte ? Stellen : 1); ++i) {
            element(o, e, i);
        }
    }
    schliesse(o, ']');
    o += ',';
}

// The keys on the screen and the two controls of a screen without touch.
void tasten(std::string& o) {
    o += "\"tasten\":[";
    for (const ui::Bildschirmtaste& t : ui::Bildschirmtasten) {
        o += '{';
        text(o, "name", t.name);
        text(o, "zeichen", t.zeichen);
        text(o, "key", t.key);
        text(o, "code", t.code);
        zahl(o, "umschalt", t.umschalt ? 1 : 0);
        text(o, "platz", t.platz);
        schliesse(o, '}');
        o += ',';
    }
    schliesse(o, ']');
    o += ",\"steuerung\":{";
    text(o, "tasten", ui::TastenName);
    text(o, "zeigen", ui::TastenZeigen);
    text(o, "fuellen", ui::Fuellen);
    zahl(o, "nach", ui::WiederholungNachMs);
    zahl(o, "alle", ui::WiederholungAlleMs);
    zahl(o, "leuchten", ui::LeuchtdauerMs);
    schliesse(o, '}');
    o += ',';
}

// The picture the start settings leave, which the page's markup shows before its script runs:
// the machine drawn by itself at build time.
void startbild(std::string& o) {
    Sitzung s;
    Ereignisse start = s.Tick();
    start.ziffern.set();
    start.tafeln.set();
    o += "\"startbild\":{";
    antwortJson(o, s.bild(), start);
    o += "},";
}

std::string seitenfakten() {
    std::string o = "{";
    fenster(o);
    o += "\"skript\":";
    skript(o);
    o += ',';
    elemente(o);
    tasten(o);
    startbild(o);
    texttabelle(o);
    aufgabenpanel(o);
    o += "}\n";
    return o;
}

} // namespace
} // namespace rechenmaschine

int main() {
    const std::string text = rechenmaschine::seitenfakten();
    return std::fwrite(text.data(), 1, text.size(), stdout) == text.size() ? 0 : 1;
}
