/*
 * Draws a level's set of tasks. serie checks its bounds, seeds one Zufall from the seed and the
 * level, and asks ziehe for each task in turn, so each task's numbers depend on every draw before
 * it. ziehe draws candidate numbers through mitStellen and Zufall::zwischen. It keeps only a
 * candidate that passes the level's test, which may use mitUebertrag, zelleMitZehnern or hatNull,
 * and a rejected candidate still uses up its draws.
 */
#include "levels.h"

namespace rechenmaschine {

namespace {

// First draws how many digits, then a number of exactly that length: 3 digits gives 100 to 999,
// and one digit gives 1 to 9, never 0.
std::int32_t mitStellen(Zufall& z, int von, int bis) {
    const int stellen = z.zwischen(von, bis);
    std::int32_t unten = 1;
    for (int k = 1; k < stellen; ++k) {
        unten *= 10;
    }
    return z.zwischen(stellen == 1 ? 1 : unten, unten * 10 - 1);
}

// Whether some digit of a times m reaches 10, so that a cell of the product has a tens digit: 347
// and 3 give 7*3 = 21, true; 123 and 3 give 9, 6 and 3, false.
bool zelleMitZehnern(std::int32_t a, int m) {
    for (; a > 0; a /= 10) {
        if (a % 10 * m >= 10) {
            return true;
        }
    }
    return false;
}

// Looks only at the units and tens, so 305 and 250 count and 347 does not.
bool hatNull(std::int32_t b) {
    return b % 10 == 0 || b / 10 % 10 == 0;
}

// One task of the level; `k` counts the set's tasks, for the levels that mix two kinds.
Rechnung ziehe(Zufall& z, int stufe, int k) {
    for (;;) { // drawn again until the task needs its level's idea: one in a few draws does
        Rechnung r;
        switch (stufe) {
        case 1:
        case 2:
            r.art = z.zwischen(0, 1) == 0 ? Rechenart::Plus : Rechenart::Minus;
            r.a = mitStellen(z, 2, 4);
            r.b = mitStellen(z, 1, 4);
            // A difference must not go below 0 and a sum must stay within four digits; such a draw
            // is made again.
            if (r.art == Rechenart::Minus ? r.b > r.a : r.a + r.b > 9999) {
                continue;
            }
            // Level 1 keeps tasks with no carry or borrow, and level 2 keeps those with one.
            if (mitUebertrag(r) == (stufe == 2)) {
                return r;
            }
            break;
        case 3:
            r = {z.zwischen(2, 9), Rechenart::Mal, z.zwischen(2, 9)};
            if (r.a * r.b >= 10) {
                return r;
            }
            break;
        case 4:
            r = {mitStellen(z, 2, 4), Rechenart::Mal, z.zwischen(2, 9)};
            if (zelleMitZehnern(r.a, r.b)) {
                return r;
            }
            break;
        case 5:
            r = {mitStellen(z, 2, 4), Rechenart::Mal, z.zwischen(11, 99)};
            if (r.b % 10 != 0 && r.a * r.b <= 999999) {
                return r;
            }
            break;
        case 6:
            // Every other multiplier has a 0 digit, said and skipped.
            r = {mitStellen(z, 2, 3), Rechenart::Mal, z.zwischen(101, 999)};
            if (hatNull(r.b) == (k % 2 == 1)) {
                return r;
            }
            break;
        case 7:
            // Every other task leaves a remainder.
            r = {mitStellen(z, 2, 4), Rechenart::Durch, z.zwischen(2, 9)};
            if (r.a >= r.b && (r.a % r.b != 0) == (k % 2 == 1)) {
                return r;
            }
            break;
        default:
            r = {mitStellen(z, 3, 4), Rechenart::Durch, z.zwischen(11, 99)};
            if (r.a % r.b != 0) {
                return r;
            }
            break;
        }
    }
}

} // namespace

std::uint64_t Zufall::naechste() {
    std::uint64_t x = (zustand_ += 0x9e3779b97f4a7c15ULL);
    x = (x ^ (x >> 30)) * 0xbf58476d1ce4e5b9ULL;
    x = (x ^ (x >> 27)) * 0x94d049bb133111ebULL;
    return x ^ (x >> 31);
}

std::int32_t Zufall::zwischen(std::int32_t von, std::int32_t bis) {
    // The width is counted in 64 bits; zwischen(2, 9) has width 8 and returns 2 plus the next
    // number modulo 8.
    const auto breite = static_cast<std::uint64_t>(bis - von) + 1;
    return von + static_cast<std::int32_t>(naechste() % breite);
}

bool mitUebertrag(const Rechnung& r) {
    // Compares the columns one at a time from the units up, without a carry coming in: 47+38 is
    // true at 7+8 = 15, and 52-17 is true at 2 < 7.
    for (std::int32_t a = r.a, b = r.b; a > 0 || b > 0; a /= 10, b /= 10) {
        if (r.art == Rechenart::Plus ? a % 10 + b % 10 > 9 : a % 10 < b % 10) {
            return true;
        }
    }
    return false;
}

std::vector<Rechnung> serie(int stufe, std::int32_t saat, int anzahl) {
    if (stufe < 1 || stufe > Stufenanzahl || saat < 1 || saat > HoechsteSaat || anzahl < 1 ||
        anzahl > HoechsteAnzahl) {
        return {};
    }
    // The level in the seed too: the same seed at two levels draws unrelated numbers.
    Zufall z(static_cast<std::uint64_t>(saat) * 16 + static_cast<std::uint64_t>(stufe));
    std::vector<Rechnung> aufgaben;
    // k starts at 0, so at levels 6 and 7 the first task has no 0 in its multiplier and leaves no
    // remainder.
    for (int k = 0; k < anzahl; ++k) {
        aufgaben.push_back(ziehe(z, stufe, k));
    }
    return aufgaben;
}

} // namespace rechenmaschine
