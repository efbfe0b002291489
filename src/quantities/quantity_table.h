// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "quantities/units.h"

// Everything the program says and knows of its eight quantities, once: the
// captions, the tooltips, the spoken names and the key table's quantity rows
// are all read from here.

// How rangeFactor converts between the readout and a register. L, C, Z and R
// show units a thousand times larger in the checked range (multiply on
// store); F, U, I and P a thousand times smaller (divide on store).
enum class Scaling { MultiplyOnStore, DivideOnStore };

struct QuantitySpec {
    Quantity quantity;
    std::string_view letter;  // on the caption and in the tooltips: "L"
    std::string_view name;    // "Индуктивность"; spoken in lower case
    std::string_view token;   // names the key in a key script, and its control
    SiUnit unit;
    int registerPower;  // the register's unit as a power of ten of the SI unit: -6 for µH
    Scaling scaling;
    // The unit a part code's R stands for: coils are marked in microhenries
    // ("4R7" is 4.7 µH), capacitors in picofarads, everything else in the SI unit.
    int partCodePower;
};

// clang-format off
inline constexpr std::array<QuantitySpec, QuantityCount> QuantityTable = {{
    {Quantity::L, "L", "Индуктивность",            "Lx", SiUnit::Henry,  -6,  Scaling::MultiplyOnStore, -6},
    {Quantity::C, "C", "Ёмкость",                  "Cx", SiUnit::Farad,  -12, Scaling::MultiplyOnStore, -12},
    {Quantity::F, "F", "Частота",                  "Fx", SiUnit::Hertz,  6,   Scaling::DivideOnStore,   0},
    {Quantity::Z, "Z", "Реактивное сопротивление", "Zx", SiUnit::Ohm,    0,   Scaling::MultiplyOnStore, 0},
    {Quantity::R, "R", "Сопротивление",            "Rx", SiUnit::Ohm,    0,   Scaling::MultiplyOnStore, 0},
    {Quantity::U, "U", "Напряжение",               "Ux", SiUnit::Volt,   0,   Scaling::DivideOnStore,   0},
    {Quantity::I, "I", "Ток",                      "Ix", SiUnit::Ampere, 0,   Scaling::DivideOnStore,   0},
    {Quantity::P, "P", "Мощность",                 "Px", SiUnit::Watt,   0,   Scaling::DivideOnStore,   0},
}};
// clang-format on

// Indexed by Quantity, so every lookup is a plain index.
static_assert([] {
    for (int i = 0; i < QuantityCount; ++i)
        if (indexOf(QuantityTable[i].quantity) != i) return false;
    return true;
}());

constexpr const QuantitySpec& specOf(Quantity q) { return QuantityTable[indexOf(q)]; }

constexpr std::string_view letterOf(Quantity q) { return specOf(q).letter; }

// The power of ten of the SI unit the readout shows the key in: -6 for µH,
// -3 for mH.
constexpr int shownPower(Quantity q, bool rangeChecked) {
    const QuantitySpec& row = specOf(q);
    if (!rangeChecked) return row.registerPower;
    return row.registerPower + (row.scaling == Scaling::MultiplyOnStore ? 3 : -3);
}

// The register a quantity key stores into.
inline float& registerOf(CalculatorState& state, Quantity q) { return state.registers[indexOf(q)]; }
inline float registerOf(const CalculatorState& state, Quantity q) { return state.registers[indexOf(q)]; }

// The key whose caption shows a unit: Z and R both show ohms, and R is the
// one a resistance pasted in ohms is shown for.
constexpr const QuantitySpec& quantityShowing(SiUnit unit) {
    for (const QuantitySpec& row : QuantityTable)
        if (row.unit == unit && row.quantity != Quantity::Z) return row;
    return QuantityTable.front();
}

// The units the keys show, "мкГ" and "микрогенри", and the captions,
// "L (мкГ)", put together at compile time from the unit table, so that the
// key table can hold them as it holds every other caption.
namespace quantity_table_detail {
struct Text {
    std::array<char, 40> chars{};
    std::size_t size = 0;
    constexpr void append(std::string_view text) {
        for (char c : text)
            chars[size++] = c;
    }
    constexpr std::string_view view() const { return {chars.data(), size}; }
};
struct UnitTexts {
    Text symbol, spoken, caption;
};
inline constexpr auto Texts = [] {
    std::array<std::array<UnitTexts, 2>, QuantityCount> out{};
    for (const QuantitySpec& row : QuantityTable)
        for (bool checked : {false, true}) {
            UnitTexts& t = out[indexOf(row.quantity)][checked];
            const PrefixSpec& prefix = *prefixOf(shownPower(row.quantity, checked));
            const UnitSpec& unit = unitSpecOf(row.unit);
            t.symbol.append(prefix.symbol);
            t.symbol.append(unit.symbol);
            t.spoken.append(prefix.spoken);
            t.spoken.append(unit.spoken);
            t.caption.append(row.letter);
            t.caption.append(" (");
            t.caption.append(t.symbol.view());
            t.caption.append(")");
        }
    return out;
}();
}  // namespace quantity_table_detail

// "мкГ" or "мГ" for the range.
constexpr std::string_view unitSymbolOf(Quantity q, bool rangeChecked) {
    return quantity_table_detail::Texts[indexOf(q)][rangeChecked].symbol.view();
}
// "микрогенри" or "миллигенри", as a screen reader should say it.
constexpr std::string_view spokenUnitOf(Quantity q, bool rangeChecked) {
    return quantity_table_detail::Texts[indexOf(q)][rangeChecked].spoken.view();
}
constexpr std::string_view captionOf(Quantity q, bool rangeChecked) {
    return quantity_table_detail::Texts[indexOf(q)][rangeChecked].caption.view();
}

static_assert(captionOf(Quantity::L, false) == "L (мкГ)" && captionOf(Quantity::P, true) == "P (мВт)");
static_assert(spokenUnitOf(Quantity::Z, true) == "килоом" && unitSymbolOf(Quantity::F, true) == "кГц");
