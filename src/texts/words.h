// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/keys.h"
#include "quantities/quantity_table.h"
#include "quantities/units.h"

// Every word the program shows or says of its keys, quantities and units,
// once, a row for each row of the quantity and unit tables. Captions,
// tooltips, spoken names and notes are all put together from these.

struct QuantityWords {
    Quantity quantity;
    std::string_view name;    // "Индуктивность", as a tooltip starts
    std::string_view spoken;  // "индуктивность", as a sentence names it
};

// clang-format off
inline constexpr std::array<QuantityWords, QuantityCount> QuantityWordTable = {{
    {Quantity::L, "Индуктивность", "индуктивность"},
    {Quantity::C, "Ёмкость", "ёмкость"},
    {Quantity::F, "Частота", "частота"},
    {Quantity::Z, "Реактивное сопротивление", "реактивное сопротивление"},
    {Quantity::R, "Сопротивление", "сопротивление"},
    {Quantity::U, "Напряжение", "напряжение"},
    {Quantity::I, "Ток", "ток"},
    {Quantity::P, "Мощность", "мощность"},
}};
// clang-format on

struct UnitWords {
    SiUnit unit;
    std::string_view symbol;  // as the calculator writes it: "Гц"
    std::string_view spoken;  // "герц": after 1, 5, 11 and in a name
    // After 2, 3 and 4, and after a fraction: "2 герца", "5,032 мегагерца".
    // Every other count takes the plain form, which for these units is
    // also the many form: "1 герц", "5 герц".
    std::string_view spokenFew;
};

// clang-format off
inline constexpr std::array<UnitWords, SiUnitCount> UnitWordTable = {{
    {SiUnit::Henry, "Г", "генри", "генри"},
    {SiUnit::Farad, "Ф", "фарад", "фарада"},
    {SiUnit::Hertz, "Гц", "герц", "герца"},
    {SiUnit::Ohm, "Ом", "ом", "ома"},
    {SiUnit::Volt, "В", "вольт", "вольта"},
    {SiUnit::Ampere, "А", "ампер", "ампера"},
    {SiUnit::Watt, "Вт", "ватт", "ватта"},
}};
// clang-format on

struct PrefixWords {
    int power;
    std::string_view symbol;  // "мк"
    std::string_view spoken;  // "микро"
};

// clang-format off
inline constexpr std::array<PrefixWords, 8> PrefixWordTable = {{
    {-12, "п", "пико"},
    {-9, "н", "нано"},
    {-6, "мк", "микро"},
    {-3, "м", "милли"},
    {0, "", ""},
    {3, "к", "кило"},
    {6, "М", "мега"},
    {9, "Г", "гига"},
}};
// clang-format on

static_assert([] {
    for (int i = 0; i < QuantityCount; ++i)
        if (indexOf(QuantityWordTable[i].quantity) != i) return false;
    for (int i = 0; i < SiUnitCount; ++i)
        if (static_cast<int>(UnitWordTable[i].unit) != i) return false;
    for (std::size_t i = 0; i < PrefixWordTable.size(); ++i)
        if (PrefixWordTable[i].power != PrefixTable[i].power) return false;
    return true;
}());

constexpr const QuantityWords& wordsOf(Quantity q) { return QuantityWordTable[indexOf(q)]; }
constexpr const UnitWords& wordsOf(SiUnit unit) { return UnitWordTable[static_cast<int>(unit)]; }
constexpr const PrefixWords* prefixWordsOf(int power) {
    for (const PrefixWords& p : PrefixWordTable)
        if (p.power == power) return &p;
    return nullptr;
}
constexpr std::string_view prefixSymbol(int power) {
    const PrefixWords* p = prefixWordsOf(power);
    return p ? p->symbol : std::string_view();
}

// The units the keys show, "мкГ" and "микрогенри", and the captions,
// "L (мкГ)", put together at compile time from the tables, so that the
// window can hold them as it holds every other caption.
namespace words_detail {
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
            const PrefixWords& prefix = *prefixWordsOf(shownPower(row.quantity, checked));
            const UnitWords& unit = wordsOf(row.unit);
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
}  // namespace words_detail

// "мкГ" or "мГ" for the range.
constexpr std::string_view unitSymbolOf(Quantity q, bool rangeChecked) {
    return words_detail::Texts[indexOf(q)][rangeChecked].symbol.view();
}
// "микрогенри" or "миллигенри", as a screen reader should say it.
constexpr std::string_view spokenUnitOf(Quantity q, bool rangeChecked) {
    return words_detail::Texts[indexOf(q)][rangeChecked].spoken.view();
}
constexpr std::string_view captionOf(Quantity q, bool rangeChecked) {
    return words_detail::Texts[indexOf(q)][rangeChecked].caption.view();
}

static_assert(captionOf(Quantity::L, false) == "L (мкГ)" && captionOf(Quantity::P, true) == "P (мВт)");
static_assert(spokenUnitOf(Quantity::Z, true) == "килоом" && unitSymbolOf(Quantity::F, true) == "кГц");

// What every key but the quantity keys is called: its caption, and what a
// screen reader calls it, which is also the word for an operator in what is
// spoken ("плюс"). A quantity key's come from its quantity and the range.
struct KeyWords {
    Key key;
    std::string_view caption;
    std::string_view spoken;
};

// clang-format off
inline constexpr std::array<KeyWords, KeyCount - QuantityCount> KeyWordTable = {{
    {Key::Digit0, "0", "ноль"},
    {Key::Digit1, "1", "один"},
    {Key::Digit2, "2", "два"},
    {Key::Digit3, "3", "три"},
    {Key::Digit4, "4", "четыре"},
    {Key::Digit5, "5", "пять"},
    {Key::Digit6, "6", "шесть"},
    {Key::Digit7, "7", "семь"},
    {Key::Digit8, "8", "восемь"},
    {Key::Digit9, "9", "девять"},
    {Key::Point, ".", "десятичная точка"},
    {Key::Divide, "/", "разделить"},
    {Key::Add, "+", "плюс"},
    {Key::Multiply, "X", "умножить"},
    {Key::Subtract, "-", "минус"},
    {Key::Equals, "=", "равно"},
    {Key::Cancel, "C", "сброс"},
    {Key::CancelEntry, "CE", "сброс ввода"},
    {Key::Decibel, "dB", "децибелы"},
    {Key::Range, "Диапазон", "диапазон"},
}};
// clang-format on

// The point key under a comma separator.
inline constexpr std::string_view DecimalCommaSpoken = "десятичная запятая";

constexpr const KeyWords& keyWordsOf(Key k) {
    for (const KeyWords& row : KeyWordTable)
        if (row.key == k) return row;
    return KeyWordTable.front();
}

static_assert([] {
    for (const KeyWords& row : KeyWordTable)
        if (isQuantity(row.key) || row.caption.empty() || row.spoken.empty()) return false;
    return static_cast<int>(KeyWordTable.size()) + QuantityCount == KeyCount;
}());

// A key's caption as the window shows it in the range the box shows.
constexpr std::string_view captionOf(Key k, bool rangeChecked) {
    return isQuantity(k) ? captionOf(quantityOf(k), rangeChecked) : keyWordsOf(k).caption;
}

// What a screen reader calls a key: a quantity key its quantity and the unit
// on the key now ("индуктивность, микрогенри"), the point key the
// separator it types.
inline std::string keySpokenName(Key k, bool rangeChecked, char separator) {
    if (isQuantity(k)) {
        const Quantity q = quantityOf(k);
        return std::string(wordsOf(q).spoken) + ", " + std::string(spokenUnitOf(q, rangeChecked));
    }
    if (k == Key::Point && separator == ',') return std::string(DecimalCommaSpoken);
    return std::string(keyWordsOf(k).spoken);
}
