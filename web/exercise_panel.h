// The exercises' panel on the page: its controls, the keys that work it from the keyboard, its
// size and the pace of a demonstration. The exercises' own texts are the exercises library's.
#pragma once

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
// "Aufgabe 3: 347 · 6" on its button, for a screen reader.
inline constexpr std::string_view AufgabeTitel = texte::t("panel.aufgabe_titel");

// The keys that work the panel from a field, by the browser's names.
inline constexpr std::string_view TastePanel = browser::Panel;
inline constexpr std::string_view TasteTipp = browser::Tipp;       // with Shift: the demonstration
inline constexpr std::string_view TasteAufgabe = browser::Aufgabe; // with Shift: the previous one

// Beside the window as high as it, or below it as wide as it.
inline constexpr Groesse AufgabenNeben{300, px(FensterHoehe)};
inline constexpr Groesse AufgabenUnter{px(FensterBreite), 264};
inline constexpr int AufgabenSchriftPx = 14;

// A mistake in the panel, apart from a confirmation's colour.
inline constexpr Farbe Fehlerfarbe{160, 0, 0};

// A demonstration at a pace a class can follow.
inline constexpr int VorfuehrTaktMs = 500;

} // namespace rechenmaschine::ui
