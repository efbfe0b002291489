// SPDX-License-Identifier: MIT
#include "decibel.h"

#include <cmath>

#include "display_cut.h"
#include "engine/messages.h"
#include "engine/readout_text.h"
#include "formulas.h"
#include "units.h"

void Decibel_Click(Session& s) {
    CalculatorState& st = s.state;
    const double x = readDouble(s.readout(), s.separator);
    if (x == 0) {
        // Zero has no logarithm; the press still counts as the dB key's.
        s.warn(messages::InvalidArgument);
    } else {
        // Right after the power key the readout is a power ratio.
        const double factor = st.LastOperation.equalsText(unitOf(Quantity::P).word, s.separator) ? 10.0 : 20.0;
        const double magnitude = std::fabs(readDouble(s.readout(), s.separator));
        st.DecibelValue = toSingle(std::log(magnitude) / std::log(10.0) * factor);
        const double shown = displayCut(st.DecibelValue, 1);
        s.setReadout(writeSingle(toSingle(shown), s.separator));
    }
    st.EntryState = TaggedValue::text(words::Quantity);
    st.LastOperation = TaggedValue::text(words::Decibel);
    st.FractionEntry = true;
    incrementOperandCount(st);
}
