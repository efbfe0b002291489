// SPDX-License-Identifier: MIT
#include "reset.h"

void ResetState(Session& s) {
    auto& st = s.state;
    st.FractionEntry = false;
    st.OperandCount = 0;
    st.EntryState = TaggedValue::text(words::None);
    st.LastOperation = TaggedValue::text(words::NoOperation);
    st.ResultShown = false;
    s.setReadout(s.withSeparator("0."));
}

void Cancel_Click(Session& s) {
    s.setReadout(s.withSeparator("0."));
    auto& st = s.state;
    st.Accumulator = TaggedValue::integer(0);
    st.SecondOperand = TaggedValue::integer(0);
    st.Inductance = st.Capacitance = st.Frequency = st.Impedance = 0;
    st.Resistance = st.Voltage = st.Current = st.Power = 0;
    st.DecibelValue = 0;
    ResetState(s);
}

void CancelEntry_Click(Session& s) {
    s.setReadout(s.withSeparator("0."));
    s.state.FractionEntry = false;
    s.state.EntryState = TaggedValue::text(words::Cleared);
}
