// SPDX-License-Identifier: MIT
#pragma once

#include <memory>

class QEvent;
class QObject;

// The keys as the screen reader should see them. A screen reader sees each
// key before the program does and may take it for itself: Orca's desktop
// layout keeps the keypad for its review commands unless the key comes with
// Num Lock on. Qt's accessibility bridge tells the registry of each key but
// leaves Num Lock out of the modifiers it reports (Qt 6.4), so Orca takes
// keypad 7 for "previous line", keypad + for "read all", keypad Enter for
// "where am I", with Num Lock on as with it off. This relay tells the
// registry of every key itself, Num Lock included, in place of the bridge,
// and delivers the key once the screen reader has let it through, as the
// bridge would. Where there is no accessibility bus, or no Qt bridge is
// active, it takes nothing and the keys go on as before.
//
// Application::notify hands it each event first, ahead of every event
// filter, the bridge's among them: the bridge reports only the key events
// the window system sent, and the relay delivers its keys as posted events.
class KeyRelay {
public:
    KeyRelay();
    ~KeyRelay();
    KeyRelay(const KeyRelay&) = delete;
    KeyRelay& operator=(const KeyRelay&) = delete;

    // True when the relay took the event: it is delivered later, or never
    // when the screen reader keeps it.
    bool take(QObject* receiver, QEvent* event);

private:
    struct Private;
    std::unique_ptr<Private> d_;
};
