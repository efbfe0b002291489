// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"

#include <bit>
#include <cmath>
#include <cstdint>

#include "calculator/notes.h"
#include "engine/entry.h"
#include "engine/fault.h"
#include "engine/press.h"
#include "engine/reset.h"
#include "quantities/cycle.h"
#include "quantities/decibel.h"
#include "quantities/describe.h"
#include "quantities/paste.h"
#include "quantities/quantity_table.h"
#include "quantities/range.h"
#include "quantities/spoken.h"

Calculator::Calculator(CalculatorView& view, char separator) : session_(separator), view_(view) {
    // What the readout is, before start-up has drawn anything.
    session_.panel.readoutDescription = readoutDescription({}, {}, {});
}

// Start-up and "C" run the range switch with their reset: it writes the
// captions the window first shows.
void Calculator::load() {
    switchRange(session_);
    resetState(session_);
    finish(true, Spoken::Nothing);
}

void Calculator::press(Key key) {
    queued_.emplace_back(key);
    runQueued();
}

void Calculator::paste(std::string_view text) {
    queued_.emplace_back(std::string(text));
    runQueued();
}

void Calculator::act(Quantity q, KeyAction action) {
    queued_.emplace_back(Action{q, action});
    runQueued();
}

std::string Calculator::valueText(Quantity q) const {
    const float stored = registerOf(session_.state, q);
    if (stored == 0 || !std::isfinite(stored)) return {};
    return registerWithUnit(stored, q, session_.panel.rangeChecked, session_.separator);
}

void Calculator::tell(std::string note, std::string_view spoken) {
    session_.panel.readoutNote = std::move(note);
    session_.panel.readoutNoteSpoken.clear();
    finish(false, Spoken::Nothing);
    view_.announce(spoken);
}

void Calculator::runQueued() {
    if (pressing_) return;
    pressing_ = true;
    struct Done {
        bool& pressing;
        ~Done() { pressing = false; }
    } done{pressing_};
    while (!queued_.empty()) {
        auto next = std::move(queued_.front());
        queued_.pop_front();
        if (const Key* key = std::get_if<Key>(&next))
            pressNow(*key);
        else if (const Action* action = std::get_if<Action>(&next))
            actNow(*action);
        else
            pasteNow(std::get<std::string>(next));
    }
}

void Calculator::pressNow(Key key) {
    try {
        run(key);
    } catch (const Fault& fault) {
        session_.warn(fault.what());
    }
    record();
    // Any key but the range box takes the pasted number or replaces it. A
    // quantity key that refused it leaves it for the key it is meant for.
    if (key != Key::Range && !pasteRefused_) pasted_.reset();
    pasteRefused_ = false;
    // Typing, CE and the range box leave the pending operation as it was.
    // The range box says its own state, which a screen reader speaks.
    finish(!(isDigit(key) || key == Key::Point || key == Key::CancelEntry || key == Key::Range),
           key == Key::Range ? Spoken::Nothing
           : isOperator(key) ? Spoken::OperatorPress
                             : Spoken::Press);
}

void Calculator::actNow(const Action& action) {
    const Quantity q = action.quantity;
    std::string said;
    try {
        if (action.action == KeyAction::Forget) {
            forgetQuantity(session_, q);
            said = std::string(letterOf(q)) + " забыто";
        } else if (auto given = givenTo(q)) {
            setQuantity(session_, q, *given);
        }
    } catch (const Fault& fault) {
        session_.warn(fault.what());
    }
    record();
    // Forgetting leaves the readout and what was pasted for it as they were.
    if (action.action == KeyAction::SetFromReadout && !pasteRefused_) pasted_.reset();
    pasteRefused_ = false;
    finish(action.action == KeyAction::SetFromReadout, Spoken::Press, said);
}

std::optional<Given> Calculator::givenTo(Quantity q) {
    if (!pasted_) return Given{};
    Given given{{}, pasted_->quoted};
    if (pasted_->value) {
        TakenPaste taken = takenBy(*pasted_->value, q, session_.panel.rangeChecked, session_.separator);
        if (!taken.refusal.empty()) {
            pasteRefused_ = true;
            session_.warn(taken.refusal);
            return std::nullopt;
        }
        given.readout = std::move(taken.readout);
    }
    return given;
}

void Calculator::record() {
    if (session_.calculated) {
        const auto line = calculationLine(*session_.calculated, session_.separator);
        session_.results.insert(session_.results.begin(), line);
        session_.calculated.reset();
    }
    for (std::string& line : session_.results) {
        if (line.empty()) continue;
        const bool dropped = tape_.add(std::move(line));
        view_.taped(tape_.newest(), dropped);
    }
    session_.results.clear();
}

void Calculator::pasteNow(std::string_view text) {
    const auto pasted = pastedNumber(text, session_.separator, session_.panel.rangeChecked);
    if (const auto* refusal = std::get_if<std::string>(&pasted)) {
        session_.warn(*refusal);
    } else {
        const PastedNumber& number = std::get<PastedNumber>(pasted);
        const bool signTurned = enterPasted(session_, number);
        Panel& panel = session_.panel;
        panel.readoutNote = pasteNote(number, signTurned);
        panel.readoutValue.clear();
        if (!panel.readoutNote.empty())
            panel.readoutNoteSpoken =
                "вставлено " +
                (number.shownAs ? spokenValue(panel.readout, *number.shownAs, panel.rangeChecked, session_.separator)
                                : spokenNumber(panel.readout, session_.separator));
        pasted_ = Paste{quoted(text), pastedValue(text, session_.separator, signTurned)};
    }
    finish(false, Spoken::Press);
}

void Calculator::restore(const CalculatorState& state, std::string readout) {
    session_.state = state;
    session_.calculated.reset();
    session_.results.clear();
    pasted_.reset();
    session_.setReadout(std::move(readout));
}

void Calculator::finish(bool operationMayChange, Spoken spoken, std::string_view said) {
    for (Warning& warning : session_.warnings) {
        // The readout's texts as they stood at that step, too.
        Panel& shown = warning.shown;
        shown.readoutTip = readoutTip(shown.readoutNote, shown.pending, shown.readout);
        shown.readoutDescription = readoutDescription(shown.readoutNote, shown.pending, shown.readout);
        view_.draw(shown);
        view_.showWarning(warning.text);
    }
    session_.warnings.clear();

    Panel& panel = session_.panel;
    const CalculatorState& st = session_.state;
    const char sep = session_.separator;
    const bool notes = view_.showsNotes();
    for (const QuantitySpec& row : QuantityTable) {
        const int i = indexOf(row.quantity);
        const float stored = registerOf(st, row.quantity);
        panel.stored[i] = stored;
        if (!notes) continue;
        // Most presses change one register at most, and most notes read
        // one register.
        Noted now{{}, panel.rangeChecked};
        const auto read = registersDescribed(row.quantity);
        for (std::size_t r = 0; r < read.size(); ++r)
            now.registers[r] = std::bit_cast<std::uint32_t>(registerOf(st, read[r]));
        auto& noted = noted_[i];
        if (noted == now) continue;
        noted = now;
        panel.keyNotes[i] = describeQuantity(st, row.quantity, panel.rangeChecked, sep);
        panel.keyNotesSpoken[i] = describeQuantitySpoken(st, row.quantity, panel.rangeChecked, sep);
    }
    // A minus that starts the second number leaves the operation as it was:
    // what it did is the lone "-".
    bool operationSet = false;
    if (operationMayChange) {
        panel.pending = describePending(st, sep);
        std::string pendingSpoken = spokenPending(st, sep);
        operationSet = pendingSpoken != pendingSpoken_;
        pendingSpoken_ = std::move(pendingSpoken);
    }
    // Only a readout too long to show whole is told again in the texts.
    const std::string_view whole =
        panel.readout.size() > ReadoutShownWhole ? std::string_view(panel.readout) : std::string_view();
    if (notes && (!notedReadout_ || notedReadout_->note != panel.readoutNote ||
                  notedReadout_->pending != panel.pending || notedReadout_->whole != whole)) {
        notedReadout_.emplace(NotedReadout{panel.readoutNote, panel.pending, std::string(whole)});
        panel.readoutTip = readoutTip(panel.readoutNote, panel.pending, panel.readout);
        panel.readoutDescription = readoutDescription(panel.readoutNote, panel.pending, panel.readout);
    }
    if (notes) panel.spokenState = spokenState(panel, pendingSpoken_, sep);
    view_.draw(panel);
    if (!said.empty())
        view_.announce(said);
    else if (spoken != Spoken::Nothing)
        view_.announce(spokenAfterPress(panel, pendingSpoken_, spoken == Spoken::OperatorPress && operationSet, sep));
}

void Calculator::run(Key key) {
    if (pressEntryKey(session_, key)) {
        // "C" starts over in the range the box shows.
        if (key == Key::Cancel) switchRange(session_);
        return;
    }
    if (isQuantity(key)) {
        const Quantity q = quantityOf(key);
        if (auto given = givenTo(q)) pressQuantity(session_, q, *given);
        return;
    }
    switch (key) {
    case Key::Decibel: return pressDecibel(session_);
    case Key::Range:
        // A click toggles the box before its handler reads it.
        session_.panel.rangeChecked = !session_.panel.rangeChecked;
        return switchRange(session_);
    default: return;
    }
}
