// The keys the page offers on the screen, for a touch screen or a whiteboard: one for each key
// the window's instruction label names, each acting as that key does in the focused field.
// The desktop window has the keyboard and shows none of them.
#pragma once

#include "browser_keys.h"
#include "texts/texts.h"

#include <array>
#include <string_view>

namespace rechenmaschine::ui {

struct Bildschirmtaste {
    std::string_view name;    // what a screen reader calls it
    std::string_view zeichen; // what it shows
    std::string_view key;     // the key it acts as, by its name in the browser's key events
    std::string_view code;    // and by the physical key's name
    bool umschalt;            // with Shift held
    std::string_view platz;   // where it stands among the others
};

inline constexpr std::array<Bildschirmtaste, 7> Bildschirmtasten{{
    {texte::t("taste.umschalt_tab"), "\u2190 Tab", browser::Tab, browser::Tab, true, "zurueck"},
    {texte::t("taste.tab"), "Tab \u2192", browser::Tab, browser::Tab, false, "vor"},
    {texte::t("taste.hoch"), "\u2191", browser::Hoch, browser::Hoch, false, "hoch"},
    {texte::t("taste.links"), "\u2190", browser::Links, browser::Links, false, "links"},
    {texte::t("taste.c"), "C", browser::C, browser::CTaste, false, "c"},
    {texte::t("taste.rechts"), "\u2192", browser::Rechts, browser::Rechts, false, "rechts"},
    {texte::t("taste.runter"), "\u2193", browser::Runter, browser::Runter, false, "runter"},
}};

inline constexpr std::string_view TastenName = texte::t("seite.tasten");
// The two controls of a screen without touch: the keys shown or not, the window filling the
// screen or at the browser's zoom.
inline constexpr std::string_view TastenZeigen = texte::t("seite.tasten_zeigen");
inline constexpr std::string_view Fuellen = texte::t("seite.fuellen");

// Held down, a key on the screen repeats as a held key of a keyboard does; a key of the
// keyboard lights its key on the screen for a moment.
inline constexpr int WiederholungNachMs = 500;
inline constexpr int WiederholungAlleMs = 33;
inline constexpr int LeuchtdauerMs = 150;

// Sizes on the page, in CSS pixels before the page fills the screen: the gap between the
// window and its neighbours and around them, the keys' block beside the window (a column of
// keys) and below it (a row), the letters of the keys and of the controls.
struct Groesse {
    int breite;
    int hoehe;
};
inline constexpr int Abstand = 8;
inline constexpr Groesse TastenNeben{216, 288};
inline constexpr Groesse TastenUnter{432, 224};
inline constexpr int TastenSchriftPx = 24;
inline constexpr int LeisteSchriftPx = 13;

} // namespace rechenmaschine::ui
