// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/calculator_state.h"
#include "engine/outcome.h"

// What the readout stands for, until a key changes its number: the outcome
// that put it there (a quantity key's result, a level, a paste with a unit).
using ReadoutSubject = std::optional<Outcome>;

// The readout and what it tells, as a step of a press left them: a warning
// box is shown over the readout it is about.
struct ReadoutShown {
    std::string readout;
    ReadoutSubject subject;
    CalculatorState state;
    bool rangeChecked;
};

// A warning a press raised, with the readout as the press had left it at
// that step.
struct Warning {
    Refusal refusal;
    ReadoutShown shown;
};

// What every handler works on: the state record, the readout (which is also
// the entry buffer), the range box's state (the only record of the range),
// the user's decimal separator, and what the running press did and the
// warnings it raised. Handlers never reach a window and write no words: the
// press that ran them has its outcomes said once it is over.
struct Session {
    explicit Session(char sep) : separator(sep) {}

    CalculatorState state;
    bool rangeChecked = false;
    char separator;
    std::vector<Warning> warnings;
    // What the running press did, in order; emptied by the caller before
    // each press.
    std::vector<Outcome> outcomes;

    const std::string& readout() const { return readout_; }
    const ReadoutSubject& subject() const { return subject_; }
    // A key that changes the number ends what the readout told of it.
    void setReadout(std::string text) {
        if (readout_ == text) return;
        readout_ = std::move(text);
        subject_.reset();
    }
    // What the press did; about the number on the readout where it says so.
    void record(Outcome outcome, bool aboutReadout) {
        if (aboutReadout) subject_ = outcome;
        outcomes.push_back(std::move(outcome));
    }
    void tellOfReadout(Outcome outcome) { subject_ = std::move(outcome); }
    // Fixed readout texts are written with the user's separator: "0." is "0,"
    // under a comma locale.
    std::string withSeparator(std::string_view fixed) const;
    // The press goes on; its box comes up over the readout as it stands now.
    void warn(Refusal refusal) { warnings.push_back({std::move(refusal), {readout_, subject_, state, rangeChecked}}); }
    void warn(Refusal::Kind kind) { warn(Refusal{kind, {}}); }

private:
    std::string readout_;
    ReadoutSubject subject_;
};

// operandCount is a 16-bit count: an increment from 32767 is an overflow
// fault that leaves it at 32767.
void incrementOperandCount(CalculatorState& state);
