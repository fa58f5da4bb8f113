/*
 * Turns a pupil's progress in a set into the values SCORM 1.2 records, and builds the upload
 * package from the program's own page. lernstand and interaktion read the Begleiter's history and
 * open exercise, and zeitspanne formats a span. paket calls seiteMitSerie to build the set into
 * the page, manifest to describe it and zip to store both. An empty page from seiteMitSerie makes
 * the whole package empty. No step reads a clock, so the same page, set and mastery score give the
 * same bytes.
 */
#include "platform.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <cstddef>
#include <utility>

namespace rechenmaschine::plattform {

namespace {

// The charset element is the anchor: seiteMitSerie refuses a page without it and inserts the set's
// meta elements right after it.
constexpr std::string_view Zeichensatz = "<meta charset=\"utf-8\">";

std::string zweistellig(std::int64_t n) {
    return std::string(n < 10 ? "0" : "") + std::to_string(n);
}

// Text as XML and HTML read it, in an element or an attribute.
std::string maskiert(std::string_view text) {
    constexpr std::array<std::pair<char, std::string_view>, 4> Ersatz{
        {{'&', "&amp;"}, {'<', "&lt;"}, {'>', "&gt;"}, {'"', "&quot;"}}};
    std::string aus;
    for (const char c : text) {
        const auto* e = std::find_if(Ersatz.begin(), Ersatz.end(),
                                     [c](const auto& paar) { return paar.first == c; });
        if (e != Ersatz.end()) {
            aus += e->second;
        } else {
            aus += c;
        }
    }
    return aus;
}

// The names a platform keeps apart: one package per set, the same for the same set.
std::string kennung(const Aufgabenliste& liste) {
    // The same fragment always gives the same identifier; two sets share one only where their
    // hashes collide.
    std::uint32_t h = 2166136261U; // FNV-1a
    for (const char c : liste.fragment()) {
        h = (h ^ static_cast<unsigned char>(c)) * 16777619U;
    }
    std::string hex(8, '0');
    for (std::size_t k = 8; k-- > 0; h >>= 4U) {
        hex[k] = "0123456789abcdef"[h & 15U];
    }
    return "rechenmaschine-" + hex;
}

// Bit by bit, without a table: a table would be a kilobyte of the page every visit fetches, for
// a package saved now and then.
std::uint32_t crc32(std::string_view daten) {
    std::uint32_t c = 0xFFFFFFFFU;
    for (const char b : daten) {
        c ^= static_cast<unsigned char>(b);
        for (int k = 0; k < 8; ++k) {
            // 0U - (c & 1U) is all ones when the low bit is set and 0 otherwise, so the reflected
            // polynomial is XORed in exactly when a 1 bit shifts out.
            c = (c >> 1U) ^ (0xEDB88320U & (0U - (c & 1U)));
        }
    }
    return c ^ 0xFFFFFFFFU;
}

// Little-endian, as zip writes its numbers.
void zahl(std::string& aus, std::uint32_t wert, int bytes) {
    for (int k = 0; k < bytes; ++k, wert >>= 8U) {
        aus += static_cast<char>(wert & 0xFFU);
    }
}

} // namespace

Lernstand lernstand(const Begleiter& begleiter, int meisterschaft) {
    const auto& verlauf = begleiter.verlauf();
    std::size_t geloest = 0;
    std::size_t selbst = 0;
    for (const Begleiter::Verlauf& v : verlauf) {
        geloest += v.geloest ? 1 : 0;
        selbst += v.geloest && !v.vorgefuehrt ? 1 : 0;
    }
    // The set is finished only when every exercise in the history is solved; until then no score
    // is given and the exit is "suspend".
    if (geloest < verlauf.size()) {
        return {"incomplete", {}, "suspend"};
    }
    // Hundredths of a per cent, rounded half up.
    const std::size_t n = verlauf.size();
    // Adding n before dividing by 2n rounds half up: 2 of 3 gives (40000 + 3) / 6 = 6667, "66.67";
    // 3 of 8 gives 3750, whose "37.50" loses its trailing zero; 1 of 2 gives 5000, "50".
    const std::size_t h = (selbst * 20000 + n) / (2 * n);
    std::string punkte = std::to_string(h / 100);
    if (h % 100 != 0) {
        // Appended piece by piece: "." + std::string makes GCC 12 warn of an overlap that
        // cannot happen.
        punkte.append(".").append(zweistellig(static_cast<std::int64_t>(h % 100)));
        if (punkte.back() == '0') {
            punkte.pop_back();
        }
    }
    // The mastery score is compared in hundredths: 6667 meets 66 (6600) but not 67 (6700).
    const std::string_view status = meisterschaft < 0 ? "completed"
                                    : h >= static_cast<std::size_t>(meisterschaft) * 100 ? "passed"
                                                                                         : "failed";
    return {status, punkte, ""};
}

Interaktion interaktion(const Begleiter& begleiter, const Bild& bild) {
    const Uebung& u = begleiter.uebung();
    // Exercises are numbered from 1 in the id; verlauf().at() throws std::out_of_range where the
    // history is shorter than the list.
    return {"aufgabe-" + std::to_string(u.aufgabe() + 1), "fill-in", ergebnis(u.offen(), bild),
            begleiter.verlauf().at(u.aufgabe()).vorgefuehrt ? "neutral" : "correct"};
}

std::string zeitspanne(std::int64_t ms) {
    // A negative span counts as zero, and hours stop at 9999 with the rest at 59:59.99. Hundredths
    // are truncated, so 3723459 ms gives "0001:02:03.45".
    ms = std::max<std::int64_t>(ms, 0);
    const std::int64_t stunden = std::min<std::int64_t>(ms / 3600000, 9999);
    std::string s = std::to_string(stunden);
    s.insert(0, 4 - s.size(), '0');
    const std::int64_t rest = stunden == 9999 ? 3599999 : ms % 3600000;
    return s + ":" + zweistellig(rest / 60000) + ":" + zweistellig(rest % 60000 / 1000) + "." +
           zweistellig(rest % 1000 / 10);
}

// The title is escaped once for both organisation and item, the mastery element appears only for a
// score of 0 or more, and the resource and its one file both name Seitenname, where paket stores
// the page.
std::string manifest(const Aufgabenliste& liste, int meisterschaft) {
    const std::string t = maskiert(liste.titel());
    std::string meister;
    if (meisterschaft >= 0) {
        meister.append("\n        <adlcp:masteryscore>")
            .append(std::to_string(meisterschaft))
            .append("</adlcp:masteryscore>");
    }
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<manifest identifier=\"" +
           kennung(liste) +
           "\" version=\"1.0\"\n"
           "    xmlns=\"http://www.imsproject.org/xsd/imscp_rootv1p1p2\"\n"
           "    xmlns:adlcp=\"http://www.adlnet.org/xsd/adlcp_rootv1p2\">\n"
           "  <metadata>\n    <schema>ADL SCORM</schema>\n"
           "    <schemaversion>1.2</schemaversion>\n  </metadata>\n"
           "  <organizations default=\"satz\">\n    <organization identifier=\"satz\">\n"
           "      <title>" +
           t +
           "</title>\n"
           "      <item identifier=\"uebung\" identifierref=\"seite\" isvisible=\"true\">\n"
           "        <title>" +
           t + "</title>" + meister +
           "\n      </item>\n"
           "    </organization>\n  </organizations>\n  <resources>\n"
           "    <resource identifier=\"seite\" type=\"webcontent\" adlcp:scormtype=\"sco\" "
           "href=\"" +
           std::string(Seitenname) +
           "\">\n"
           "      <file href=\"" +
           std::string(Seitenname) +
           "\"/>\n"
           "    </resource>\n  </resources>\n</manifest>\n";
}

std::string seiteMitSerie(std::string_view seite, const Aufgabenliste& liste, int meisterschaft) {
    std::string s(seite);
    // A package's page packaged again: its set gives way to the new one.
    for (const std::string_view name : {SerieMeta, MeisterMeta}) {
        const std::string anfang = "<meta name=\"" + std::string(name) + "\"";
        // Each pass searches from the start again, because the erase shifts what follows. A
        // newline right after the ">" goes too, so packaging a package's page again adds no blank
        // lines. An element with no ">" takes the rest of the page, which then fails the checks
        // below.
        for (std::size_t a = s.find(anfang); a != std::string::npos; a = s.find(anfang)) {
            const std::size_t e = s.find('>', a);
            s.erase(a, e == std::string::npos ? std::string::npos
                                              : e + 1 - a + (s.compare(e + 1, 1, "\n") == 0));
        }
    }
    const std::size_t zeichensatz = s.find(Zeichensatz);
    const std::size_t titelAnfang = s.find("<title>");
    const std::size_t titelEnde = s.find("</title>");
    // The page counts as the program's only with the charset element, a title that closes after it
    // opens, and the name rechenmaschineWasm; the empty result tells paket to make nothing.
    if (zeichensatz == std::string::npos || titelAnfang == std::string::npos ||
        titelEnde == std::string::npos || titelEnde < titelAnfang ||
        s.find("rechenmaschineWasm") == std::string::npos) {
        return {};
    }
    s.replace(titelAnfang + 7, titelEnde - titelAnfang - 7, maskiert(liste.titel()));
    std::string meta = "\n<meta name=\"" + std::string(SerieMeta) + "\" content=\"" +
                       maskiert(liste.fragment()) + "\">";
    if (meisterschaft >= 0) {
        meta += "\n<meta name=\"" + std::string(MeisterMeta) + "\" content=\"" +
                std::to_string(meisterschaft) + "\">";
    }
    // Searched again: where the title stands before the charset element, replacing it has moved
    // the element.
    s.insert(s.find(Zeichensatz) + Zeichensatz.size(), meta);
    return s;
}

// Each file's local header, name and bytes go to aus, while its central directory entry, carrying
// that header's offset, grows in verzeichnis. The directory and end record follow all file data.
// Sizes and offsets are 32 bits and counts 16 bits.
std::string zip(std::span<const Datei> dateien) {
    std::string aus;
    std::string verzeichnis;
    for (const Datei& d : dateien) {
        const auto groesse = static_cast<std::uint32_t>(d.inhalt.size());
        const auto name = static_cast<std::uint32_t>(d.name.size());
        const std::uint32_t crc = crc32(d.inhalt);
        const auto versatz = static_cast<std::uint32_t>(aus.size());
        // Version 2.0, no flags, stored, 1 January 1980 00:00: the same bytes every time.
        zahl(aus, 0x04034b50U, 4);
        for (const std::uint32_t w : {20U, 0U, 0U, 0U, 0x21U}) {
            zahl(aus, w, 2);
        }
        zahl(aus, crc, 4);
        zahl(aus, groesse, 4);
        zahl(aus, groesse, 4);
        zahl(aus, name, 2);
        zahl(aus, 0, 2);
        aus.append(d.name).append(d.inhalt);

        zahl(verzeichnis, 0x02014b50U, 4);
        for (const std::uint32_t w : {20U, 20U, 0U, 0U, 0U, 0x21U}) {
            zahl(verzeichnis, w, 2);
        }
        zahl(verzeichnis, crc, 4);
        zahl(verzeichnis, groesse, 4);
        zahl(verzeichnis, groesse, 4);
        zahl(verzeichnis, name, 2);
        for (int k = 0; k < 4; ++k) { // extra, comment, disk, internal attributes
            zahl(verzeichnis, 0, 2);
        }
        zahl(verzeichnis, 0, 4); // external attributes
        zahl(verzeichnis, versatz, 4);
        verzeichnis.append(d.name);
    }
    // The end record gives disk numbers 0, the entry count twice (this disk and in total), the
    // directory's size and start, and an empty archive comment.
    const auto beginn = static_cast<std::uint32_t>(aus.size());
    aus += verzeichnis;
    zahl(aus, 0x06054b50U, 4);
    zahl(aus, 0, 2);
    zahl(aus, 0, 2);
    zahl(aus, static_cast<std::uint32_t>(dateien.size()), 2);
    zahl(aus, static_cast<std::uint32_t>(dateien.size()), 2);
    zahl(aus, static_cast<std::uint32_t>(verzeichnis.size()), 4);
    zahl(aus, beginn, 4);
    zahl(aus, 0, 2);
    return aus;
}

std::string dateiname(const Aufgabenliste& liste) {
    std::string name = "rechenmaschine";
    // trenner starts true, so a hyphen goes before the first kept character. Each run of other
    // characters becomes one hyphen before the next kept one and vanishes at the end:
    // "aufgaben=347*26" gives "rechenmaschine-aufgaben-347-26.zip".
    bool trenner = true;
    const std::string quelle = liste.fragment().empty() ? "sechs" : liste.fragment();
    for (const char c : quelle) {
        const bool gut = std::isalnum(static_cast<unsigned char>(c)) != 0;
        if (gut && trenner) {
            name += '-';
        }
        if (gut) {
            name += c;
        }
        trenner = !gut;
    }
    return name + ".zip";
}

std::string paket(std::string_view seite, const Aufgabenliste& liste, int meisterschaft) {
    const std::string s = seiteMitSerie(seite, liste, meisterschaft);
    if (s.empty()) {
        return {};
    }
    const std::string m = manifest(liste, meisterschaft);
    // The manifest comes first in the archive, and the page follows under Seitenname.
    const std::array<Datei, 2> dateien{{{"imsmanifest.xml", m}, {Seitenname, s}}};
    return zip(dateien);
}

} // namespace rechenmaschine::plattform
