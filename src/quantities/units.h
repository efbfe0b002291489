// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The units and prefixes of the eight quantities, once: how the captions and
// notes write them, how a screen reader says them, and every way a pasted
// text may write them. "мкГ" on a caption, "микрогенри" in a spoken name and
// "uH" in a datasheet all come from the rows below.

enum class SiUnit { Henry, Farad, Hertz, Ohm, Volt, Ampere, Watt };

inline constexpr int SiUnitCount = 7;

struct UnitSpec {
    SiUnit unit;
    std::string_view symbol;  // as the calculator writes it: "Гц"
    std::string_view spoken;  // "герц": after 1, 5, 11 and in a name
    // After 2, 3 and 4, and after a fraction: "2 герца", "5,032 мегагерца".
    // Every other count takes the plain form, which for these units is
    // also the many form: "1 герц", "5 герц".
    std::string_view spokenFew;
    // As a pasted text may write it, after a prefix or alone.
    std::array<std::string_view, 5> written;
};

// clang-format off
inline constexpr std::array<UnitSpec, SiUnitCount> UnitTable = {{
    {SiUnit::Henry, "Г", "генри", "генри", {"H", "Гн", "Г"}},
    {SiUnit::Farad, "Ф", "фарад", "фарада", {"F", "Ф"}},
    {SiUnit::Hertz, "Гц", "герц", "герца", {"Hz", "Гц"}},
    {SiUnit::Ohm, "Ом", "ом", "ома", {"Ω", "\u2126", "Ом", "ohm", "Ohm"}},
    {SiUnit::Volt, "В", "вольт", "вольта", {"V", "В"}},
    {SiUnit::Ampere, "А", "ампер", "ампера", {"A", "А"}},
    {SiUnit::Watt, "Вт", "ватт", "ватта", {"W", "Вт"}},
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
    std::string_view symbol;  // "мк"
    std::string_view spoken;  // "микро"
    // As a pasted text may write it before a unit, or alone after a number.
    std::array<std::string_view, 5> written;
    // As a part code writes it in place of the decimal mark ("4n7"); Latin
    // and Cyrillic, as both are printed on parts and typed under both layouts.
    std::array<std::string_view, 4> partCode;
};

// clang-format off
inline constexpr std::array<PrefixSpec, 8> PrefixTable = {{
    {-12, "п", "пико", {"p", "п"}, {"p", "п"}},
    {-9, "н", "нано", {"n", "н"}, {"n", "н"}},
    {-6, "мк", "микро", {"u", "µ", "μ", "мк", "mk"}, {"u", "µ", "μ", "мк"}},
    {-3, "м", "милли", {"m", "м"}, {}},
    {0, "", "", {}, {"R"}},
    {3, "к", "кило", {"k", "K", "к"}, {"k", "K", "к", "К"}},
    {6, "М", "мега", {"M", "М"}, {"M", "М"}},
    {9, "Г", "гига", {"G", "Г"}, {"G", "Г"}},
}};
// clang-format on

// The prefix of a power of ten, or nullptr for a power no prefix has.
constexpr const PrefixSpec* prefixOf(int power) {
    for (const PrefixSpec& p : PrefixTable)
        if (p.power == power) return &p;
    return nullptr;
}

constexpr std::string_view prefixSymbol(int power) {
    const PrefixSpec* p = prefixOf(power);
    return p ? p->symbol : std::string_view();
}

// A part code's letter stands for a multiplier, not a quantity. At paste
// time it is shown in the unit of the parts that carry it: resistors for
// R, k, M and G, capacitors for p, n and u; milli, which no part code has,
// as the bare number.
constexpr std::optional<SiUnit> partCodeShownAs(int power) {
    if (power == -3) return std::nullopt;
    return power >= 0 ? SiUnit::Ohm : SiUnit::Farad;
}
