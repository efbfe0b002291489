// SPDX-License-Identifier: MIT
#include "quantities/paste.h"

#include <gtest/gtest.h>

#include "with_separator.h"

#include <optional>
#include <random>

#include "engine/readout_text.h"
#include "quantities/pasted_text.h"
#include "texts/messages.h"
#include "texts/notes.h"

namespace {

using namespace std::string_literals;

// Blanks the reader skips around a number and takes as thousands groups, and a sign it reads as a
// minus; rows build clipboards from these byte strings.
const std::string Nbsp = "\xC2\xA0";
const std::string Thin = "\xE2\x80\x89";
const std::string Narrow = "\xE2\x80\xAF";
const std::string Minus = "\xE2\x88\x92";

// Each test runs once with the point and once with the comma as the user's decimal separator.
class PasteTest : public ::testing::TestWithParam<char> {};

// The readout's note for a number pasted in the unchecked range.
std::string noteOf(const PastedNumber& number, char separator) {
    return readoutNote(NumberPasted{number, false, false}, separator);
}

// The expected outcome of one accepted paste: readout is written with the point, finished and
// hasFraction are the flags the pasted number must carry.
struct Accepted {
    std::string clipboard;
    const char* readout;
    bool finished;
    bool hasFraction;
};

// Fails with the refusal's own text when the paste is refused, then checks the readout, both
// flags, and that readDouble parses the readout in the same separator, so an accepted paste cannot
// leave a readout that does not read back.
void expectAccepted(const Accepted& row, char s, bool rangeChecked) {
    SCOPED_TRACE("clipboard: \"" + row.clipboard + "\"" + (rangeChecked ? ", range checked" : ""));
    const auto pasted = pastedNumber(row.clipboard, s, rangeChecked);
    ASSERT_TRUE(std::holds_alternative<PastedNumber>(pasted)) << refusalText(std::get<Refusal>(pasted), s);
    const PastedNumber& number = std::get<PastedNumber>(pasted);
    EXPECT_EQ(number.readout, sep(row.readout, s));
    EXPECT_EQ(number.finished, row.finished);
    EXPECT_EQ(number.hasFraction, row.hasFraction);
    EXPECT_NO_THROW(readDouble(number.readout, s));
}

TEST_P(PasteTest, BareNumbersBecomeTheReadoutTypingThemGives) {
    // A readout keeps what typing would give: leading zeros, a -0 sign, and a trailing mark that
    // sets hasFraction with no fraction digits, as 5. shows; finished stays false so typing can go
    // on.
    const Accepted rows[] = {
        {"12", "12.", false, false},
        {"-5", "-5.", false, false},
        {"+5", "5.", false, false},
        {Minus + "5", "-5.", false, false},
        {"0.5", "0.5", false, true},
        {"0,5", "0.5", false, true},
        {".5", "0.5", false, true},
        {",5", "0.5", false, true},
        {"-.5", "-0.5", false, true},
        {"5.", "5.", false, true},
        {"5,", "5.", false, true},
        {"005", "005.", false, false},
        {"-0", "-0.", false, false},
        {" \t12.5\r\n", "12.5", false, true},
        {Nbsp + "42" + Narrow + Thin, "42.", false, false},
        {"1 000 000", "1000000.", false, false},
        {"1" + Nbsp + "000,25", "1000.25", false, true},
        {"-12" + Narrow + "345", "-12345.", false, false},
        {"12" + Thin + "345" + Thin + "678.9", "12345678.9", false, true},
        {"123456789012345678901234567890", "123456789012345678901234567890.", false, false},
        {std::string(399, ' ') + "7", "7.", false, false},
        // The other mark once, without three digits after it, or after 0.
        {"1,5", "1.5", false, true},
        {"1.5", "1.5", false, true},
        {"1,2345", "1.2345", false, true},
        {"0,047", "0.047", false, true},
        {"0.047", "0.047", false, true},
        {"-0,125", "-0.125", false, true},
        {",125", "0.125", false, true},
        // A mark more than once groups; with both, the last is the decimal mark.
        {"1,000,000", "1000000.", false, false},
        {"1.000.000", "1000000.", false, false},
        {"1,234.5", "1234.5", false, true},
        {"1.234,5", "1234.5", false, true},
        {"1,234,567.89", "1234567.89", false, true},
        {"1 234,5", "1234.5", false, true},
    };
    // Bare numbers must give the same readout with the range checked or not, since no unit asks
    // for a factor; 399 blanks and a digit make 400 bytes and still pass, while 401 bytes are
    // refused as TooLong.
    for (const auto& row : rows)
        for (bool checked : {false, true})
            expectAccepted(row, GetParam(), checked);
}

TEST_P(PasteTest, ExponentFormIsWrittenAsAResult) {
    // Exponent texts come back finished and with hasFraction, as a computed result; the readout
    // may switch to plain digits, as 1E+007 gives 10000000, and a value written just past the
    // largest double is kept while one more in the last digit is refused as OutOfRange.
    const Accepted rows[] = {
        // What the readout writes, and what copying it gave.
        {"2E+200", "2E+200", true, true},
        {"1.5E-06", "1.5E-06", true, true},
        {"-1,234568E+07", "-12345680", true, true},
        {"1.7976931348623E+308", "1.7976931348623E+308", true, true},
        // The largest double as the readout writes it, rounded up past it.
        {"1.79769313486232E+308", "1.79769313486232E+308", true, true},
        // A datasheet's or a program's forms of the same.
        {"1.5e-6", "1.5E-06", true, true},
        {"1E+007", "10000000", true, true},
        {"1e5", "100000", true, true},
        {"1E5", "100000", true, true},
        {"1\xD0\xB5"
         "5",
         "100000", true, true},
        {"2,5\xD0\x95-3", "0.0025", true, true},
        {"2.5E" + Minus + "3", "0.0025", true, true},
        {"5.E+03", "5000", true, true},
        {".5E+03", "500", true, true},
        {"0E+00", "0", true, true},
        {"0E+999", "0", true, true},
        {"-0.0E-999", "0", true, true},
        // A grouped number has no exponent: three digits before one are a fraction.
        {"2.553e-3", "0.002553", true, true},
        {"1,000E+3", "1000", true, true},
    };
    for (const auto& row : rows)
        expectAccepted(row, GetParam(), false);
}

// One pasted value with a unit: unchecked and checked are the readouts in each range's key units,
// and note is the readout's note with the range unchecked.
struct WithUnit {
    std::string clipboard;
    const char* unchecked;  // the readout with the range box unchecked
    const char* checked;
    const char* note;  // the readout's note, unchecked
};

TEST_P(PasteTest, AUnitEntersInTheUnitsOfItsKeysCaption) {
    const WithUnit rows[] = {
        {"47 nF", "47000", "47", "47 нФ = 47000 пФ"},
        {"47nF", "47000", "47", "47 нФ = 47000 пФ"},
        {"47" + Nbsp + "nF", "47000", "47", "47 нФ = 47000 пФ"},
        {"0,047 мкФ", "47000", "47", "0.047 мкФ = 47000 пФ"},
        {"100 pF", "100", "0.1", "100 пФ"},
        {"1e-9 F", "1000", "1", "1E-9 Ф = 1000 пФ"},
        {"4.7 µH", "4.7", "0.0047", "4.7 мкГ"},
        {"4.7 μH", "4.7", "0.0047", "4.7 мкГ"},
        {"4.7 uH", "4.7", "0.0047", "4.7 мкГ"},
        {"10 мГн", "10000", "10", "10 мГ = 10000 мкГ"},
        {"1 Г", "1000000", "1000", "1 Г = 1000000 мкГ"},
        {"2 H", "2000000", "2000", "2 Г = 2000000 мкГ"},
        {"7.1 MHz", "7.1", "7100", "7.1 МГц"},
        {"455 кГц", "0.455", "455", "455 кГц = 0.455 МГц"},
        {"1 ГГц", "1000", "1000000", "1 ГГц = 1000 МГц"},
        {"50 Hz", "5E-05", "0.05", "50 Гц = 5E-05 МГц"},
        {"4.7 kΩ", "4700", "4.7", "4.7 кОм = 4700 Ом"},
        {"4.7 KOhm", "4700", "4.7", "4.7 кОм = 4700 Ом"},
        {"4.7 k\u2126", "4700", "4.7", "4.7 кОм = 4700 Ом"},
        {"220 Ом", "220", "0.22", "220 Ом"},
        {"1 МОм", "1000000", "1000", "1 МОм = 1000000 Ом"},
        {"10 ohm", "10", "0.01", "10 Ом"},
        {"12 V", "12", "12000", "12 В"},
        {"250 мВ", "0.25", "250", "250 мВ = 0.25 В"},
        {"20 mA", "0.02", "20", "20 мА = 0.02 А"},
        {"2 А", "2", "2000", "2 А"},
        {"5 W", "5", "5000", "5 Вт"},
        {"100 мВт", "0.1", "100", "100 мВт = 0.1 Вт"},
        {"-5 V", "-5", "-5000", "-5 В"},
        {"1 000 pF", "1000", "1", "1000 пФ"},
    };
    const char s = GetParam();
    for (const auto& row : rows) {
        // 47 nF gives 47000 in picofarads unchecked and 47 in nanofarads checked; 7.1 MHz gives
        // 7.1 and 7100, since the checked frequency unit is kilohertz. Each row here expects
        // finished and hasFraction set.
        expectAccepted({row.clipboard, row.unchecked, true, true}, s, false);
        expectAccepted({row.clipboard, row.checked, true, true}, s, true);
        const auto pasted = pastedNumber(row.clipboard, s, false);
        // A refused paste has already failed in expectAccepted; skip its note rather than read a
        // value that is not there.
        if (!std::holds_alternative<PastedNumber>(pasted)) continue;
        // The note names the pasted value and adds the caption unit's value after an equals sign
        // only when the units differ, as 100 pF and 1 000 pF show with none.
        EXPECT_EQ(noteOf(std::get<PastedNumber>(pasted), s), sep(row.note, s)) << row.clipboard;
    }
}

// A part code, or a prefix with no unit, is a multiplier: it is shown as the
// parts that carry its letter are marked, and its note says that a quantity
// key takes it in its own unit.
TEST_P(PasteTest, APartCodeIsShownAsItsPartsAreMarked) {
    // A letter in the place of the decimal mark scales the number: 4k7 is 4.7 kilo, 4700 in ohms.
    // Letters k, M, G and R land in ohms and n, p, u and µ in picofarads; milli carries no unit
    // and gives 0.0047 in both ranges.
    const WithUnit rows[] = {
        {"4k7", "4700", "4.7", "«4k7» = 4700 Ом"},
        {"4K7", "4700", "4.7", "«4K7» = 4700 Ом"},
        {"2R2", "2.2", "0.0022", "«2R2» = 2.2 Ом"},
        {"R47", "0.47", "0.00047", "«R47» = 0.47 Ом"},
        {"47R", "47", "0.047", "«47R» = 47 Ом"},
        {"1M5", "1500000", "1500", "«1M5» = 1500000 Ом"},
        {"47k", "47000", "47", "«47k» = 47000 Ом"},
        {"1G", "1000000000", "1000000", "«1G» = 1000000000 Ом"},
        {"4n7", "4700", "4.7", "«4n7» = 4700 пФ"},
        {"3p3", "3.3", "0.0033", "«3p3» = 3.3 пФ"},
        {"4u7", "4700000", "4700", "«4u7» = 4700000 пФ"},
        {"4µ7", "4700000", "4700", "«4µ7» = 4700000 пФ"},
        {"100n", "100000", "100", "«100n» = 100000 пФ"},
        // Cyrillic letters, as typed under the Russian layout.
        {"2к2", "2200", "2.2", "«2к2» = 2200 Ом"},
        {"2К2", "2200", "2.2", "«2К2» = 2200 Ом"},
        {"4н7", "4700", "4.7", "«4н7» = 4700 пФ"},
        {"4мк7", "4700000", "4700", "«4мк7» = 4700000 пФ"},
        {"1М5", "1500000", "1500", "«1М5» = 1500000 Ом"},
        // Milli, which no part is marked with, is typed the same way.
        {"4m7", "0.0047", "0.0047", "«4m7» = 0.0047"},
        {"4м7", "0.0047", "0.0047", "«4м7» = 0.0047"},
        {"12m", "0.012", "0.012", "«12m» = 0.012"},
        // A prefix after a number, with or without a blank.
        {"2.2k", "2200", "2.2", "«2.2k» = 2200 Ом"},
        {"2,2 k", "2200", "2.2", "«2,2 k» = 2200 Ом"},
        {"4.7 M", "4700000", "4700", "«4.7 M» = 4700000 Ом"},
        {"10 n", "10000", "10", "«10 n» = 10000 пФ"},
        {"4.7m", "0.0047", "0.0047", "«4.7m» = 0.0047"},
        {"5 м", "0.005", "0.005", "«5 м» = 0.005"},
    };
    const char s = GetParam();
    for (const auto& row : rows) {
        SCOPED_TRACE(row.clipboard);
        // "2,2 k" is a decimal comma under both separators; other rows are
        // written with the point and read in the separator they run with.
        const std::string clipboard =
            row.clipboard.find(',') == std::string::npos ? sep(row.clipboard, s) : row.clipboard;
        expectAccepted({clipboard, row.unchecked, true, true}, s, false);
        expectAccepted({clipboard, row.checked, true, true}, s, true);
        const auto pasted = pastedNumber(clipboard, s, false);
        if (!std::holds_alternative<PastedNumber>(pasted)) continue;
        std::string note = row.note;
        // The note quotes the clipboard as pasted, so the converted text takes the row's place;
        // the note must contain the row's clipboard verbatim for find to locate it.
        note.replace(note.find(row.clipboard), row.clipboard.size(), clipboard);
        // Only the part after the equals sign and its blank is a number in the run's separator, so
        // only it goes through sep: with the comma, «4m7» = 0.0047 becomes «4m7» = 0,0047.
        const std::string shown = note.substr(note.find('=') + 2);
        note = note.substr(0, note.find('=') + 2) + sep(shown, s);
        // Every part code's note ends with the same fixed clause, since a quantity key reads the
        // multiplier in its own unit.
        EXPECT_EQ(noteOf(std::get<PastedNumber>(pasted), s), note + ", или в единицах нажатой клавиши величины");
    }
}

struct Refused {
    std::string clipboard;
    PasteRefusal why;
};

// The reason the text reader gives, or OutOfRange where only the value is refused.
std::optional<PasteRefusal> refusalOf(const std::string& clipboard, char separator) {
    // The text reader judges the form first; a text it accepts can still be refused by
    // pastedNumber for its value, which this reports as OutOfRange.
    const auto read = readPastedText(clipboard, separator);
    if (const auto* why = std::get_if<PasteRefusal>(&read)) return *why;
    // Only the unchecked range is asked here; the loop below checks both ranges for a refusal.
    if (std::holds_alternative<Refusal>(pastedNumber(clipboard, separator, false))) return PasteRefusal::OutOfRange;
    return std::nullopt;
}

TEST_P(PasteTest, AnythingElseIsRefusedWithItsReason) {
    using enum PasteRefusal;
    // Rows show the reader's limits: a sign only first and once, one decimal mark, groups of three
    // between digits split by single blanks, an exponent with digits only after an ungrouped
    // number, and 400 bytes counted before blanks are trimmed, so 5 with 400 newlines is TooLong.
    const Refused rows[] = {
        {"", NotUnderstood},
        {"   ", NotUnderstood},
        {"\t\r\n" + Nbsp, NotUnderstood},
        {"-", NotUnderstood},
        {".", NotUnderstood},
        {",", NotUnderstood},
        {"-.", NotUnderstood},
        {"- 5", NotUnderstood},
        {"5-", NotUnderstood},
        {"--5", NotUnderstood},
        {"+-5", NotUnderstood},
        {"12.5.3", NotUnderstood},
        {"1,2,3", NotUnderstood},
        {"12,34.5", NotUnderstood},
        {"1,234.5.6", NotUnderstood},
        {"1.2,3", NotUnderstood},
        {"abc", NotUnderstood},
        {"12a", NotUnderstood},
        {"0x10", NotUnderstood},
        {"½", NotUnderstood},
        {"5 dB", NotUnderstood},
        {"12 VV", NotUnderstood},
        {"12  V", NotUnderstood},
        {"4m7m", NotUnderstood},
        {"4k7k", NotUnderstood},
        {"4 k7", NotUnderstood},
        {"R", NotUnderstood},
        {"k", NotUnderstood},
        {"4.7 mm", NotUnderstood},
        {"2к2к", NotUnderstood},
        {"nan", NotUnderstood},
        // Grouping only between digits, by thousands, one space at a time.
        {"1 2", NotUnderstood},
        {"12 34", NotUnderstood},
        {"1000 000", NotUnderstood},
        {"1 000 00", NotUnderstood},
        {"1  000", NotUnderstood},
        {"1 " + Nbsp + "000", NotUnderstood},
        {" 1 000 .5", NotUnderstood},
        {"1 000. 5", NotUnderstood},
        {"0.000 1", NotUnderstood},
        {"1\t000", NotUnderstood},
        // An exponent has digits, after an ungrouped number.
        {"E+05", NotUnderstood},
        {"1E+", NotUnderstood},
        {"1E-", NotUnderstood},
        {"1E", NotUnderstood},
        {"1E+5.0", NotUnderstood},
        {"1E+ 5", NotUnderstood},
        {"1 000E+03", NotUnderstood},
        {"1,000,000E+03", NotUnderstood},
        {"1E++5", NotUnderstood},
        {"1.5E-06E+01", NotUnderstood},
        // Beyond what the calculator holds.
        {"1E+999", OutOfRange},
        {"-1E+999", OutOfRange},
        {"1E+309", OutOfRange},
        {"1.79769313486233E+308", OutOfRange},
        {std::string(309, '9'), OutOfRange},
        {"1E-999", OutOfRange},
        {"0.5E-330", OutOfRange},
        {"1e308 GF", OutOfRange},
        {"1e-330 pF", OutOfRange},
        // Control bytes, invalid UTF-8, a huge clipboard.
        {"5\0"s, NotUnderstood},
        {"\0"s
         "5",
         NotUnderstood},
        {"\x01"
         "5",
         NotUnderstood},
        {"5\x7f", NotUnderstood},
        {"\xC2"
         "5",
         NotUnderstood},
        {"5\xE2\x80", NotUnderstood},
        {"\xFF"
         "5",
         NotUnderstood},
        {"\xE2\x80\xA0"
         "5",
         NotUnderstood},
        {std::string(401, '1'), TooLong},
        {std::string(400, ' ') + "5", TooLong},
        {"5" + std::string(400, '\n'), TooLong},
    };
    // 0.5E-330 is refused though 0E+999 is accepted, so a nonzero value that would read as 0
    // counts as out of range; 1e308 GF fails only once the unit scales it to picofarads.
    for (const auto& row : rows) {
        SCOPED_TRACE("clipboard: \"" + row.clipboard + "\" (" + std::to_string(row.clipboard.size()) + " bytes)");
        EXPECT_EQ(refusalOf(row.clipboard, GetParam()), row.why);
        // Whatever the reason, the paste must be refused in both ranges.
        for (bool checked : {false, true})
            EXPECT_TRUE(std::holds_alternative<Refusal>(pastedNumber(row.clipboard, GetParam(), checked)));
    }
}

// The other mark once with three digits after a number that is not 0: a
// thousand, or one? The user's own mark is always the decimal mark.
TEST(Paste, TheOtherMarkBeforeThreeDigitsIsAmbiguous) {
    // With the point as separator, 1,000 could be one thousand or one, so it is refused as
    // Ambiguous, as is 1.000 with the comma; blank grouping before it, as in 1 000,000, does not
    // settle the question.
    const std::pair<std::string, char> ambiguous[] = {
        {"1,000", '.'},    {"12,345", '.'}, {"-1,000", '.'}, {"1 000,000", '.'},
        {"1,000 pF", '.'}, {"1.000", ','},  {"12.500", ','}, {"4.700 kΩ", ','},
    };
    for (const auto& [text, separator] : ambiguous) {
        SCOPED_TRACE(text);
        EXPECT_EQ(refusalOf(text, separator), PasteRefusal::Ambiguous);
    }
    // With the comma as separator, 1,000 stays one; after 0 the other mark is decimal, so 0.500 is
    // a half, and with both marks the last one is decimal, so 1.000,5 reads as 1000,5.
    const std::pair<std::string, const char*> plain[] = {{"1,000", "1,000"}, {"0.500", "0,500"}, {"1.000,5", "1000,5"}};
    for (const auto& [text, readout] : plain) {
        SCOPED_TRACE(text);
        const auto pasted = pastedNumber(text, ',', false);
        ASSERT_TRUE(std::holds_alternative<PastedNumber>(pasted));
        EXPECT_EQ(std::get<PastedNumber>(pasted).readout, readout);
    }
}

TEST(Paste, TheWarningSaysWhatWasNotUnderstoodAndWhatIs) {
    // message unwraps the Refusal with std::get, so each text here must be refused or the call
    // throws.
    const auto message = [](const std::string& text, char separator) {
        return refusalText(std::get<Refusal>(pastedNumber(text, separator, false)), separator);
    };
    // The hint lists its examples in the user's separator, as the two separators show.
    EXPECT_EQ(message("5 dB", ','), "Неверное число «5 dB». Понимаю: 12,5; 1,5E-6; 47\u00A0нФ; 4k7");
    EXPECT_EQ(message("5 dB", '.'), "Неверное число «5 dB». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7");
    EXPECT_EQ(message("1.000", ','), "Неоднозначное число «1.000»: тысячи или дробь? Десятичный знак здесь — запятая");
    EXPECT_EQ(message("1,000", '.'), "Неоднозначное число «1,000»: тысячи или дробь? Десятичный знак здесь — точка");
    EXPECT_EQ(message("1E+999", '.'), "Число «1E+999» вне диапазона калькулятора");
    EXPECT_EQ(message(std::string(401, '1'), '.'), "Неверное число: текст длиннее 400 байт");
    // The excerpt stays one short line of valid text.
    EXPECT_EQ(message("  a\tb\xFF\n", '.'), "Неверное число «a b\xEF\xBF\xBD». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7");
    // A long excerpt is cut, here to 24 of its 26 letters, and ends with an ellipsis.
    EXPECT_EQ(message("ёёёёёёёёёёёёёёёёёёёёёёёёёё", '.'),
              "Неверное число «ёёёёёёёёёёёёёёёёёёёёёёёё…». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7");
}

// Random texts from the grammar's pieces: whatever is accepted reads back,
// in the user's separator only.
TEST_P(PasteTest, EveryReadoutReadsBack) {
    const char s = GetParam();
    const std::string pieces[] = {"0", "1",  "5",    "9",  "-", "+", ".",  ",", "E",  "e",
                                  " ", Nbsp, Narrow, "\t", "x", "k", "nF", "R", "Ом", Minus};
    // A fixed seed keeps the 5000 strings the same on every run; each string draws 0 to 12 pieces,
    // and even n asks for the checked range.
    std::mt19937 random(20240229);
    std::uniform_int_distribution<std::size_t> length(0, 12), piece(0, std::size(pieces) - 1);
    int accepted = 0;
    for (int n = 0; n < 5000; ++n) {
        std::string clipboard;
        for (std::size_t k = length(random); k > 0; --k)
            clipboard += pieces[piece(random)];
        const auto pasted = pastedNumber(clipboard, s, n % 2 == 0);
        if (!std::holds_alternative<PastedNumber>(pasted)) continue;
        ++accepted;
        const PastedNumber& number = std::get<PastedNumber>(pasted);
        SCOPED_TRACE("clipboard: \"" + clipboard + "\" readout: \"" + number.readout + "\"");
        // An accepted readout must parse back and contain only the user's separator, never the
        // other mark.
        ASSERT_NO_THROW(readDouble(number.readout, s));
        EXPECT_EQ(number.readout.find(s == '.' ? ',' : '.'), std::string::npos);
    }
    // The property means something only when the strings hit the grammar.
    EXPECT_GT(accepted, 100);
}

// Runs every PasteTest twice, with the point and with the comma, named Point and Comma.
INSTANTIATE_TEST_SUITE_P(Separators, PasteTest, ::testing::Values('.', ','),
                         [](const auto& info) { return info.param == '.' ? "Point" : "Comma"; });

}  // namespace
