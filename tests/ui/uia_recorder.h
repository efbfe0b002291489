// SPDX-License-Identifier: MIT
#pragma once

#include <windows.h>

#include <string>
#include <vector>

// What a stand-in for uiautomationcore.dll (uia_recorder.cpp) was handed,
// for the test that loads it in the system's place to read.
struct RecordedNotification {
    // The window of the provider it was raised on; null for a provider the
    // stand-in did not hand out.
    HWND window;
    int kind;        // NotificationKind
    int processing;  // NotificationProcessing
    std::wstring text;
    std::wstring activity;
};

struct UiaRecord {
    // Each window UiaHostProviderFromHwnd was asked for.
    std::vector<HWND> providersAsked;
    std::vector<RecordedNotification> raised;
    // Providers handed out and not released yet.
    int providersHeld = 0;
    // UiaHostProviderFromHwnd fails from now on, as for a window that is
    // going away.
    bool refuseProviders = false;
};

// The stand-in exports its record as "uiaRecord".
using UiaRecordOf = UiaRecord* (*)();
