// SPDX-License-Identifier: MIT
#include "engine/reset.h"

// Only the entry flags, the count and the pending operation are cleared. The accumulator and the
// registers keep their values.
void resetState(Session& s) {
    auto& st = s.state;
    st.fractionEntry = false;
    st.operandCount = 0;
    st.entry = EntryState::Idle;
    st.lastOperation = {};
    st.resultShown = false;
    s.setReadout(s.withSeparator("0."));
}

void clearAll(Session& s) {
    // The readout is set before the state is cleared. resetState then writes the same text again,
    // which setReadout skips because it is unchanged.
    s.setReadout(s.withSeparator("0."));
    auto& st = s.state;
    st.accumulator = TaggedValue::integer(0);
    st.registers = {};
    resetState(s);
}

void clearEntry(Session& s) {
    s.setReadout(s.withSeparator("0."));
    s.state.fractionEntry = false;
    s.state.entry = EntryState::Cleared;
}
