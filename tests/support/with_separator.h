// SPDX-License-Identifier: MIT
#pragma once

#include <string>

// Expected readouts are written with '.'; a row that runs with both
// separators reads them in the separator it runs with.
inline std::string sep(std::string text, char separator) {
    for (char& c : text)
        if (c == '.') c = separator;
    return text;
}
