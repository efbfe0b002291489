// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/calculator_state.h"
#include "engine/panel.h"
#include "engine/session.h"

// The texts that tell the user what the calculator holds beyond the readout.
// A tooltip is no press: these never throw, whatever the state holds.

// The pending operation with its first operand as the operator key shows it
// ("12 +", "3 X"), or "" when none is pending.
std::string describePending(const CalculatorState& state, char separator);

// The readout's tooltip: what the number is ("F = 5,032921 МГц, из L и C"),
// then what waits for it ("Ожидает второго числа: 12 +"), then the whole
// number where the readout is too long to be shown whole; a line each.
std::string readoutTip(std::string_view note, std::string_view pending, std::string_view readout);

// What a screen reader says of the readout besides its number: the same
// parts as the tooltip, after "Индикатор", a sentence each.
std::string readoutDescription(std::string_view note, std::string_view pending, std::string_view readout);

// The pending operation for speech, the operator as a word: "12 плюс"; ""
// when none is pending.
std::string spokenPending(const CalculatorState& state, char separator);

// What a screen reader says after a press: an operator key that set an
// operation waiting says that ("ожидает 12 плюс"), as its first number is
// the readout; else the readout's note where a key or a paste left one
// ("F 5,032 мегагерца, из L и C"); else the number.
std::string spokenAfterPress(const Panel& panel, std::string_view pendingSpoken, bool operationWaits, char separator);

// What "=" describes to a screen reader, where the focus is: the readout
// and the pending operation ("7, ожидает 12 плюс").
std::string spokenState(const Panel& panel, std::string_view pendingSpoken, char separator);

// An operation as the tape records it: "12 + 5 = 17", the operands as the
// operator key read them and the operator as its key shows it.
std::string calculationLine(const Session::Calculation& calculation, char separator);

// What the first digit of the main keyboard in a run tells while those keys
// type nothing, which is how the program starts: on a laptop without a
// keypad the user would otherwise see no answer at all. The readout's note,
// and the same for speech.
inline constexpr std::string_view MainRowDigitsNote =
    "Цифры основной клавиатуры не набирают: включите «Цифры основной клавиатуры» в меню индикатора "
    "(правая кнопка мыши или клавиша Menu)";
inline constexpr std::string_view MainRowDigitsSpoken =
    "цифры основной клавиатуры не набирают; включите «Цифры основной клавиатуры» в меню индикатора: "
    "правая кнопка мыши или клавиша Menu";
