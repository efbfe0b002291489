// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/outcome.h"
#include "engine/session.h"
#include "texts/language.h"

// What a press did, said: the readout's note, its spoken form and the value
// it copies with a unit, from the outcome the readout shows; the tape's line
// of an outcome; the pending operation. A note is no press: these never
// throw, whatever the state holds.

// The pending operation with its first operand as the operator key shows it
// ("12 +", "3 X"), or "" when none is pending.
std::string describePending(const CalculatorState& state, char separator);

// The pending operation for speech, the operator as a word: "12 плюс"; ""
// when none is pending.
std::string spokenPending(const CalculatorState& state, char separator, Language language = Language::Russian);

// What the number on the readout is, from the outcome that put it there: a
// quantity key's result ("F = 5,032921 МГц, из L и C"), a level, a value
// pasted with a unit ("47 нФ = 47000 пФ"). Empty where the readout is just a
// number.
std::string readoutNote(const ReadoutSubject& subject, char separator, Language language = Language::Russian);
// Whether the note warns: the key did what the user may not have meant. It
// took the readout where it could not compute, or the value the key before
// it showed; it computed instead of taking the number just given; or it did
// away with an operation that waited for its second number.
bool readoutWarns(const ReadoutSubject& subject);
// The same made for speech: "F 5 целых 33 тысячных мегагерца, из L и C".
// Empty where the readout is just a number.
std::string readoutNoteSpoken(const ReadoutSubject& subject, std::string_view readout, char separator,
                              Language language = Language::Russian);
// The value the note is about, whole and with its unit, where the note names
// a register: "5,032921 МГц" while the readout shows [5.032]. Empty otherwise.
std::string readoutValue(const ReadoutSubject& subject, char separator, Language language = Language::Russian);

// The line the tape records for an outcome: "12 + 5 = 17",
// "F = 5,032921 МГц (L = 10 мкГ, C = 100 пФ)"; empty for one it does not
// record (a paste).
std::string tapeLine(const Outcome& outcome, char separator, Language language = Language::Russian);
// The line after it where the press left out what the user gave it, or
// cancelled an operation that waited: "C: набранное 110 не принято",
// "12 - отменено"; empty where there is none.
std::string tapeAside(const Outcome& outcome, char separator, Language language = Language::Russian);
// The line of a refusal, so that the journal keeps what a box said once:
// what was refused and why ("1 / 0: на ноль не делится"), or where the
// refusal knows no operands, the box's words.
std::string tapeLine(const Refusal& refusal, char separator, Language language = Language::Russian);

// What a screen reader says of an outcome that leaves the readout's number
// alone ("C забыто"); empty for the others, which the readout tells.
std::string spokenAside(const Outcome& outcome, Language language = Language::Russian);

// The readout's tooltip: what the number is ("F = 5,032921 МГц, из L и C"),
// then what waits for it ("Ожидает второго числа: 12 +"), then the whole
// number where the readout is too long to be shown whole; a line each.
std::string readoutTip(std::string_view note, std::string_view pending, std::string_view readout,
                       Language language = Language::Russian);

// What a screen reader says of the readout besides its number: the same
// parts as the tooltip, after "Индикатор", a sentence each.
std::string readoutDescription(std::string_view note, std::string_view pending, std::string_view readout,
                               Language language = Language::Russian);

// What a screen reader says after a press: an operator key that set an
// operation waiting says that ("ожидает 12 плюс"), as its first number is
// the readout; else the readout's spoken note where it has one; else the
// number.
std::string spokenAfterPress(std::string_view readout, std::string_view noteSpoken, std::string_view pendingSpoken,
                             bool operationWaits, char separator, Language language = Language::Russian);

// What "=" describes to a screen reader, where the focus is: the readout
// and the pending operation ("7, ожидает 12 плюс").
std::string spokenState(std::string_view readout, std::string_view noteSpoken, std::string_view pendingSpoken,
                        char separator, Language language = Language::Russian);
