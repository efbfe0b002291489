// SPDX-License-Identifier: MIT
#include "engine/readout_text.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <system_error>
#include <type_traits>

#include "engine/fault.h"

namespace {

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// Checks the readout grammar and rewrites the text with '.' so that
// std::from_chars (locale-free) can read it. Returns false when the text
// holds no number.
bool normalise(std::string_view text, char separator, std::string& out, bool& magnitudeAtLeastOne) {
    // out is rebuilt from scratch. A leading '-' is copied, but '+' is not accepted: "+5" fails
    // because it has no integer digits.
    out.clear();
    std::size_t i = 0;
    if (i < text.size() && text[i] == '-') out += text[i++];

    std::size_t intStart = i;
    while (i < text.size() && isDigitChar(text[i]))
        out += text[i++];
    std::string_view intDigits = text.substr(intStart, i - intStart);
    // At least one digit must come before the separator, so ".5" and "-" are rejected. "5.", the
    // readout's typed form, passes with an empty fraction.
    if (intDigits.empty()) return false;

    std::string_view fracDigits;
    // Only the user's separator is accepted, and it is written as '.' for from_chars. Under a
    // comma separator, a '.' ends the number and then fails the end check.
    if (i < text.size() && text[i] == separator) {
        ++i;
        out += '.';
        std::size_t fracStart = i;
        while (i < text.size() && isDigitChar(text[i]))
            out += text[i++];
        fracDigits = text.substr(fracStart, i - fracStart);
    }

    long long exponent = 0;
    if (i < text.size() && (text[i] == 'E' || text[i] == 'e')) {
        out += text[i++];
        bool negative = false;
        if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
            negative = text[i] == '-';
            out += text[i++];
        }
        std::size_t expStart = i;
        while (i < text.size() && isDigitChar(text[i])) {
            // The exponent stops growing once it reaches a billion, so a long run of digits cannot
            // overflow it. Every digit still goes to out; this value only feeds the magnitude
            // test.
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (text[i] - '0');
            out += text[i++];
        }
        // An 'E' with no digits after it, as in "12E" or "1E+", is not a number.
        if (i == expStart) return false;
        if (negative) exponent = -exponent;
    }
    // Any leftover character, such as a second separator or a space, rejects the whole text.
    if (i != text.size()) return false;

    // Only needed to tell overflow from underflow when from_chars reports a
    // value out of range: the position of the first significant digit.
    long long leadingPower = 0;
    std::size_t firstSignificant = intDigits.find_first_not_of('0');
    if (firstSignificant != std::string_view::npos) {
        // Example: "0045.6E2" has its first significant digit at index 2 of "0045", so
        // leadingPower is 4-2-1 = 1, and with the exponent 2 the magnitude test sees 3.
        leadingPower = static_cast<long long>(intDigits.size() - firstSignificant) - 1;
    } else {
        std::size_t fracSignificant = fracDigits.find_first_not_of('0');
        // With no nonzero integer digit, "0.003" gives fracSignificant 2 and leadingPower -3. An
        // all-zero text gets -1.
        leadingPower = fracSignificant == std::string_view::npos ? -1 : -static_cast<long long>(fracSignificant) - 1;
    }
    // This flag is read only on a range error: true means the text overflowed rather than
    // underflowed.
    magnitudeAtLeastOne = leadingPower + exponent >= 0;
    return true;
}

template <typename T>
std::string writeNumber(T value, int significantDigits, char separator);

// The number of significant digits written for each precision: 7 for float, 15 for double.
template <typename T>
constexpr int DigitsOf = std::is_same_v<T, float> ? 7 : 15;

// A number as its significant digits and the power of ten of the first of
// them: compared so, two decimal texts compare exactly, where a binary type
// would round them first (and MinGW reads long double only as a double).
struct Decimal {
    std::string digits;  // without leading or trailing zeros; empty for zero
    long long power = 0;
};

// From a text as normalise writes it: [-]digits[.digits][E[+-]digits].
Decimal decimalOf(std::string_view plain) {
    // The sign is dropped, so only magnitudes are compared.
    if (!plain.empty() && plain.front() == '-') plain.remove_prefix(1);
    const std::size_t e = plain.find_first_of("Ee");
    long long exponent = 0;
    if (e != std::string_view::npos) {
        std::size_t i = e + 1;
        const bool negative = i < plain.size() && plain[i] == '-';
        if (i < plain.size() && (plain[i] == '+' || plain[i] == '-')) ++i;
        for (; i < plain.size(); ++i)
            if (exponent < 1'000'000'000) exponent = exponent * 10 + (plain[i] - '0');
        if (negative) exponent = -exponent;
    }
    // With no exponent, e is npos and substr keeps the whole text.
    const std::string_view mantissa = plain.substr(0, e);
    const std::size_t point = mantissa.find('.');
    const std::string_view whole = mantissa.substr(0, point);
    Decimal d;
    d.digits = std::string(whole);
    if (point != std::string_view::npos) d.digits += mantissa.substr(point + 1);
    // power starts at the place of the first integer digit: "12.5E3" gives digits "125" and power
    // 1+3 = 4.
    d.power = static_cast<long long>(whole.size()) - 1 + exponent;
    const std::size_t first = d.digits.find_first_not_of('0');
    // All-zero digits return the default Decimal, with empty digits, which stands for zero.
    if (first == std::string::npos) return {};
    d.digits.erase(0, first);
    // Each stripped leading zero moves the first significant digit one place down. "0.05" starts
    // as digits "005" with power -1 and ends as "5" with power -3.
    d.power -= static_cast<long long>(first);
    // Trailing zeros are removed so that "1.50" and "1.5" give the same digits and compare equal.
    d.digits.erase(d.digits.find_last_not_of('0') + 1);
    return d;
}

bool atMost(const Decimal& a, const Decimal& b) {
    // Zero is at most anything, another zero included; a nonzero value is never at most zero.
    if (a.digits.empty()) return true;
    if (b.digits.empty()) return false;
    // A higher power of the first digit means a larger magnitude, whatever the digits are.
    if (a.power != b.power) return a.power < b.power;
    // Without trailing zeros, a prefix is the smaller number.
    return a.digits.compare(b.digits) <= 0;
}

// The writer rounds the largest values up, to digits beyond the type's range:
// the largest double is written 1.79769313486232E+308. Such a text reads as
// the largest value, so that every number the readout shows reads back.
template <typename T>
bool withinWrittenMaximum(const std::string& plain) {
    // The limit is T's largest value as writeNumber writes it, computed once per type on first
    // use.
    static const Decimal limit = decimalOf(writeNumber(std::numeric_limits<T>::max(), DigitsOf<T>, '.'));
    return atMost(decimalOf(plain), limit);
}

template <typename T>
T readNumber(std::string_view text, char separator) {
    std::string plain;
    bool large = false;
    // large is set by normalise and decides overflow against underflow if from_chars reports a
    // range error.
    if (!normalise(text, separator, plain, large)) throw Fault(Fault::Kind::NotANumber);

    T value{};
    const char* first = plain.data();
    const char* last = first + plain.size();
    auto [ptr, ec] = std::from_chars(first, last, value, std::chars_format::general);
    if (ec == std::errc::result_out_of_range) {
        // A magnitude up to the written maximum, such as 1.79769313486232E+308 for double, reads
        // as the largest finite value instead of faulting.
        if (large && withinWrittenMaximum<T>(plain))
            return plain.front() == '-' ? -std::numeric_limits<T>::max() : std::numeric_limits<T>::max();
        if (large) throw Fault(Fault::Kind::Overflow);
        // Underflow reads as zero with the text's sign.
        return plain.front() == '-' ? -T(0) : T(0);
    }
    // Any other error, or text that from_chars left unread, is not a number.
    if (ec != std::errc() || ptr != last) throw Fault(Fault::Kind::NotANumber);
    return value;
}

template <typename T>
std::string writeNumber(T value, int significantDigits, char separator) {
    if (!std::isfinite(value)) throw Fault(Fault::Kind::Overflow);
    // Both zeros compare equal to 0, so negative zero is written without a sign.
    if (value == 0) return "0";

    char buffer[64];
    auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific, significantDigits - 1);
    std::string_view sci(buffer, static_cast<std::size_t>(end - buffer));  // "-d.ddde+XX"

    bool negative = sci.front() == '-';
    if (negative) sci.remove_prefix(1);
    std::size_t ePos = sci.find('e');
    int exponent = 0;
    // The exponent is read after 'e', skipping an explicit '+', which from_chars does not accept.
    std::from_chars(sci.data() + ePos + 1 + (sci[ePos + 1] == '+'), sci.data() + sci.size(), exponent);

    std::string digits;
    for (char c : sci.substr(0, ePos))
        if (c != '.') digits += c;
    // Trailing zeros of the rounded mantissa are dropped, keeping at least one digit.
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();

    std::string out = negative ? "-" : "";
    // With 15 digits, 1E15 has exponent 15 and is written 1E+15. 0.0001 has exponent -4 and stays
    // plain, while 0.00001 becomes 1E-05.
    if (exponent >= significantDigits || exponent < -4) {
        out += digits[0];
        if (digits.size() > 1) {
            out += separator;
            out.append(digits, 1);
        }
        out += 'E';
        out += exponent < 0 ? '-' : '+';
        int magnitude = exponent < 0 ? -exponent : exponent;
        // The exponent always has at least two digits: E+07, E-05.
        if (magnitude < 10) out += '0';
        out += std::to_string(magnitude);
    } else if (exponent < 0) {
        out += '0';
        out += separator;
        // Example: 1.23E-3 has exponent -3, so two zeros follow the separator and the result is
        // 0.00123.
        out.append(static_cast<std::size_t>(-exponent - 1), '0');
        out += digits;
    } else {
        std::size_t intLen = static_cast<std::size_t>(exponent) + 1;
        // When every digit lies in the integer part, zeros pad it out and no separator is written:
        // 1.2E3 becomes 1200.
        if (digits.size() <= intLen) {
            out += digits;
            out.append(intLen - digits.size(), '0');
        } else {
            // Otherwise the separator goes after exponent+1 digits: digits "12345" with exponent 1
            // give 12.345.
            out.append(digits, 0, intLen);
            out += separator;
            out.append(digits, intLen);
        }
    }
    return out;
}

}  // namespace

double readDouble(std::string_view text, char separator) { return readNumber<double>(text, separator); }
float readSingle(std::string_view text, char separator) { return readNumber<float>(text, separator); }

std::string writeDouble(double value, char separator) { return writeNumber(value, DigitsOf<double>, separator); }
std::string writeSingle(float value, char separator) { return writeNumber(value, DigitsOf<float>, separator); }
std::string writeDigits(double value, int significantDigits, char separator) {
    return writeNumber(value, significantDigits, separator);
}

std::string writeFixed(double value, int decimals, char separator) {
    char buffer[400];
    const auto [end, ec] =
        std::to_chars(buffer, buffer + sizeof buffer, value + 0.0, std::chars_format::fixed, decimals);
    // If the conversion fails, the text is empty.
    std::string text(buffer, ec == std::errc() ? end : buffer);
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}

// Any 'E' or 'e' counts; the rest of the text is not checked.
bool hasExponent(std::string_view text) { return text.find_first_of("Ee") != std::string_view::npos; }
