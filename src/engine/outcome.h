// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <variant>
#include <vector>

#include "engine/keys.h"
#include "engine/pasted_number.h"
#include "engine/tagged_value.h"

// What a press did, as data. Handlers record these and never a sentence:
// the texts library says them, for the eye, the ear and the tape, in the
// user's language, after the press.

// An operation the operator key computed: both operands as the key read
// them, and the result.
struct Calculated {
    TaggedValue first;
    Operation op;
    TaggedValue second;
    TaggedValue result;
    bool operator==(const Calculated&) const = default;
};

// What a quantity key was given besides the readout: a pasted text, as a
// message quotes it, without the quotation marks ("4u7"); empty where the
// key took the readout.
struct Origin {
    std::string pasted;
    bool operator==(const Origin&) const = default;
};

// Two known registers that no formula takes, and why.
struct Blocked {
    Quantity first, second;
    bool oppositeSigns;  // else their product is too small for single precision
    bool operator==(const Blocked&) const = default;
};

// A number the user had just given a key that computed instead of taking
// it: a typed number as typed, or a paste as a message quotes it.
struct NotTaken {
    std::string given;
    bool pasted;
    bool operator==(const NotTaken&) const = default;
};

// A register, with the value it had once the press was over and the range
// its key showed then: a note keeps telling of the number it was made for.
struct StoredValue {
    Quantity quantity;
    float value;
    bool operator==(const StoredValue&) const = default;
};

// An operation that waited for its second number ("12 −") when a quantity
// or dB key took the readout: the key's value starts a new chain, and the
// operation is gone.
struct WaitingOperation {
    TaggedValue first;
    Operation op;
    bool operator==(const WaitingOperation&) const = default;
};

// A quantity key computed its register from a pair; where the third
// formulas settled F first, the new F too.
struct QuantityComputed {
    StoredValue result;
    StoredValue first, second;
    std::optional<float> frequency;
    std::optional<NotTaken> notTaken;
    bool rangeChecked;
    std::optional<WaitingOperation> dropped = {};
    bool operator==(const QuantityComputed&) const = default;
};

// A quantity key took the readout (or a paste) as its value; blocked lists
// known pairs that no formula took. ofAnotherKey: nothing was given to this
// key; the readout held what the quantity or dB key before it showed, and
// the key found no two known registers to compute from.
struct QuantityTaken {
    StoredValue taken;
    Origin origin;
    std::vector<Blocked> blocked;
    bool rangeChecked;
    bool ofAnotherKey = false;
    std::optional<WaitingOperation> dropped = {};
    bool operator==(const QuantityTaken&) const = default;
};

// "Задать из индикатора" from a key's menu: stored without a formula.
struct QuantitySet {
    StoredValue set;
    Origin origin;
    bool rangeChecked;
    std::optional<WaitingOperation> dropped = {};
    bool operator==(const QuantitySet&) const = default;
};

// "Забыть значение": the register is unknown again.
struct QuantityForgotten {
    Quantity quantity;
    bool operator==(const QuantityForgotten&) const = default;
};

// The dB key: the level in single precision, the shown cut, and the ratio it
// was taken of as the readout held it.
struct LevelComputed {
    float decibels;
    double shown;
    bool powerRatio;  // right after P: 10·log10
    std::string ratio;
    std::optional<WaitingOperation> dropped = {};
    bool operator==(const LevelComputed&) const = default;
};

// A number pasted into the readout; signTurned: a waiting minus made it
// negative.
struct NumberPasted {
    PastedNumber number;
    bool signTurned;
    bool rangeChecked;
    bool operator==(const NumberPasted&) const = default;
};

// The first main-row digit of a run, while those keys type nothing.
struct MainRowDigitsOff {
    bool operator==(const MainRowDigitsOff&) const = default;
};

using Outcome = std::variant<Calculated, QuantityComputed, QuantityTaken, QuantitySet, QuantityForgotten, LevelComputed,
                             NumberPasted, MainRowDigitsOff>;

// Why a press, or a step of it, was refused: what a warning box says.
struct Refusal {
    enum class Kind {
        DivisionByZero,
        InvalidArgument,  // no logarithm of zero
        Overflow,
        NotANumber,
        PasteNotUnderstood,
        PasteAmbiguous,  // "1.000": a thousand or one?
        PasteTooLong,
        PasteOutOfRange,
        PasteOtherQuantity,  // "47 nF" for L: quantity names what the text measures
        PasteNotARatio,      // "47 nF" for dB: quantity names what the text measures
        PasteTooSmall,       // "1e-50" for C: the register would hold 0 or lose digits
    };
    Kind kind;
    std::string text = {};  // the pasted text, for the paste refusals
    Quantity quantity = Quantity::L;
    // What the refused step was given, for the journal to say what was
    // refused: the dividend and the divisor; the ratio the dB key read.
    // Empty for a fault, which ends a press wherever it arises.
    std::vector<TaggedValue> operands = {};
    bool operator==(const Refusal&) const = default;
};
