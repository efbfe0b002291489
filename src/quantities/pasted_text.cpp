// SPDX-License-Identifier: MIT
#include "quantities/pasted_text.h"

#include <array>
#include <vector>

namespace {

constexpr std::size_t MaxLength = 400;
// Far beyond the double range, and far from overflowing when prefixes and
// the caption's power are added.
constexpr long long ExponentClamp = 100'000;

bool isDigitChar(char c) { return c >= '0' && c <= '9'; }

bool startsWithAt(std::string_view s, std::size_t pos, std::string_view prefix) {
    return s.substr(pos, prefix.size()) == prefix;
}

// The wide spaces in UTF-8: no-break (U+00A0), thin (U+2009) and narrow
// no-break (U+202F), the last being what a Russian desktop groups digits with.
constexpr std::string_view WideSpaces[] = {"\xC2\xA0", "\xE2\x80\x89", "\xE2\x80\xAF"};
constexpr std::string_view MinusSign = "\xE2\x88\x92";  // U+2212

// The length of a space that may separate digit groups, or a number from its
// unit, at pos; or 0.
std::size_t spaceAt(std::string_view s, std::size_t pos) {
    if (pos < s.size() && s[pos] == ' ') return 1;
    for (std::string_view w : WideSpaces)
        if (startsWithAt(s, pos, w)) return w.size();
    return 0;
}

std::size_t blankAt(std::string_view s, std::size_t pos) {
    if (pos < s.size() && (s[pos] == '\t' || s[pos] == '\r' || s[pos] == '\n')) return 1;
    return spaceAt(s, pos);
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

// The length of a sign at pos ("-", "+", U+2212), or 0; negative tells which.
std::size_t signAt(std::string_view s, std::size_t pos, bool& negative) {
    if (pos < s.size() && (s[pos] == '-' || s[pos] == '+')) {
        negative = s[pos] == '-';
        return 1;
    }
    if (startsWithAt(s, pos, MinusSign)) {
        negative = true;
        return MinusSign.size();
    }
    return 0;
}

// "nF", "мкГ", "Ом", "ГГц": a prefix or none, then a unit, and nothing else;
// or a prefix alone, a multiplier ("k", "мк"). No text matches two ways:
// "Г" alone is the henry, "ГГц" giga-hertz, "мк" micro and "м" milli.
bool readUnit(std::string_view text, PastedText& out) {
    for (const UnitSpec& u : UnitTable) {
        for (std::string_view unit : u.written) {
            if (unit.empty()) continue;
            if (text == unit) {
                out.unit = u.unit;
                out.prefixPower = 0;
                return true;
            }
            for (const PrefixSpec& p : PrefixTable)
                for (std::string_view prefix : p.written) {
                    if (prefix.empty()) continue;
                    if (text.size() == prefix.size() + unit.size() && text.starts_with(prefix) &&
                        text.ends_with(unit)) {
                        out.unit = u.unit;
                        out.prefixPower = p.power;
                        return true;
                    }
                }
        }
    }
    for (const PrefixSpec& p : PrefixTable)
        for (std::string_view prefix : p.written)
            if (!prefix.empty() && text == prefix) {
                out.multiplier = true;
                out.prefixPower = p.power;
                return true;
            }
    return false;
}

bool isUnitText(std::string_view text) {
    for (const UnitSpec& u : UnitTable)
        for (std::string_view unit : u.written)
            if (!unit.empty() && text == unit) return true;
    return false;
}

struct PartCodeLetter {
    std::string_view text;
    int power;
};

// The longest letter at pos, so that "мк" is not read as "м".
std::optional<PartCodeLetter> partCodeAt(std::string_view s, std::size_t pos) {
    std::optional<PartCodeLetter> found;
    for (const PrefixSpec& p : PrefixTable)
        for (std::string_view letter : p.partCode)
            if (!letter.empty() && startsWithAt(s, pos, letter) && (!found || letter.size() > found->text.size()))
                found = PartCodeLetter{letter, p.power};
    return found;
}

// The number's digits as written: runs of digits and the marks between them.
struct Numeral {
    std::vector<std::string> runs{""};  // one more than marks
    std::vector<char> marks;            // '.', ',' or ' ' for any group space
};

std::size_t readNumeral(std::string_view s, std::size_t i, Numeral& n) {
    while (i < s.size()) {
        if (isDigitChar(s[i])) {
            n.runs.back() += s[i++];
        } else if (s[i] == '.' || s[i] == ',') {
            n.marks.push_back(s[i++]);
            n.runs.emplace_back();
        } else if (const std::size_t space = spaceAt(s, i);
                   space && !n.runs.back().empty() && i + space < s.size() && isDigitChar(s[i + space])) {
            n.marks.push_back(' ');
            n.runs.emplace_back();
            i += space;
        } else {
            break;
        }
    }
    return i;
}

// Groups of thousands: the first of one to three digits, every further one of three.
bool validGroups(const std::vector<std::string>& groups) {
    if (groups.size() < 2) return true;
    if (groups.front().empty() || groups.front().size() > 3) return false;
    for (std::size_t k = 1; k < groups.size(); ++k)
        if (groups[k].size() != 3) return false;
    return true;
}

bool hasNonzeroDigit(std::string_view digits) { return digits.find_first_not_of('0') != std::string_view::npos; }

// "Е" and "е" are Cyrillic; a text typed under the Russian layout has them.
constexpr std::string_view ExponentLetters[] = {"E", "e", "\xD0\x95", "\xD0\xB5"};

std::size_t exponentLetterAt(std::string_view s, std::size_t pos) {
    for (std::string_view e : ExponentLetters)
        if (startsWithAt(s, pos, e)) return e.size();
    return 0;
}

// Splits the numeral into integer and fraction by the rules of the two
// marks; returns the refusal, if any.
std::optional<PasteRefusal> splitNumeral(const Numeral& n, char separator, bool exponentFollows, PastedText& out,
                                         bool& grouped) {
    std::size_t dots = 0, commas = 0;
    for (char m : n.marks) {
        dots += m == '.';
        commas += m == ',';
    }
    // The index of the decimal mark in marks, if there is one.
    std::optional<std::size_t> decimal;
    char groupMark = 0;
    std::optional<std::size_t> lastMark;
    for (std::size_t k = 0; k < n.marks.size(); ++k)
        if (n.marks[k] != ' ') lastMark = k;
    if (dots && commas) {
        const char decimalMark = n.marks[*lastMark];
        if ((decimalMark == '.' ? dots : commas) != 1) return PasteRefusal::NotUnderstood;
        decimal = lastMark;
        groupMark = decimalMark == '.' ? ',' : '.';
    } else if (dots + commas > 1) {
        groupMark = dots ? '.' : ',';
    } else if (dots + commas == 1) {
        const std::size_t at = *lastMark;
        if (n.marks[at] != separator) {
            // Three digits after the mark up to the end of the numeral, and
            // a number before it that is not 0: a thousand, or one? Not
            // before an exponent, which follows no grouped number.
            const bool threeFollow = at + 1 == n.marks.size() && n.runs[at + 1].size() == 3 && !exponentFollows;
            bool nonzeroBefore = false;
            for (std::size_t k = 0; k <= at; ++k)
                nonzeroBefore = nonzeroBefore || hasNonzeroDigit(n.runs[k]);
            if (threeFollow && nonzeroBefore) return PasteRefusal::Ambiguous;
        }
        decimal = at;
    }

    // Everything before the decimal mark is the integer part; it may be
    // grouped by spaces and the group mark, nothing after it may.
    const std::size_t intRuns = decimal ? *decimal + 1 : n.runs.size();
    std::vector<std::string> groups;
    for (std::size_t k = 0; k < intRuns; ++k) {
        if (k > 0 && n.marks[k - 1] != ' ' && n.marks[k - 1] != groupMark) return PasteRefusal::NotUnderstood;
        groups.push_back(n.runs[k]);
        out.intDigits += n.runs[k];
    }
    if (!validGroups(groups)) return PasteRefusal::NotUnderstood;
    grouped = groups.size() > 1;
    if (decimal) {
        if (*decimal + 1 != n.marks.size()) return PasteRefusal::NotUnderstood;
        out.hasFraction = true;
        out.fracDigits = n.runs.back();
    }
    if (out.intDigits.empty() && out.fracDigits.empty()) return PasteRefusal::NotUnderstood;
    return std::nullopt;
}

}  // namespace

std::variant<PastedText, PasteRefusal> readPastedText(std::string_view clipboard, char separator) {
    if (clipboard.size() > MaxLength) return PasteRefusal::TooLong;
    const std::string_view s = trimmed(clipboard);
    std::size_t i = 0;
    PastedText out;
    i += signAt(s, i, out.negative);

    Numeral numeral;
    i = readNumeral(s, i, numeral);

    // A part code: a letter in place of the decimal mark of bare digits.
    if (numeral.marks.empty()) {
        if (const auto code = partCodeAt(s, i)) {
            std::size_t j = i + code->text.size();
            std::string after;
            while (j < s.size() && isDigitChar(s[j]))
                after += s[j++];
            const bool endsAsUnit = after.empty() && isUnitText(code->text);
            if (j == s.size() && !(numeral.runs[0].empty() && after.empty()) && !endsAsUnit) {
                out.intDigits = numeral.runs[0];
                out.fracDigits = after;
                out.hasFraction = !after.empty();
                out.multiplier = true;
                out.prefixPower = code->power;
                out.partCode = true;
                out.pointCode = code->text == "R";
                return out;
            }
        }
    }

    bool grouped = false;
    if (auto refusal = splitNumeral(numeral, separator, exponentLetterAt(s, i) > 0, out, grouped)) return *refusal;

    if (const std::size_t e = exponentLetterAt(s, i)) {
        if (grouped) return PasteRefusal::NotUnderstood;
        i += e;
        bool negativeExponent = false;
        i += signAt(s, i, negativeExponent);
        const std::size_t start = i;
        while (i < s.size() && isDigitChar(s[i])) {
            if (out.exponent < ExponentClamp) out.exponent = out.exponent * 10 + (s[i] - '0');
            ++i;
        }
        if (i == start) return PasteRefusal::NotUnderstood;
        if (negativeExponent) out.exponent = -out.exponent;
        out.exponentWritten = true;
    }

    if (i < s.size()) {
        i += spaceAt(s, i);
        if (!readUnit(s.substr(i), out)) return PasteRefusal::NotUnderstood;
    }
    return out;
}

std::string excerpt(std::string_view text) {
    constexpr int MaxCharacters = 24;
    text = trimmed(text);
    std::string out;
    int characters = 0;
    std::size_t i = 0;
    while (i < text.size()) {
        if (characters == MaxCharacters) return out + "…";
        const auto c = static_cast<unsigned char>(text[i]);
        std::size_t len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
        bool valid = len > 0 && i + len <= text.size();
        for (std::size_t k = 1; valid && k < len; ++k)
            valid = (static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80;
        if (!valid) {
            out += "\xEF\xBF\xBD";  // U+FFFD
            ++i;
        } else if (len == 1 && (c < 0x20 || c == 0x7F)) {
            out += ' ';
            ++i;
        } else {
            out.append(text, i, len);
            i += len;
        }
        ++characters;
    }
    return out;
}
