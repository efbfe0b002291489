// SPDX-License-Identifier: MIT
#include "engine/entry.h"

#include "engine/pasted_number.h"

namespace {

// A result on the readout is finished: a digit appended to [5.034] would
// silently change the number the user is about to type, and one appended to
// [1.234568E+07] would land in the exponent. Such a readout stays an operand,
// but the key starts a new number.
bool typingGoesOn(const Session& s) { return s.state.entry == EntryState::Number && !s.state.resultShown; }

}  // namespace

void typeDigit(Session& s, int digit) {
    auto& st = s.state;
    const char typed = static_cast<char>('0' + digit);
    const bool signWaits = st.entry == EntryState::Sign;

    if (!typingGoesOn(s)) {
        s.setReadout(std::string(1, s.separator));
        st.fractionEntry = false;
    }

    const std::string& text = s.readout();
    if (st.fractionEntry) {
        s.setReadout(text + typed);
    } else {
        // The integer part grows in front of the trailing separator; a
        // readout without one (never written by the entry itself) is taken whole.
        s.setReadout(text.substr(0, text.find(s.separator)) + typed + s.separator);
    }

    if (signWaits) s.setReadout("-" + s.readout());
    st.entry = EntryState::Number;
    st.resultShown = false;
}

void typePoint(Session& s) {
    auto& st = s.state;
    if (st.entry == EntryState::Sign) {
        s.setReadout(s.withSeparator("-0."));
    } else if (!typingGoesOn(s)) {
        s.setReadout(s.withSeparator("0."));
    }
    st.fractionEntry = true;
    st.entry = EntryState::Number;
    st.resultShown = false;
}

std::string negated(std::string_view readout) {
    if (readout.starts_with('-')) return std::string(readout.substr(1));
    if (readout == "0") return std::string(readout);
    return "-" + std::string(readout);
}

bool enterPasted(Session& s, const PastedNumber& number) {
    auto& st = s.state;
    const bool signWaits = st.entry == EntryState::Sign;
    s.setReadout(signWaits ? negated(number.readout) : number.readout);
    st.fractionEntry = number.hasFraction || number.finished;
    st.entry = EntryState::Number;
    st.resultShown = number.finished;
    return signWaits;
}
