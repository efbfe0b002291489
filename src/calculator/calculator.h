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
#include "texts/language.h"
#include "texts/panel.h"

// The whole calculator without a window: the engine and the quantity layer
// assembled on one session. Every press goes through press(), which is the
// event boundary: a fault ends the press where it arose and becomes a
// warning, and the state the earlier steps set is kept. Once the press is
// over the view is shown each warning the press raised, over the panel as it
// stood then, and finally the panel as the press left it, together with the
// texts that tell the user what the calculator holds.
class Calculator {
public:
    Calculator(CalculatorView& view, char separator, Language language = Language::Russian);

    // The language every text is made in from now on; the panel is drawn
    // again in it. Lines already on the tape stay as they were written.
    void setLanguage(Language language);
    Language language() const { return language_; }

    // What the window's load event runs once the window is placed.
    void load();
    void press(Key key);
    // A clipboard text: a number enters the readout as typed, or with a unit
    // in the units of its key; anything else is refused with a warning that
    // says why, and changes nothing.
    void paste(std::string_view text);
    // The first main-row digit of a run while those keys type nothing: no
    // press, but the readout's note says how to make them type and the view
    // speaks it, while the registers and the readout stay as they are.
    void tellMainRowDigitsOff();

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
    // What the view was last given to draw: the panel of the state as the
    // last press left it.
    const Panel& panel() const { return panel_; }
    bool rangeChecked() const { return session_.rangeChecked; }
    // What the number on the readout stands for, as its note tells it.
    const ReadoutSubject& subject() const { return session_.subject(); }
    char separator() const { return session_.separator; }

    // Puts the calculator into a state that would take thousands of presses
    // to reach, with the given readout; the next press starts from it and
    // draws it.
    void restore(const CalculatorState& state, std::string readout);

private:
    // Returns whether a paste the key refused is kept for the next key.
    bool run(Key key);
    void pressNow(Key key);
    void pasteNow(std::string_view text);
    struct Action {
        Quantity quantity;
        KeyAction action;
    };
    void actNow(const Action& action);
    // What a quantity key, or its "Задать из индикатора", takes besides the
    // readout: the last paste, in the key's unit. None where the key
    // refuses the paste; the warning is raised, and the paste is kept for
    // the key it is meant for.
    struct Taking {
        std::optional<Given> given;
        bool pasteRefused = false;
    };
    Taking givenTo(Quantity q);
    // Puts what the press did, and what it refused, on the tape and tells
    // the view.
    void record();
    // Runs what came in while a press was under way, in order.
    void runQueued();
    // Shows the warnings the press raised, each over the readout it was
    // raised on; then the panel the press left and, for a press of the
    // user's, says what it did.
    enum class Spoken { Nothing, Press, OperatorPress };
    void finish(Spoken spoken);
    Panel panelNow(const ReadoutShown& shown);

    Session session_;
    CalculatorView& view_;
    Language language_;
    Panel panel_;
    KeyNoteMemo notes_;
    // The text pasted last, while it is still the readout's number: a
    // quantity key pressed next is told what the user gave it, and takes a
    // value with a unit or a part code in its own unit.
    struct Paste {
        std::string excerpt;  // 4u7, as a note quotes it
        std::optional<PastedValue> value;
    };
    std::optional<Paste> pasted_;
    // A press that arrives while another is under way: a screen reader can
    // press a key while a warning box of the press is open. It waits for
    // the press, and its boxes, to end.
    bool pressing_ = false;
    std::deque<std::variant<Key, std::string, Action>> queued_;
    Tape tape_;
};
