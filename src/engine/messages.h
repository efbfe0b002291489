// SPDX-License-Identifier: MIT
#pragma once

// Every text the program says to the user in a warning box.
namespace messages {
inline constexpr const char* Title = "Ошибка";
inline constexpr const char* DivisionByZero = "На ноль не делится";
inline constexpr const char* InvalidArgument = "Недопустимый аргумент";
inline constexpr const char* Overflow = "Переполнение";
inline constexpr const char* NotANumber = "Неверное число";
}  // namespace messages
