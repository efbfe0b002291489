// SPDX-License-Identifier: MIT
#pragma once

// While the window is open, the program holds a named mutex in the user's
// session: the installer and the uninstaller look for it and wait for the
// program to be closed rather than leave it half-replaced or half-removed.
// The name is packaging/windows/installer.nsi's too. Does nothing outside
// Windows.
inline constexpr wchar_t RunningMarkName[] = L"Local\\Vychislitel.Running";

void markRunning();
