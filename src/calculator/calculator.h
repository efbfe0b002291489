// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <variant>

#include "calculator/calculator_view.h"
#include "calculator/tape.h"
#include "engine/keys.h"
#include "engine/session.h"
#include "quantities/cycle.h"
#include "quantities/paste.h"

// The whole calculator without a window: the engine and the quantity layer
// assembled on one session. Every press goes through press(), which is the
// event boundary: a fault ends the press where it arose and becomes a
// warning, and the state the earlier steps set is kept. Once the press is
// over the view is shown each warning the press raised, over the panel as it
// stood then, and finally the panel as the press left it, together with the
// texts that tell the user what the calculator holds.
class Calculator {
public:
    Calculator(CalculatorView& view, char separator);

    // What the window's load event runs once the window is placed.
    void load();
    void press(Key key);
    // A clipboard text: a number enters the readout as typed, or with a unit
    // in the units of its key; anything else is refused with a warning that
    // says why, and changes nothing.
    void paste(std::string_view text);
    // A word to the user that is no press: the readout's note shows it and
    // the view speaks it, while the registers and the readout stay as they
    // are. "=" goes on describing the number.
    void tell(std::string note, std::string_view spoken);

    // What a quantity key's menu does besides copying: "Задать из
    // индикатора" stores the readout as the key's quantity without a
    // formula; "Забыть значение" makes the register unknown again. Each is
    // a press of its own: a fault becomes a warning, and the results go on
    // the tape.
    enum class KeyAction { SetFromReadout, Forget };
    void act(Quantity q, KeyAction action);

    // "Копировать значение": the register whole, with the unit the key
    // shows ("5,032921 МГц"); empty while the register is unknown.
    std::string valueText(Quantity q) const;

    // The results shown in this run, with what made them; the view is told
    // of each new line as it comes (CalculatorView::taped).
    const Tape& tape() const { return tape_; }
    void clearTape() { tape_.clear(); }

    const CalculatorState& state() const { return session_.state; }
    const Panel& panel() const { return session_.panel; }
    char separator() const { return session_.separator; }

    // Puts the calculator into a state that would take thousands of presses
    // to reach, with the given readout; the next press starts from it and
    // draws it.
    void restore(const CalculatorState& state, std::string readout);

private:
    void run(Key key);
    void pressNow(Key key);
    void pasteNow(std::string_view text);
    struct Action {
        Quantity quantity;
        KeyAction action;
    };
    void actNow(const Action& action);
    // What a quantity key, or its "Задать из индикатора", takes besides the
    // readout: the last paste, in the key's unit. None where the key
    // refuses the paste; the warning is raised.
    std::optional<Given> givenTo(Quantity q);
    // Puts what the press computed on the tape and tells the view.
    void record();
    // Runs what came in while a press was under way, in order.
    void runQueued();
    // Shows the warnings the press raised, each over the panel it was raised
    // on; then brings what the panel tells of the state up to date, shows it
    // and, for a press of the user's, says what it did. The pending
    // operation is written out only after a press that can change it, and
    // every text only when what it tells of has changed.
    enum class Spoken { Nothing, Press, OperatorPress };
    void finish(bool operationMayChange, Spoken spoken, std::string_view said = {});

    Session session_;
    CalculatorView& view_;
    // What each quantity key's note and the readout's texts were last
    // written from: the registers the note reads, as bits, in the order
    // registersDescribed gives them.
    struct Noted {
        std::array<std::uint32_t, QuantityCount> registers;
        bool rangeChecked;
        bool operator==(const Noted&) const = default;
    };
    std::array<std::optional<Noted>, QuantityCount> noted_{};
    struct NotedReadout {
        std::string note, pending, whole;
    };
    std::optional<NotedReadout> notedReadout_;
    // The text pasted last, while it is still the readout's number: a
    // quantity key pressed next is told what the user gave it, and takes a
    // value with a unit or a part code in its own unit.
    struct Paste {
        std::string quoted;  // «4u7»
        std::optional<PastedValue> value;
    };
    std::optional<Paste> pasted_;
    bool pasteRefused_ = false;
    std::string pendingSpoken_;
    // A press that arrives while another is under way: a screen reader can
    // press a key while a warning box of the press is open. It waits for
    // the press, and its boxes, to end.
    bool pressing_ = false;
    std::deque<std::variant<Key, std::string, Action>> queued_;
    Tape tape_;
};
