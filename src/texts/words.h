// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include "engine/keys.h"
#include "quantities/quantity_table.h"
#include "quantities/units.h"
#include "texts/language.h"

// Every word the program shows or says of its keys, quantities and units,
// once, a row for each row of the quantity and unit tables. Captions,
// tooltips, spoken names and notes are all put together from these.

struct QuantityWords {
    Quantity quantity;
    std::string_view name;    // "Индуктивность", as a tooltip starts
    std::string_view spoken;  // "индуктивность", as a sentence names it
};

// clang-format off
inline constexpr std::array<std::array<QuantityWords, QuantityCount>, LanguageCount> QuantityWordTable = {{
    {{
        {Quantity::L, "Индуктивность", "индуктивность"},
        {Quantity::C, "Ёмкость", "ёмкость"},
        {Quantity::F, "Частота", "частота"},
        {Quantity::Z, "Реактивное сопротивление", "реактивное сопротивление"},
        {Quantity::R, "Сопротивление", "сопротивление"},
        {Quantity::U, "Напряжение", "напряжение"},
        {Quantity::I, "Ток", "ток"},
        {Quantity::P, "Мощность", "мощность"},
    }},
    {{
        {Quantity::L, "Inductance", "inductance"},
        {Quantity::C, "Capacitance", "capacitance"},
        {Quantity::F, "Frequency", "frequency"},
        {Quantity::Z, "Reactance", "reactance"},
        {Quantity::R, "Resistance", "resistance"},
        {Quantity::U, "Voltage", "voltage"},
        {Quantity::I, "Current", "current"},
        {Quantity::P, "Power", "power"},
    }},
}};
// clang-format on

// A unit as the calculator writes it and as a screen reader says it after a
// number: `one` after 1 (Russian: also 21, 31 and every count whose form is
// the same), `few` after 2, 3, 4 and a fraction in Russian, `many`
// otherwise; English has one and many, and takes many after a fraction.
struct UnitWords {
    SiUnit unit;
    std::string_view symbol;  // "Гц"
    std::string_view one, few, many;
};

// clang-format off
inline constexpr std::array<std::array<UnitWords, SiUnitCount>, LanguageCount> UnitWordTable = {{
    {{
        {SiUnit::Henry, "Г", "генри", "генри", "генри"},
        {SiUnit::Farad, "Ф", "фарад", "фарада", "фарад"},
        {SiUnit::Hertz, "Гц", "герц", "герца", "герц"},
        {SiUnit::Ohm, "Ом", "ом", "ома", "ом"},
        {SiUnit::Volt, "В", "вольт", "вольта", "вольт"},
        {SiUnit::Ampere, "А", "ампер", "ампера", "ампер"},
        {SiUnit::Watt, "Вт", "ватт", "ватта", "ватт"},
    }},
    {{
        {SiUnit::Henry, "H", "henry", "henries", "henries"},
        {SiUnit::Farad, "F", "farad", "farads", "farads"},
        {SiUnit::Hertz, "Hz", "hertz", "hertz", "hertz"},
        {SiUnit::Ohm, "Ω", "ohm", "ohms", "ohms"},
        {SiUnit::Volt, "V", "volt", "volts", "volts"},
        {SiUnit::Ampere, "A", "ampere", "amperes", "amperes"},
        {SiUnit::Watt, "W", "watt", "watts", "watts"},
    }},
}};
// clang-format on

struct PrefixWords {
    int power;
    std::string_view symbol;  // "мк"
    std::string_view spoken;  // "микро"
};

// clang-format off
inline constexpr std::array<std::array<PrefixWords, 8>, LanguageCount> PrefixWordTable = {{
    {{
        {-12, "п", "пико"},
        {-9, "н", "нано"},
        {-6, "мк", "микро"},
        {-3, "м", "милли"},
        {0, "", ""},
        {3, "к", "кило"},
        {6, "М", "мега"},
        {9, "Г", "гига"},
    }},
    {{
        {-12, "p", "pico"},
        {-9, "n", "nano"},
        {-6, "µ", "micro"},
        {-3, "m", "milli"},
        {0, "", ""},
        {3, "k", "kilo"},
        {6, "M", "mega"},
        {9, "G", "giga"},
    }},
}};
// clang-format on

static_assert([] {
    for (int l = 0; l < LanguageCount; ++l) {
        for (int i = 0; i < QuantityCount; ++i)
            if (indexOf(QuantityWordTable[l][i].quantity) != i) return false;
        for (int i = 0; i < SiUnitCount; ++i)
            if (static_cast<int>(UnitWordTable[l][i].unit) != i) return false;
        for (std::size_t i = 0; i < PrefixTable.size(); ++i)
            if (PrefixWordTable[l][i].power != PrefixTable[i].power) return false;
    }
    return true;
}());

constexpr int indexOf(Language language) { return static_cast<int>(language); }
constexpr const QuantityWords& wordsOf(Quantity q, Language language = Language::Russian) {
    return QuantityWordTable[indexOf(language)][indexOf(q)];
}
constexpr const UnitWords& wordsOf(SiUnit unit, Language language = Language::Russian) {
    return UnitWordTable[indexOf(language)][static_cast<int>(unit)];
}
constexpr const PrefixWords* prefixWordsOf(int power, Language language = Language::Russian) {
    for (const PrefixWords& p : PrefixWordTable[indexOf(language)])
        if (p.power == power) return &p;
    return nullptr;
}
constexpr std::string_view prefixSymbol(int power, Language language = Language::Russian) {
    const PrefixWords* p = prefixWordsOf(power, language);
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
    std::array<std::array<std::array<UnitTexts, 2>, QuantityCount>, LanguageCount> out{};
    for (Language language : {Language::Russian, Language::English})
        for (const QuantitySpec& row : QuantityTable)
            for (bool checked : {false, true}) {
                UnitTexts& t = out[indexOf(language)][indexOf(row.quantity)][checked];
                const PrefixWords& prefix = *prefixWordsOf(shownPower(row.quantity, checked), language);
                const UnitWords& unit = wordsOf(row.unit, language);
                t.symbol.append(prefix.symbol);
                t.symbol.append(unit.symbol);
                t.spoken.append(prefix.spoken);
                t.spoken.append(unit.one);
                t.caption.append(row.letter);
                t.caption.append(" (");
                t.caption.append(t.symbol.view());
                t.caption.append(")");
            }
    return out;
}();
constexpr const UnitTexts& textsOf(Quantity q, bool rangeChecked, Language language) {
    return Texts[indexOf(language)][indexOf(q)][rangeChecked];
}
}  // namespace words_detail

// "мкГ" or "мГ" for the range.
constexpr std::string_view unitSymbolOf(Quantity q, bool rangeChecked, Language language = Language::Russian) {
    return words_detail::textsOf(q, rangeChecked, language).symbol.view();
}
// "микрогенри" or "миллигенри", as a screen reader names the unit.
constexpr std::string_view spokenUnitOf(Quantity q, bool rangeChecked, Language language = Language::Russian) {
    return words_detail::textsOf(q, rangeChecked, language).spoken.view();
}
constexpr std::string_view captionOf(Quantity q, bool rangeChecked, Language language = Language::Russian) {
    return words_detail::textsOf(q, rangeChecked, language).caption.view();
}

static_assert(captionOf(Quantity::L, false) == "L (мкГ)" && captionOf(Quantity::P, true) == "P (мВт)");
static_assert(spokenUnitOf(Quantity::Z, true) == "килоом" && unitSymbolOf(Quantity::F, true) == "кГц");
static_assert(captionOf(Quantity::L, false, Language::English) == "L (µH)" &&
              captionOf(Quantity::Z, false, Language::English) == "Z (Ω)");

// What every key but the quantity keys is called: its caption, and what a
// screen reader calls it, which is also the word for an operator in what is
// spoken ("плюс"). A quantity key's come from its quantity and the range.
struct KeyWords {
    Key key;
    std::string_view caption;
    std::string_view spoken;
};

// clang-format off
inline constexpr std::array<std::array<KeyWords, KeyCount - QuantityCount>, LanguageCount> KeyWordTable = {{
    {{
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
    }},
    {{
        {Key::Digit0, "0", "zero"},
        {Key::Digit1, "1", "one"},
        {Key::Digit2, "2", "two"},
        {Key::Digit3, "3", "three"},
        {Key::Digit4, "4", "four"},
        {Key::Digit5, "5", "five"},
        {Key::Digit6, "6", "six"},
        {Key::Digit7, "7", "seven"},
        {Key::Digit8, "8", "eight"},
        {Key::Digit9, "9", "nine"},
        {Key::Point, ".", "decimal point"},
        {Key::Divide, "/", "divided by"},
        {Key::Add, "+", "plus"},
        {Key::Multiply, "X", "times"},
        {Key::Subtract, "-", "minus"},
        {Key::Equals, "=", "equals"},
        {Key::Cancel, "C", "clear"},
        {Key::CancelEntry, "CE", "clear entry"},
        {Key::Decibel, "dB", "decibels"},
        {Key::Range, "Range", "range"},
    }},
}};
// clang-format on

// The program's name, in its title bar in every language.
inline constexpr std::string_view ProgramName = "Вычислитель";
// The readout menu's item that turns English on, in both languages.
inline constexpr std::string_view EnglishItem = "English — английский";

// The point key under a comma separator.
inline constexpr std::array<std::string_view, LanguageCount> DecimalCommaSpoken = {"десятичная запятая",
                                                                                   "decimal comma"};

constexpr const KeyWords& keyWordsOf(Key k, Language language = Language::Russian) {
    const auto& table = KeyWordTable[indexOf(language)];
    for (const KeyWords& row : table)
        if (row.key == k) return row;
    return table.front();
}

static_assert([] {
    for (const auto& table : KeyWordTable) {
        for (const KeyWords& row : table)
            if (isQuantity(row.key) || row.caption.empty() || row.spoken.empty()) return false;
        for (std::size_t i = 0; i < table.size(); ++i)
            if (table[i].key != KeyWordTable[0][i].key) return false;
    }
    return static_cast<int>(KeyWordTable[0].size()) + QuantityCount == KeyCount;
}());

// A key's caption as the window shows it in the range the box shows.
constexpr std::string_view captionOf(Key k, bool rangeChecked, Language language = Language::Russian) {
    return isQuantity(k) ? captionOf(quantityOf(k), rangeChecked, language) : keyWordsOf(k, language).caption;
}

// What a screen reader calls a key: a quantity key its quantity and the unit
// on the key now ("индуктивность, микрогенри"), the point key the
// separator it types.
inline std::string keySpokenName(Key k, bool rangeChecked, char separator, Language language = Language::Russian) {
    if (isQuantity(k)) {
        const Quantity q = quantityOf(k);
        return std::string(wordsOf(q, language).spoken) + ", " + std::string(spokenUnitOf(q, rangeChecked, language));
    }
    if (k == Key::Point && separator == ',') return std::string(DecimalCommaSpoken[indexOf(language)]);
    return std::string(keyWordsOf(k, language).spoken);
}
