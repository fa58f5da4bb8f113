// The exercises' panel on the page: its controls, the keys that work it from the keyboard, its
// size and the pace of a demonstration. The exercises' own texts are the exercises library's.
#pragma once

#include "exercises/coach.h"
#include "layout/window_layout.h"
#include "screen_keys.h"

#include <string_view>

namespace rechenmaschine::ui {

inline constexpr std::string_view Aufgaben = texte::t("panel.aufgaben");
inline constexpr std::string_view Tipp = texte::t("panel.tipp");
inline constexpr std::string_view Vorfuehren = texte::t("panel.vorfuehren");
inline constexpr std::string_view Anhalten = texte::t("panel.anhalten");
inline constexpr std::string_view VorigeAufgabe = texte::t("panel.vorige");
inline constexpr std::string_view NaechsteAufgabe = texte::t("panel.naechste");
inline constexpr std::string_view Pruefen = texte::t("panel.pruefen");
inline constexpr std::string_view EigeneAufgaben = texte::t("fenster.eigene");
inline constexpr std::string_view Oeffnen = texte::t("fenster.oeffnen");
inline constexpr std::string_view LinkKopieren = texte::t("panel.link");
inline constexpr std::string_view LinkKopiert = texte::t("panel.link_kopiert");
inline constexpr std::string_view LinkZeigen = texte::t("panel.link_zeigen");
// "Aufgabe 3: 347 · 6" in the list of the set's exercises, and after a solved one's.
inline constexpr std::string_view AufgabeTitel = texte::t("panel.aufgabe_titel");
inline constexpr std::string_view Geloest = texte::t("panel.geloest");

// The keys that work the panel from a field, by the browser's names.
inline constexpr std::string_view TastePanel = browser::Panel;
inline constexpr std::string_view TasteTipp = browser::Tipp;       // with Shift: the demonstration
inline constexpr std::string_view TasteAufgabe = browser::Aufgabe; // with Shift: the previous one
inline constexpr std::string_view TastePruefen = browser::Pruefen;

// Beside the window as high as it, or below it as wide as it.
inline constexpr Groesse AufgabenNeben{300, px(FensterHoehe)};
inline constexpr Groesse AufgabenUnter{px(FensterBreite), 304};
inline constexpr int AufgabenSchriftPx = 14;

// A control a finger hits on a touch screen.
inline constexpr int FingerPx = 44;

inline constexpr int VorfuehrTaktMs = VorfuehrtaktMs;

} // namespace rechenmaschine::ui
