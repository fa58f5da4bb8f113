// A practice set in a school's learning platform, in SCORM 1.2's words: what the platform
// records of a pupil's work (status, score, each solved exercise), and the package a teacher
// uploads (its manifest, the page with the set built in, the zip). The page hands these values
// to the platform's API as they are; a command-line tool writes the same package.
#pragma once

#include "coach.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>

namespace rechenmaschine::plattform {

// The page's meta elements that carry a packaged set: its link fragment, and the score in per
// cent from which the set is passed.
inline constexpr std::string_view SerieMeta = "rechenmaschine-serie";
inline constexpr std::string_view MeisterMeta = "rechenmaschine-meisterschaft";
inline constexpr std::string_view Seitenname = "rechenmaschine.html";

// What the platform records of the set now. Without a mastery score (below 0) a finished set is
// "completed"; with one, "passed" or "failed" by the score. The score counts the exercises
// solved without a demonstration, in per cent with at most two decimals: "66.67".
struct Lernstand {
    std::string_view status;   // "incomplete", "completed", "passed", "failed"
    std::string punkte;        // "" while the set is unfinished
    std::string_view austritt; // "suspend" while unfinished, "" after
};
Lernstand lernstand(const Begleiter& begleiter, int meisterschaft);

// The open exercise, just solved, as an interaction: its id, type, the pupil's response (the
// result the machine showed) and result ("correct"; "neutral" where it was demonstrated).
struct Interaktion {
    std::string kennung;
    std::string_view art;
    std::string antwort;
    std::string_view ergebnis;
};
Interaktion interaktion(const Begleiter& begleiter, const Bild& bild);

// A time span as SCORM 1.2 writes it, HHHH:MM:SS.SS: "0000:01:05.20".
std::string zeitspanne(std::int64_t ms);

// imsmanifest.xml of a package with one organisation, one item and one resource, the page.
std::string manifest(const Aufgabenliste& liste, int meisterschaft);
// The page with the set (and a mastery score, unless below 0) built in, under the set's title;
// empty where the page is not the program's.
std::string seiteMitSerie(std::string_view seite, const Aufgabenliste& liste, int meisterschaft);

// A zip archive of files stored as they are: a page compresses little further, and every
// platform unpacks a stored entry.
struct Datei {
    std::string_view name;
    std::string_view inhalt;
};
std::string zip(std::span<const Datei> dateien);

// A name to save the package by: "rechenmaschine-stufe-5-saat-1234-anzahl-5.zip".
std::string dateiname(const Aufgabenliste& liste);

// The whole package: manifest and page, zipped; empty where the page is not the program's.
std::string paket(std::string_view seite, const Aufgabenliste& liste, int meisterschaft);

} // namespace rechenmaschine::plattform
