// SPDX-License-Identifier: MIT
#pragma once

#include <array>
#include <optional>
#include <string_view>

// The languages the program speaks. Russian is the window's own; English is
// the user's choice. The decimal separator is the locale's, whatever the
// language.
enum class Language { Russian, English };

inline constexpr int LanguageCount = 2;

// As the command line and the settings write them: "ru", "en".
constexpr std::string_view codeOf(Language language) { return language == Language::English ? "en" : "ru"; }
constexpr std::optional<Language> languageOfCode(std::string_view code) {
    if (code == "ru") return Language::Russian;
    if (code == "en") return Language::English;
    return std::nullopt;
}
