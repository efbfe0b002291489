// SPDX-License-Identifier: MIT
#pragma once

#include <QtGlobal>

#include "calculator/calculator_view.h"

// Qt 6.8 raises its announcements on Windows as UI Automation notifications
// itself.
#if defined(Q_OS_WIN) && QT_VERSION < QT_VERSION_CHECK(6, 8, 0)
#define VYCH_RAISES_UIA_NOTIFICATIONS 1
#include "ui/uia_notifier.h"
#endif

class QString;
class QWidget;

// Says a text to a screen reader without moving the focus: what a press
// did, after the press. From Qt 6.8 on, an announcement event, which the
// platforms' bridges hand to the screen reader as such. Before that there is
// none, and a label's changed name or description reaches Orca as an event
// without its text, which Orca does not speak. What Orca 43 does speak is a
// notification that shows, by its name; inside a status bar, without the
// word "уведомление" before it. The window holds a hidden status bar with
// one notification for that, which nobody sees. Nor does any of that reach
// NVDA or Narrator on Windows, which hear a UI Automation notification of
// the window: there each text is raised as one too (uia_notifier.h).
class Announcer {
public:
    explicit Announcer(QWidget& window);
    void announce(const QString& text, AnnouncementKind kind = AnnouncementKind::Result);

private:
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
    QWidget* window_;
#else
    QWidget* notification_;
#endif
#ifdef VYCH_RAISES_UIA_NOTIFICATIONS
    UiaNotifier uia_;
#endif
};
