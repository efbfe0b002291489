// SPDX-License-Identifier: MIT
#include "ui/running_mark.h"

#ifdef _WIN32
#include <windows.h>
#endif

void markRunning() {
#ifdef _WIN32
    // Held until the process ends, when Windows closes it: a program that
    // crashes leaves no mark behind.
    static const HANDLE mark = CreateMutexW(nullptr, FALSE, RunningMarkName);
    (void)mark;
#endif
}
