// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "texts/language.h"

// What the program says on its command line, before any window: the help,
// the line that names an option it does not know, and why no window could
// open.

std::string usageText(Language language);

// "vychislitel: unknown option '--bogus' (see vychislitel --help)".
std::string unknownOptionText(std::string_view option, Language language);

// Why the platform Qt would load has no display, and the display it tried.
enum class NoDisplay { DisplayNotSet, DisplayDoesNotOpen, WaylandDoesNotConnect, NeitherSet };
std::string noDisplayText(NoDisplay why, std::string_view display, Language language);
// "vychislitel: no display: cannot open the window (REASON)".
std::string noDisplayLine(std::string_view reason, Language language);
