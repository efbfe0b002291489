// SPDX-License-Identifier: MIT
#include "quantities/decibel.h"

#include <cmath>
#include <string>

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
        const float decibels = toSingle(std::log(magnitude) / std::log(10.0) * factor);
        const double shown = displayCut(decibels, 1);
        std::string ratio = s.readout();
        if (ratio.size() > 1 && ratio.back() == s.separator) ratio.pop_back();
        s.setReadout(writeSingle(toSingle(shown), s.separator));
        s.panel.readoutValue = writeDigits(decibels, 7, s.separator) + " дБ";
        s.panel.readoutNote = s.panel.readoutValue + (factor == 10.0 ? ", по мощности (после P)" : ", по напряжению");
        // The level as the readout rounds it, its one decimal always
        // written: "6,0" on the tape where the readout shows [6].
        s.results.push_back("дБ: " + writeFixed(shown, 1, s.separator) +
                            (factor == 10.0 ? " (по мощности " : " (по напряжению ") + ratio + ")");
        s.panel.readoutNoteSpoken = spokenNumber(s.readout(), s.separator) + ' ' +
                                    std::string(agreeing(s.readout(), s.separator, "децибел", "децибела")) +
                                    (factor == 10.0 ? ", по мощности, после P" : ", по напряжению");
    }
    st.entry = EntryState::Quantity;
    st.lastOperation = DecibelTaken{};
    st.fractionEntry = true;
    incrementOperandCount(st);
}
