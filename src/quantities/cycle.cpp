// SPDX-License-Identifier: MIT
#include "quantities/cycle.h"

#include <array>
#include <cmath>
#include <string>

#include "engine/readout_text.h"
#include "quantities/display_cut.h"
#include "quantities/formulas.h"
#include "quantities/quantity_table.h"

namespace {

// A guard's product is rounded to single precision before the test, so a
// product too small for single counts as zero and one too large faults.
// Two negative registers pass: the product is positive.
bool holds(const CalculatorState& st, const Guard& g) {
    const double product = static_cast<double>(registerOf(st, g.first)) * registerOf(st, g.second);
    if (std::isnan(product)) return false;
    return toSingle(product) > 0;
}

const Guard* firstHolding(const CalculatorState& st, Quantity q) {
    for (const Guard& g : guardsOf(q))
        if (holds(st, g)) return &g;
    return nullptr;
}

// "F, МГц": what a result on the readout is, for its tooltip. Put together
// once, as results are shown at the speed of typing.
const std::string& resultNote(Quantity q, bool rangeChecked) {
    static const auto notes = [] {
        std::array<std::array<std::string, 2>, QuantityCount> out;
        for (const QuantitySpec& row : QuantityTable)
            for (bool checked : {false, true})
                out[indexOf(row.quantity)][checked] =
                    std::string(row.letter) + ", " + std::string(unitSymbolOf(row.quantity, checked));
        return out;
    }();
    return notes[indexOf(q)][rangeChecked];
}

}  // namespace

// A fault ends the press at its step with the earlier steps' effect kept.
// Every store goes through toSingle before the register is written, so a
// register whose own store faults keeps the value it had just before.
void pressQuantity(Session& s, Quantity q) {
    CalculatorState& st = s.state;
    float& reg = registerOf(st, q);
    const bool multiplyOnStore = specOf(q).scaling == Scaling::MultiplyOnStore;
    // The factor enters as single precision; the scaling itself is double.
    const double factor = static_cast<float>(st.rangeFactor);

    reg = readSingle(s.readout(), s.separator);
    reg = toSingle(multiplyOnStore ? factor * reg : reg / factor);

    st.entry = EntryState::Quantity;
    st.lastOperation = q;
    st.fractionEntry = true;
    incrementOperandCount(st);

    // A guard is taken when the key's pressed state equals its test. The
    // toolkit reports a key pressed throughout its own click, from the mouse
    // or from the keyboard map alike, so the test alone decides and the view
    // has no pressed state to ask for.
    const Guard* guard = firstHolding(st, q);
    if (!guard) return;
    Operands operands(st);
    reg = toSingle(guard->formula(operands));

    // A number beyond single range cannot be shown truthfully, so it faults
    // here and the register keeps the computed result.
    const double shown = multiplyOnStore ? reg / factor : factor * reg;
    const float cut = toSingle(displayCut(shown, 3));
    s.setReadout(writeSingle(cut, s.separator));
    s.panel.readoutNote = resultNote(q, s.panel.rangeChecked);

    st.entry = EntryState::Number;
    st.operandCount = 0;
    st.resultShown = true;
}
