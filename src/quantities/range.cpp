// SPDX-License-Identifier: MIT
#include "quantities/range.h"

#include "quantities/quantity_table.h"

void switchRange(Session& s) {
    const bool checked = s.panel.rangeChecked;
    for (const QuantitySpec& row : QuantityTable)
        s.panel.captions[indexOf(row.quantity)] = captionOf(row.quantity, checked);
    s.state.rangeFactor = checked ? 1000 : 1;
}
