// SPDX-License-Identifier: MIT
#include "quantities/decibel.h"

#include <cmath>

#include "engine/messages.h"
#include "engine/readout_text.h"
#include "quantities/display_cut.h"
#include "quantities/formulas.h"
#include "quantities/spoken.h"

void pressDecibel(Session& s) {
    CalculatorState& st = s.state;
    const double x = readDouble(s.readout(), s.separator);
    if (x == 0) {
        // Zero has no logarithm; the press still counts as the dB key's.
        s.warn(messages::InvalidArgument);
    } else {
        // Right after the power key the readout is a power ratio.
        const double factor = isQuantity(st.lastOperation, Quantity::P) ? 10.0 : 20.0;
        const double magnitude = std::fabs(readDouble(s.readout(), s.separator));
        st.decibels = toSingle(std::log(magnitude) / std::log(10.0) * factor);
        const double shown = displayCut(st.decibels, 1);
        s.setReadout(writeSingle(toSingle(shown), s.separator));
        s.panel.readoutNote = writeDigits(st.decibels, 7, s.separator) +
                              (factor == 10.0 ? " дБ, по мощности (после P)" : " дБ, по напряжению");
        s.panel.readoutNoteSpoken = spokenNumber(s.readout(), s.separator) + ' ' +
                                    std::string(agreeing(s.readout(), s.separator, "децибел", "децибела")) +
                                    (factor == 10.0 ? ", по мощности, после P" : ", по напряжению");
    }
    st.entry = EntryState::Quantity;
    st.lastOperation = DecibelTaken{};
    st.fractionEntry = true;
    incrementOperandCount(st);
}
