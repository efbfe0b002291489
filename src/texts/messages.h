// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/outcome.h"
#include "texts/language.h"

// What the box says of a refusal, in one line: for a paste, what was not
// understood (a short excerpt of the text) and what is; for an ambiguous
// text, which mark this computer uses; for a value of another quantity,
// what it measures and which keys take it. Every box is titled as
// phrasesOf(language).title says, with one button named .ok.
std::string refusalText(const Refusal& refusal, char separator, Language language = Language::Russian);

// The box of a choice that cannot be written to `where` (a file, or a key
// of the registry): the choice holds until the program closes.
std::string choicesNotSavedText(std::string_view where, Language language = Language::Russian);

// A pasted text as a message quotes it: «4u7», “4u7”.
std::string quoted(std::string_view excerpt, Language language = Language::Russian);

// The box of a refusal that quotes nothing: "На ноль не делится".
inline std::string boxText(Refusal::Kind kind, Language language = Language::Russian) {
    return refusalText(Refusal{kind, {}}, '.', language);
}

// A check item's state, as a screen reader is told it beside the item:
// "не отмечено".
std::string checkState(bool checked, Language language = Language::Russian);
// A check item just chosen, with its new state: "Поверх других окон,
// отмечено".
std::string checkChosen(std::string_view item, bool checked, Language language = Language::Russian);
// A menu opened by a key, as it is said before its first item: whose menu
// it is, by the name of its control: "Индикатор, меню".
std::string menuOpened(std::string_view whose, Language language = Language::Russian);
