// SPDX-License-Identifier: MIT
#pragma once

#include <string_view>

// The words of the window and its menus: what the window's title, the
// items of its menus and the journal's controls say.
namespace ui_words {
inline constexpr std::string_view WindowTitle = "Вычислитель";

// The readout's menu.
inline constexpr std::string_view Copy = "Копировать";
inline constexpr std::string_view CopyWithUnit = "Копировать с единицей";
inline constexpr std::string_view Paste = "Вставить";
inline constexpr std::string_view OpenJournal = "Журнал…";
// The two remembered choices at its end.
inline constexpr std::string_view StayOnTop = "Поверх других окон";
inline constexpr std::string_view MainRowDigits = "Цифры основной клавиатуры";

// A quantity key's menu.
inline constexpr std::string_view SetFromReadout = "Задать из индикатора";
inline constexpr std::string_view Forget = "Забыть значение";
inline constexpr std::string_view CopyValue = "Копировать значение";

// The journal.
inline constexpr std::string_view Journal = "Журнал";
inline constexpr std::string_view Save = "Сохранить…";
inline constexpr std::string_view Clear = "Очистить";
inline constexpr std::string_view SaveTitle = "Сохранить журнал";
inline constexpr std::string_view SaveName = "журнал.txt";
inline constexpr std::string_view TextFiles = "Текст";
inline constexpr std::string_view AllFiles = "Все файлы";
}  // namespace ui_words
