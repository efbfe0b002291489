// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <optional>
#include <string>
#include <string_view>

// The window is designed in Arial and Comic Sans MS. Windows has both as
// its own, but not every Windows (nor Wine) does: where one is missing, the
// face that stands in for it on Linux, shipped with the program in FOLDER,
// is loaded and takes its place. Where Windows lacks Arial, the System face
// (the default family, bold) is drawn in DejaVu Sans Bold, as on Linux
// (fontOf takes it). The calls after the first do nothing.
void useStandInFonts(const QString& folder);

// Where the stand-ins draw the window on Windows, they are drawn with
// FreeType, as on Linux: GDI under Wine left letters out of them (the "I"
// of "I (А)", the "×"). Returns the platform argument that says so, or
// nothing where the system has Arial or the user chose the platform
// (-platform, or QT_QPA_PLATFORM, given here as qpaPlatform).
std::optional<std::string> standInFontEngine(bool systemHasArial, int argc, const char* const* argv,
                                             const char* qpaPlatform);
