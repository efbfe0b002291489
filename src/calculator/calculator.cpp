// SPDX-License-Identifier: MIT
#include "calculator/calculator.h"

#include "engine/entry.h"
#include "engine/fault.h"
#include "engine/press.h"
#include "engine/reset.h"
#include "quantities/cycle.h"
#include "quantities/decibel.h"
#include "quantities/paste.h"
#include "quantities/pasted_text.h"
#include "quantities/quantity_table.h"
#include "quantities/range.h"
#include "texts/describe.h"
#include "texts/messages.h"
#include "texts/notes.h"

namespace {

Refusal refusalOf(const Fault& fault) {
    return {fault.kind() == Fault::Kind::Overflow ? Refusal::Kind::Overflow : Refusal::Kind::NotANumber, {}};
}

}  // namespace

Calculator::Calculator(CalculatorView& view, char separator, Language language)
    : session_(separator), view_(view), language_(language) {
    // What the readout is, before start-up has drawn anything.
    panel_.readoutDescription = readoutDescription({}, {}, {}, language_);
}

void Calculator::setLanguage(Language language) {
    if (language == language_) return;
    language_ = language;
    finish(Spoken::Nothing);
}

// Start-up and "C" run the range switch with their reset.
void Calculator::load() {
    switchRange(session_);
    resetState(session_);
    finish(Spoken::Nothing);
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
    if (!registerKnown(stored)) return {};
    return registerWithUnit(stored, q, session_.rangeChecked, session_.separator, language_);
}

void Calculator::tellMainRowDigitsOff() {
    const Outcome told = MainRowDigitsOff{};
    session_.tellOfReadout(told);
    finish(Spoken::Nothing);
    view_.announce(spokenAside(told, language_), CalculatorView::Told::News, AnnouncementKind::Warning);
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
    bool pasteKept = false;
    try {
        pasteKept = run(key);
    } catch (const Fault& fault) {
        session_.warn(refusalOf(fault));
    }
    record();
    // Any key but the range box takes the pasted number or replaces it. A
    // quantity key that refused it leaves it for the key it is meant for.
    if (key != Key::Range && !pasteKept) pasted_.reset();
    // The range box says its own state, which a screen reader speaks.
    finish(key == Key::Range ? Spoken::Nothing : isOperator(key) ? Spoken::OperatorPress : Spoken::Press);
}

void Calculator::actNow(const Action& action) {
    const Quantity q = action.quantity;
    bool pasteKept = false;
    try {
        if (action.action == KeyAction::Forget) {
            forgetQuantity(session_, q);
        } else {
            Taking taking = givenTo(q);
            pasteKept = taking.given ? !setQuantity(session_, q, *taking.given) : taking.pasteRefused;
        }
    } catch (const Fault& fault) {
        session_.warn(refusalOf(fault));
    }
    record();
    // Forgetting leaves the readout and what was pasted for it as they were.
    if (action.action == KeyAction::SetFromReadout && !pasteKept) pasted_.reset();
    finish(Spoken::Press);
}

Calculator::Taking Calculator::givenTo(Quantity q) {
    if (!pasted_) return {Given{}};
    Given given{{}, pasted_->excerpt};
    if (pasted_->value) {
        auto taken = takenBy(*pasted_->value, q, session_.rangeChecked, session_.separator);
        if (auto* refusal = std::get_if<Refusal>(&taken)) {
            session_.warn(std::move(*refusal));
            return {std::nullopt, true};
        }
        given.readout = std::move(std::get<std::string>(taken));
    }
    return {std::move(given)};
}

void Calculator::record() {
    const auto add = [this](std::string line) {
        if (line.empty()) return;
        const bool dropped = tape_.add(std::move(line));
        view_.taped(tape_.newest(), dropped);
    };
    for (const Outcome& outcome : session_.outcomes) {
        add(tapeLine(outcome, session_.separator, language_));
        add(tapeAside(outcome, session_.separator, language_));
    }
    // A box is gone once it is closed; the journal keeps what it said.
    for (const Warning& warning : session_.warnings)
        add(tapeLine(warning.refusal, session_.separator, language_));
}

void Calculator::pasteNow(std::string_view text) {
    auto pasted = pastedNumber(text, session_.separator, session_.rangeChecked);
    if (auto* refusal = std::get_if<Refusal>(&pasted)) {
        session_.warn(std::move(*refusal));
    } else {
        const PastedNumber& number = std::get<PastedNumber>(pasted);
        const bool signTurned = enterPasted(session_, number);
        session_.tellOfReadout(NumberPasted{number, signTurned, session_.rangeChecked});
        pasted_ = Paste{excerpt(text), pastedValue(text, session_.separator, signTurned)};
    }
    record();
    finish(Spoken::Press);
}

void Calculator::restore(const CalculatorState& state, std::string readout) {
    session_.state = state;
    session_.outcomes.clear();
    pasted_.reset();
    session_.setReadout(std::move(readout));
}

Panel Calculator::panelNow(const ReadoutShown& shown) {
    return panelOf({shown.state, shown.readout, shown.subject, shown.rangeChecked, session_.separator, language_},
                   notes_);
}

void Calculator::finish(Spoken spoken) {
    std::optional<Refusal> refused;
    for (Warning& warning : session_.warnings) {
        view_.draw(panelNow(warning.shown));
        view_.showWarning(refusalText(warning.refusal, session_.separator, language_));
        refused = std::move(warning.refusal);
    }
    session_.warnings.clear();

    // A minus that starts the second number leaves the operation as it was:
    // what it did is the lone "-".
    const std::string pendingBefore = panel_.pendingSpoken;
    renderPanel({session_.state, session_.readout(), session_.subject(), session_.rangeChecked, session_.separator,
                 language_, refused ? &*refused : nullptr},
                notes_, panel_);
    view_.draw(panel_);

    std::string aside;
    for (const Outcome& outcome : session_.outcomes)
        if (std::string said = spokenAside(outcome, language_); !said.empty()) aside = std::move(said);
    session_.outcomes.clear();
    // Heard as the eye sees it: a press whose readout shows the warning
    // mark warns.
    const AnnouncementKind kind = panel_.warns ? AnnouncementKind::Warning : AnnouncementKind::Result;
    if (!aside.empty())
        view_.announce(aside, CalculatorView::Told::News, kind);
    else if (spoken != Spoken::Nothing)
        view_.announce(spokenAfterPress(panel_.readout, panel_.readoutNoteSpoken, panel_.pendingSpoken,
                                        spoken == Spoken::OperatorPress && panel_.pendingSpoken != pendingBefore,
                                        session_.separator, language_),
                       CalculatorView::Told::State, kind);
}

bool Calculator::run(Key key) {
    if (pressEntryKey(session_, key)) {
        // "C" starts over in the range the box shows.
        if (key == Key::Cancel) switchRange(session_);
        return false;
    }
    if (isQuantity(key)) {
        const Quantity q = quantityOf(key);
        Taking taking = givenTo(q);
        return taking.given ? !pressQuantity(session_, q, *taking.given) : taking.pasteRefused;
    }
    switch (key) {
    case Key::Decibel:
        // A level is taken of a ratio: a paste that names a quantity is
        // left for that quantity's key.
        if (pasted_ && pasted_->value && pasted_->value->text.unit) {
            session_.warn(Refusal{Refusal::Kind::PasteNotARatio, pasted_->excerpt,
                                  quantityShowing(*pasted_->value->text.unit).quantity});
            return true;
        }
        pressDecibel(session_);
        return false;
    case Key::Range:
        // A click toggles the box before its handler reads it.
        session_.rangeChecked = !session_.rangeChecked;
        switchRange(session_);
        return false;
    default: return false;
    }
}
