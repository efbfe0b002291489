// SPDX-License-Identifier: MIT
#pragma once

#include <string>

#include "engine/outcome.h"

// Every text the program says to the user in a warning box.
namespace messages {
inline constexpr const char* Title = "Ошибка";
inline constexpr const char* Ok = "ОК";
inline constexpr const char* DivisionByZero = "На ноль не делится";
inline constexpr const char* InvalidArgument = "Недопустимый аргумент";
inline constexpr const char* Overflow = "Переполнение";
inline constexpr const char* NotANumber = "Неверное число";
// The journal's "Сохранить…" could not write the file; the system's reason follows.
inline constexpr const char* JournalNotSaved = "Журнал не сохранён: ";
}  // namespace messages

// What the box says of a refusal, in one line: for a paste, what was not
// understood (a short excerpt of the text) and what is; for an ambiguous
// text, which mark this computer uses; for a value of another quantity,
// what it measures and which keys take it.
std::string refusalText(const Refusal& refusal, char separator);

// A pasted text as a message quotes it: «4u7».
std::string quoted(std::string_view excerpt);
