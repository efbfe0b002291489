// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

#include "calculator/calculator_view.h"

// Raises a text as a UI Automation notification of a top-level window,
// which NVDA and Narrator speak as it comes: Qt 6.4 has no announcement of
// its own to hand them. The function came with Windows 10 1709 and is
// looked up when the notifier is made: where the system lacks it (an older
// Windows, Wine) the notifier raises nothing and nothing else changes.
class UiaNotifier {
public:
    UiaNotifier();

    // Whether the system has what raising takes.
    bool raises() const { return raise_ && hostProvider_; }
    void raise(WId window, const QString& text, AnnouncementKind kind) const;

    // Where notifiers made from now on look for the functions: a DLL in
    // place of the system's uiautomationcore.dll, by its full path, for a
    // test to see what they are handed; empty for the system's again. Only
    // code in the process can call it: nothing from outside chooses a DLL.
    static void lookInForTests(const QString& dllPath);

private:
    QFunctionPointer raise_ = nullptr;
    QFunctionPointer hostProvider_ = nullptr;
};
