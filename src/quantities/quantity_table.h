// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/keys.h"
#include "engine/pasted_text.h"

// Everything the program says and knows of its eight quantities, once: the
// captions, the tooltips, the spoken names and the key table's quantity rows
// are all read from here.

// How rangeFactor converts between the readout and a register. L, C, Z and R
// show units a thousand times larger in the checked range (multiply on
// store); F, U, I and P a thousand times smaller (divide on store).
enum class Scaling { MultiplyOnStore, DivideOnStore };

// A unit the key shows, as its caption writes it and a screen reader says it.
struct ShownUnit {
    std::string_view symbol;
    std::string_view spoken;
};

struct QuantitySpec {
    Quantity quantity;
    std::string_view letter;  // on the caption and in the tooltips: "L"
    std::string_view name;    // "Индуктивность"; spoken in lower case
    std::string_view token;   // names the key in a key script, and its control
    float CalculatorState::*reg;
    SiUnit unit;
    int registerPower;  // the register's unit as a power of ten of the SI unit: -6 for µH
    Scaling scaling;
    ShownUnit unchecked;  // the units of each state of the range box
    ShownUnit checked;
};

// clang-format off
inline constexpr std::array<QuantitySpec, QuantityCount> QuantityTable = {{
    {Quantity::L, "L", "Индуктивность", "Lx", &CalculatorState::inductance, SiUnit::Henry, -6,
     Scaling::MultiplyOnStore, {"мкГ", "микрогенри"}, {"мГ", "миллигенри"}},
    {Quantity::C, "C", "Ёмкость", "Cx", &CalculatorState::capacitance, SiUnit::Farad, -12,
     Scaling::MultiplyOnStore, {"пФ", "пикофарад"}, {"нФ", "нанофарад"}},
    {Quantity::F, "F", "Частота", "Fx", &CalculatorState::frequency, SiUnit::Hertz, 6,
     Scaling::DivideOnStore, {"МГц", "мегагерц"}, {"кГц", "килогерц"}},
    {Quantity::Z, "Z", "Реактивное сопротивление", "Zx", &CalculatorState::impedance, SiUnit::Ohm, 0,
     Scaling::MultiplyOnStore, {"Ом", "ом"}, {"кОм", "килоом"}},
    {Quantity::R, "R", "Сопротивление", "Rx", &CalculatorState::resistance, SiUnit::Ohm, 0,
     Scaling::MultiplyOnStore, {"Ом", "ом"}, {"кОм", "килоом"}},
    {Quantity::U, "U", "Напряжение", "Ux", &CalculatorState::voltage, SiUnit::Volt, 0,
     Scaling::DivideOnStore, {"В", "вольт"}, {"мВ", "милливольт"}},
    {Quantity::I, "I", "Ток", "Ix", &CalculatorState::current, SiUnit::Ampere, 0,
     Scaling::DivideOnStore, {"А", "ампер"}, {"мА", "миллиампер"}},
    {Quantity::P, "P", "Мощность", "Px", &CalculatorState::power, SiUnit::Watt, 0,
     Scaling::DivideOnStore, {"Вт", "ватт"}, {"мВт", "милливатт"}},
}};
// clang-format on

// Indexed by Quantity, so every lookup is a plain index.
static_assert([] {
    for (int i = 0; i < QuantityCount; ++i)
        if (indexOf(QuantityTable[i].quantity) != i) return false;
    return true;
}());

constexpr const QuantitySpec& specOf(Quantity q) { return QuantityTable[indexOf(q)]; }

constexpr const ShownUnit& shownUnitOf(Quantity q, bool rangeChecked) {
    return rangeChecked ? specOf(q).checked : specOf(q).unchecked;
}
constexpr std::string_view letterOf(Quantity q) { return specOf(q).letter; }
// "мкГ" or "мГ" for the range.
constexpr std::string_view unitSymbolOf(Quantity q, bool rangeChecked) { return shownUnitOf(q, rangeChecked).symbol; }

// The power of ten of the SI unit the readout shows the key in: -6 for µH,
// -3 for mH.
constexpr int shownPower(Quantity q, bool rangeChecked) {
    const QuantitySpec& row = specOf(q);
    if (!rangeChecked) return row.registerPower;
    return row.registerPower + (row.scaling == Scaling::MultiplyOnStore ? 3 : -3);
}

// The register a quantity key stores into.
inline float& registerOf(CalculatorState& state, Quantity q) { return state.*specOf(q).reg; }
inline float registerOf(const CalculatorState& state, Quantity q) { return state.*specOf(q).reg; }

// The key whose caption shows a unit: Z and R both show ohms, and R is the
// one a resistance pasted in ohms is for.
constexpr const QuantitySpec& specOf(SiUnit unit) {
    for (const QuantitySpec& row : QuantityTable)
        if (row.unit == unit && row.quantity != Quantity::Z) return row;
    return QuantityTable.front();
}

// The captions, "L (мкГ)" and "L (мГ)", put together at compile time so that
// the key table can hold them as it holds every other caption.
namespace quantity_table_detail {
struct Caption {
    std::array<char, 32> chars{};
    std::size_t size = 0;
    constexpr void append(std::string_view text) {
        for (char c : text)
            chars[size++] = c;
    }
};
inline constexpr auto Captions = [] {
    std::array<std::array<Caption, 2>, QuantityCount> out{};
    for (const QuantitySpec& row : QuantityTable)
        for (bool checked : {false, true}) {
            Caption& caption = out[indexOf(row.quantity)][checked];
            caption.append(row.letter);
            caption.append(" (");
            caption.append((checked ? row.checked : row.unchecked).symbol);
            caption.append(")");
        }
    return out;
}();
}  // namespace quantity_table_detail

constexpr std::string_view captionOf(Quantity q, bool rangeChecked) {
    const auto& caption = quantity_table_detail::Captions[indexOf(q)][rangeChecked];
    return {caption.chars.data(), caption.size};
}

static_assert(captionOf(Quantity::L, false) == "L (мкГ)" && captionOf(Quantity::P, true) == "P (мВт)");
