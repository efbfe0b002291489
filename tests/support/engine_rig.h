// SPDX-License-Identifier: MIT
#pragma once

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/fault.h"
#include "engine/press.h"
#include "engine/reset.h"
#include "engine/session.h"
#include "key_script.h"
#include "tagged_value_print.h"

// The chain calculator alone, on a bare session after a reset: the engine's
// keys pressed as the calculator presses them, a fault ending the press as a
// warning. What the warnings refused is kept in order.
struct EngineRig {
    explicit EngineRig(char separator = '.') : session(separator) { resetState(session); }

    std::vector<std::string> run(const std::string& script) { return runScript(*this, script); }

    void press(Key k) {
        try {
            if (!pressEntryKey(session, k)) throw std::invalid_argument("not a key of the engine");
        } catch (const Fault& fault) {
            session.warn(fault.kind() == Fault::Kind::Overflow ? Refusal::Kind::Overflow : Refusal::Kind::NotANumber);
        }
        for (const Warning& w : session.warnings)
            warnings.push_back(w.refusal.kind);
        session.warnings.clear();
    }

    const std::string& readout() const { return session.readout(); }
    CalculatorState& state() { return session.state; }
    void setReadout(std::string text) { session.setReadout(std::move(text)); }

    Session session;
    std::vector<Refusal::Kind> warnings;
};

inline const std::vector<Refusal::Kind>& warningsOf(const EngineRig& rig) { return rig.warnings; }
