// SPDX-License-Identifier: MIT
#include "quantities/decibel.h"

#include <cmath>
#include <string>

#include "engine/operators.h"
#include "engine/readout_text.h"
#include "quantities/display_cut.h"
#include "quantities/formulas.h"

void pressDecibel(Session& s) {
    CalculatorState& st = s.state;
    const std::optional<WaitingOperation> dropped = waitingOperation(st);
    // x is only tested for zero. A text that cannot be read throws here, before any state changes.
    const double x = readDouble(s.readout(), s.separator);
    if (x == 0) {
        // Zero has no logarithm; the press still counts as the dB key's.
        s.warn(Refusal{.kind = Refusal::Kind::InvalidArgument, .operands = {TaggedValue::text(s.readout())}});
    } else {
        // Right after the power key the readout is a power ratio.
        const bool power = isQuantity(st.lastOperation, Quantity::P);
        // A power ratio uses 10·log10 and an amplitude ratio uses 20·log10. A ratio of 100 gives
        // 20 dB after the power key and 40 dB otherwise.
        const double factor = power ? 10.0 : 20.0;
        const double magnitude = std::fabs(readDouble(s.readout(), s.separator));
        // The readout's sign is dropped, so -100 gives the same level as 100. The level is held in
        // single precision before the cut to one decimal.
        const float decibels = toSingle(std::log(magnitude) / std::log(10.0) * factor);
        const double shown = shownCut(decibels, 1);
        std::string ratio = s.readout();
        // The ratio quoted in the note loses a trailing separator: a typed "100," is quoted as
        // "100".
        if (ratio.size() > 1 && ratio.back() == s.separator) ratio.pop_back();
        s.setReadout(writeSingle(toSingle(shown), s.separator));
        s.record(LevelComputed{decibels, shown, power, std::move(ratio), dropped}, true);
    }
    // These steps also run after the zero refusal, so a zero readout still counts as an operand of
    // the dB key.
    st.entry = EntryState::Quantity;
    st.lastOperation = DecibelTaken{};
    st.fractionEntry = true;
    incrementOperandCount(st);
}
