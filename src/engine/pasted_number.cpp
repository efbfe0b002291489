// SPDX-License-Identifier: MIT
#include "pasted_number.h"

#include "fault.h"
#include "readout_text.h"

namespace {

constexpr std::size_t MaxLength = 400;

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

// The wide spaces in UTF-8: no-break (U+00A0), thin (U+2009) and narrow
// no-break (U+202F), the last being what a Russian desktop groups digits with.
constexpr std::string_view WideSpaces[] = {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};

// The length of the space that may separate digit groups at pos, or 0.
std::size_t groupSpaceAt(std::string_view s, std::size_t pos) {
    if (pos < s.size() && s[pos] == ' ') return 1;
    for (std::string_view w : WideSpaces)
        if (s.substr(pos, w.size()) == w) return w.size();
    return 0;
}

std::size_t blankAt(std::string_view s, std::size_t pos) {
    if (pos < s.size() && (s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) return 1;
    return groupSpaceAt(s, pos);
}

std::size_t blankEndingAt(std::string_view s, std::size_t end) {
    for (std::size_t len : {std::size_t{1}, std::size_t{2}, std::size_t{3}})
        if (len <= end && blankAt(s, end - len) == len) return len;
    return 0;
}

std::string_view trimmed(std::string_view s) {
    while (std::size_t n = blankAt(s, 0))
        s.remove_prefix(n);
    while (std::size_t n = blankEndingAt(s, s.size()))
        s.remove_suffix(n);
    return s;
}

bool hasNonzeroDigit(std::string_view digits) { return digits.find_first_not_of('0') != std::string_view::npos; }

}  // namespace

std::optional<PastedNumber> pastedNumber(std::string_view clipboard, char separator) {
    if (clipboard.size() > MaxLength) return std::nullopt;
    const std::string_view s = trimmed(clipboard);
    const std::size_t n = s.size();
    std::size_t i = 0;

    const bool negative = i < n && s[i] == '-';
    if (negative) ++i;

    // The integer part, with thousands groups: the first of one to three
    // digits, every further one of exactly three.
    std::string intDigits;
    std::size_t groupLength = 0;
    bool grouped = false;
    while (i < n) {
        if (isDigitChar(s[i])) {
            intDigits += s[i++];
            ++groupLength;
            continue;
        }
        const std::size_t space = groupSpaceAt(s, i);
        if (space == 0 || groupLength == 0 || i + space >= n || !isDigitChar(s[i + space])) break;
        if (grouped ? groupLength != 3 : groupLength > 3) return std::nullopt;
        grouped = true;
        groupLength = 0;
        i += space;
    }
    if (grouped && groupLength != 3) return std::nullopt;

    const bool hasFraction = i < n && (s[i] == '.' || s[i] == ',');
    std::string fracDigits;
    if (hasFraction) {
        ++i;
        while (i < n && isDigitChar(s[i]))
            fracDigits += s[i++];
    }
    if (intDigits.empty() && fracDigits.empty()) return std::nullopt;

    bool exponentForm = false;
    char exponentSign = '+';
    std::string exponentDigits;
    if (i < n && (s[i] == 'E' || s[i] == 'e')) {
        if (grouped) return std::nullopt;
        ++i;
        if (i == n || (s[i] != '+' && s[i] != '-')) return std::nullopt;
        exponentSign = s[i++];
        while (i < n && isDigitChar(s[i]))
            exponentDigits += s[i++];
        if (exponentDigits.empty()) return std::nullopt;
        exponentForm = true;
    }
    if (i != n) return std::nullopt;

    // Typing "." first gives "0.", so a missing integer part is a zero.
    std::string readout = negative ? "-" : "";
    readout += intDigits.empty() ? "0" : intDigits;
    if (exponentForm) {
        // The readout's own form: no separator without a fraction after it,
        // "E", the sign, at least two exponent digits.
        if (!fracDigits.empty()) readout += separator + fracDigits;
        readout += 'E';
        readout += exponentSign;
        exponentDigits.erase(0, exponentDigits.find_first_not_of('0'));
        if (exponentDigits.size() < 2) exponentDigits.insert(0, 2 - exponentDigits.size(), '0');
        readout += exponentDigits;
    } else {
        readout += separator + fracDigits;
    }

    // The calculator reads the readout back as a double: a number it would
    // refuse, or take for zero, is none to paste.
    try {
        if (readDouble(readout, separator) == 0 && (hasNonzeroDigit(intDigits) || hasNonzeroDigit(fracDigits)))
            return std::nullopt;
    } catch (const Fault&) {
        return std::nullopt;
    }
    return PastedNumber{readout, exponentForm, hasFraction};
}
