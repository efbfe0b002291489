// SPDX-License-Identifier: MIT
#pragma once

#include <string>
#include <string_view>

#include "engine/keys.h"
#include "texts/language.h"

// What a screen reader is given to say, as opposed to what the window shows:
// units and signs as words, and nothing a synthesizer would read out as a
// mark (no colons, brackets or dashes). Numbers keep the user's separator,
// which the synthesizer of the user's language reads as the decimal mark.

// A readout's number for speech: "12" for "12." as typing leaves it, "минус
// 4" for "-4", "минус" for a lone "-", "1,5 на 10 в степени минус 6" for
// "1,5E-06".
std::string spokenNumber(std::string_view readout, char separator, Language language = Language::Russian);

// The form of a unit or any counted word that follows a number written as
// the calculator writes it. In Russian `one` after 1, 21, 31 (not 11), `few`
// after a fraction and after 2, 3 or 4 (but not 12 to 14), `many`
// otherwise: "1 метр", "2,5 метра", "12 метров".
// English has one form for 1 and another for every other number.
std::string_view agreeing(std::string_view readout, char separator, std::string_view one, std::string_view few,
                          std::string_view many, Language language = Language::Russian);

// A value on the readout in the unit the quantity's key shows now, for
// speech: "5,032 мегагерца", "10 микрогенри".
std::string spokenValue(std::string_view readout, Quantity q, bool rangeChecked, char separator,
                        Language language = Language::Russian);
