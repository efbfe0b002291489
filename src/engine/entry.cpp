// SPDX-License-Identifier: MIT
#include "entry.h"

#include "pasted_number.h"

namespace {

bool isWord(const TaggedValue& field, const char* word, char separator) { return field.equalsText(word, separator); }

// A result on the readout is finished: a digit appended to [5.034] would
// silently change the number the user is about to type, and one appended to
// [1.234568E+07] would land in the exponent. Such a readout stays an operand,
// but the key starts a new number.
bool typingGoesOn(const Session& s) {
    return isWord(s.state.EntryState, words::Nums, s.separator) && !s.state.ResultShown;
}

}  // namespace

void Number_Click(Session& s, int index) {
    auto& st = s.state;
    const std::string_view digit = specOf(digitKey(index)).caption;
    const bool signWaits = isWord(st.EntryState, words::Neg, s.separator);

    if (!typingGoesOn(s)) {
        s.setReadout(std::string(1, s.separator));
        st.FractionEntry = false;
    }

    const std::string& text = s.readout();
    if (st.FractionEntry) {
        s.setReadout(text + std::string(digit));
    } else {
        // The integer part grows in front of the trailing separator; a
        // readout without one (never written by the entry itself) is taken whole.
        s.setReadout(text.substr(0, text.find(s.separator)) + std::string(digit) + s.separator);
    }

    if (signWaits) s.setReadout("-" + s.readout());
    st.EntryState = TaggedValue::text(words::Nums);
    st.ResultShown = false;
}

void Decmal_Click(Session& s) {
    auto& st = s.state;
    if (isWord(st.EntryState, words::Neg, s.separator)) {
        s.setReadout(s.withSeparator("-0."));
    } else if (!typingGoesOn(s)) {
        s.setReadout(s.withSeparator("0."));
    }
    st.FractionEntry = true;
    st.EntryState = TaggedValue::text(words::Nums);
    st.ResultShown = false;
}

std::string negated(std::string_view readout) {
    if (readout.starts_with('-')) return std::string(readout.substr(1));
    if (readout == "0") return std::string(readout);
    return "-" + std::string(readout);
}

bool Paste(Session& s, const PastedNumber& number) {
    auto& st = s.state;
    const bool signWaits = isWord(st.EntryState, words::Neg, s.separator);
    s.setReadout(signWaits ? negated(number.readout) : number.readout);
    st.FractionEntry = number.hasFraction || number.finished;
    st.EntryState = TaggedValue::text(words::Nums);
    st.ResultShown = number.finished;
    return signWaits;
}
