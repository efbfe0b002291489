// SPDX-License-Identifier: MIT
#pragma once

#include <optional>
#include <string>

#include "texts/language.h"
#include "texts/start_words.h"

// What the program does before Qt starts: the options of its own, which need
// no display; and, once the toolkit has failed to start, the reason in one
// line on standard error instead of the toolkit's abort. Everything else
// on the command line is Qt's and goes to QApplication untouched.

// Russian when the first non-empty of LC_ALL, LC_MESSAGES and LANG starts
// with "ru".
Language userLanguage();

enum class Request { Window, Help, Version, UnknownOption };

// The first of --help/-h, --version/-v and an option that is neither ours
// nor Qt's decides; a Qt option's value ("-style -h") is no option.
Request requestOf(int argc, const char* const* argv);

// The language "--language ru|en" asks for, the last one given; a value
// other than those two makes the option unknown (requestOf).
std::optional<Language> languageOption(int argc, const char* const* argv);

// The line for the first option that is neither ours nor Qt's, naming it and
// pointing at --help; the program then exits with status 2.
std::string unknownOptionLine(int argc, const char* const* argv, Language language);

// "vychislitel 1.0.0": the project version.
std::string versionLine();

// The line to print when the platform Qt would load cannot open a window,
// or nothing when it can, or when it needs no display (offscreen, minimal,
// vnc...). Follows Qt's choice of platform: -platform, else QT_QPA_PLATFORM,
// else wayland in a Wayland session and xcb.
std::optional<std::string> missingDisplay(int argc, const char* const* argv, Language language);
