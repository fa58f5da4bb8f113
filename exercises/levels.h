// Practice at a pupil's level: eight levels in the order a class meets them, each teaching one
// idea, and a set of tasks of one level drawn from a seed. The same seed gives the same tasks on
// every device, in both front ends and in later versions: the generator is the program's own,
// since the standard library's distributions differ between its implementations.
#pragma once

#include "task.h"

#include <cstdint>
#include <vector>

namespace rechenmaschine {

inline constexpr int Stufenanzahl = 8;
inline constexpr int HoechsteAnzahl = 20;
inline constexpr std::int32_t HoechsteSaat = 999999;

// SplitMix64: small, and the same on every platform.
class Zufall {
public:
    explicit Zufall(std::uint64_t saat) : zustand_(saat) {}
    std::uint64_t naechste();
    // A number from `von` to `bis`, both included.
    std::int32_t zwischen(std::int32_t von, std::int32_t bis);

private:
    std::uint64_t zustand_;
};

// `anzahl` tasks (1 to 20) of level `stufe` (1 to 8) from `saat` (1 to 999999); empty outside
// those.
std::vector<Rechnung> serie(int stufe, std::int32_t saat, int anzahl);

// Whether a task needs its level's idea: a carry or a borrow (level 2), none (level 1).
bool mitUebertrag(const Rechnung& r);

} // namespace rechenmaschine
