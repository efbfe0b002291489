// SPDX-License-Identifier: MIT
#include "engine/press.h"

#include "engine/entry.h"
#include "engine/operators.h"
#include "engine/reset.h"

// Digits and operators are tested first by key class. The switch then handles the point, C and CE,
// and any other key returns false without touching the session.
bool pressEntryKey(Session& s, Key key) {
    if (isDigit(key)) {
        typeDigit(s, digitOf(key));
        return true;
    }
    if (isOperator(key)) {
        pressOperator(s, operationOf(key));
        return true;
    }
    switch (key) {
    case Key::Point: typePoint(s); return true;
    case Key::Cancel: clearAll(s); return true;
    case Key::CancelEntry: clearEntry(s); return true;
    default: return false;
    }
}
