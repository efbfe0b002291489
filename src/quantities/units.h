// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The units and prefixes of the eight quantities, and every way a pasted
// text may write them: "uH" in a datasheet, "мкГн" typed under the Russian
// layout. This is input the paste reader accepts; how the program writes and
// says a unit is the texts library's (texts/words.h).

enum class SiUnit { Henry, Farad, Hertz, Ohm, Volt, Ampere, Watt };

inline constexpr int SiUnitCount = 7;

struct UnitSpec {
    SiUnit unit;
    // As a pasted text may write it, after a prefix or alone.
    std::array<std::string_view, 5> written;
};

// clang-format off
inline constexpr std::array<UnitSpec, SiUnitCount> UnitTable = {{
    {SiUnit::Henry, {"H", "Гн", "Г"}},
    {SiUnit::Farad, {"F", "Ф"}},
    {SiUnit::Hertz, {"Hz", "Гц"}},
    {SiUnit::Ohm, {"Ω", "\u2126", "Ом", "ohm", "Ohm"}},
    {SiUnit::Volt, {"V", "В"}},
    {SiUnit::Ampere, {"A", "А"}},
    {SiUnit::Watt, {"W", "Вт"}},
}};
// clang-format on

static_assert([] {
    for (int i = 0; i < SiUnitCount; ++i)
        if (static_cast<int>(UnitTable[i].unit) != i) return false;
    return true;
}());

constexpr const UnitSpec& unitSpecOf(SiUnit unit) { return UnitTable[static_cast<int>(unit)]; }

struct PrefixSpec {
    int power;
    // As a pasted text may write it before a unit, or alone after a number.
    std::array<std::string_view, 5> written;
    // As a part code writes it in place of the decimal mark ("4n7"); Latin
    // and Cyrillic, as both are printed on parts and typed under both layouts.
    std::array<std::string_view, 4> partCode;
};

// clang-format off
inline constexpr std::array<PrefixSpec, 8> PrefixTable = {{
    {-12, {"p", "п"}, {"p", "п"}},
    {-9, {"n", "н"}, {"n", "н"}},
    {-6, {"u", "µ", "μ", "мк", "mk"}, {"u", "µ", "μ", "мк"}},
    {-3, {"m", "м"}, {"m", "м"}},
    {0, {}, {"R"}},
    {3, {"k", "K", "к"}, {"k", "K", "к", "К"}},
    {6, {"M", "М"}, {"M", "М"}},
    {9, {"G", "Г"}, {"G", "Г"}},
}};
// clang-format on

// The prefix of a power of ten, or nullptr for a power no prefix has.
constexpr const PrefixSpec* prefixOf(int power) {
    for (const PrefixSpec& p : PrefixTable)
        if (p.power == power) return &p;
    return nullptr;
}

// A part code's letter stands for a multiplier, not a quantity. At paste
// time it is shown in the unit of the parts that carry it: resistors for
// R, k, M and G, capacitors for p, n and u; milli, which no part is marked
// with ("4m7" is typed as "4k7" is), as the bare number.
constexpr std::optional<SiUnit> partCodeShownAs(int power) {
    if (power == -3) return std::nullopt;
    return power >= 0 ? SiUnit::Ohm : SiUnit::Farad;
}
