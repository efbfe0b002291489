// SPDX-License-Identifier: MIT
#pragma once

// The window in this process on a real X server with a window manager,
// pressed with real keys and clicks sent through XTest: each one travels
// through the server, the window manager and Qt's xcb platform before it
// reaches a widget, while the test reads the widgets themselves.
//
// Like WindowFixture, a plain base class: Qt Test runs the slots of the test
// class alone, so the test's initTestCase() calls openDisplay() and its
// init() setUpWindow(); a test that keeps one window for the whole run shows
// it from initTestCase() instead.

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QList>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QStringList>
#include <QTest>
#include <QTimer>
#include <functional>
#include <memory>
#include <optional>

#include "keyboard_xkb.h"
#include "window_fixture.h"
#include "xdriver.h"

// The keyboard as a user has set it up on the server.
struct KeyboardSetup {
    const char* layouts;  // as setxkbmap takes them: "us" or "us,ru"
    xkb::State state;
};

// A desk with a Latin and a Russian layout and Num Lock on, with either
// layout active.
inline constexpr KeyboardSetup TwoLayoutsLatin{"us,ru", {0, true, false}};
inline constexpr KeyboardSetup TwoLayoutsRussian{"us,ru", {1, true, false}};

class X11WindowFixture : public WindowFixture {
protected:
    // How long a key or a click may take to come through the server and Qt
    // on a busy machine; one that arrives ends the wait at once.
    static constexpr int Patience = 20000;

    // The test's own connection to the server, for the whole run.
    std::unique_ptr<xdriver::XDisplay> x;

    // From initTestCase(): Qt on the xcb platform, and the server of $DISPLAY
    // with a window manager on it.
    void openDisplay() {
        QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb"));
        x = std::make_unique<xdriver::XDisplay>();
        QVERIFY(x->hasWindowManager());
    }

    // A test's start: the keyboard set up as given, whatever an earlier test
    // left, every message box watched, and a new window with the given
    // separator that has the keyboard. A test that needs no layout of its
    // own leaves the keyboard alone: a key sent soon after setxkbmap has been
    // seen lost now and then.
    void setUpWindow(char separator, const std::optional<KeyboardSetup>& keyboard = std::nullopt) {
        if (keyboard) QVERIFY(setKeyboard(*keyboard));
        watchBoxes();
        QVERIFY(showWindow(separator, Shown::Active));
    }

    // For cleanup(), with what closeWindow() or stopWatchingBoxes() returned.
    static void expectNoBoxLeft(const QList<BoxWatcher::Seen>& left) {
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    [[nodiscard]] bool setKeyboard(const KeyboardSetup& setup) const {
        return xkb::setKeyboard(x->raw(), setup.layouts, setup.state);
    }

    // Presses keys by their names as xkb::type() takes them ("KP7 Control+AB03").
    void type(const char* keys) { QVERIFY2(xkb::type(x->raw(), keys) > 0, keys); }

    xdriver::Window xWindow() const { return xdriver::Window(window->winId()); }

    // A click through the server at a point of a widget. The server counts
    // in device pixels, the widget in Qt's.
    void clickAt(const QWidget& widget, QPoint at, unsigned button = 1) {
        const QPoint global = widget.mapToGlobal(at);
        const qreal ratio = widget.devicePixelRatioF();
        x->click(qRound(global.x() * ratio), qRound(global.y() * ratio), button);
    }
    void rightClick(const QWidget& widget) { clickAt(widget, widget.rect().center(), 3); }

    // A click at the middle of a key's button; waits until the button has
    // taken it, so that a lost click shows at the key where it was lost.
    void clickKey(Key k) {
        QPushButton* b = key(k);
        QSignalSpy clicked(b, &QPushButton::clicked);
        clickAt(*b, b->rect().center());
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, Patience);
    }

    // Clicks the keys of a script through the server, as clickScript() does
    // in process.
    void clickScriptByX(const QString& script, const std::function<void(int)>& afterToken = {}) {
        pressScript(
            script, [this](Key k) { clickKey(k); }, afterToken);
    }

    // What a menu showed, read while it was up.
    struct MenuSeen {
        QStringList items;  // separators left out
        QList<bool> enabled;
    };

    // A context menu runs an event loop of its own until it closes, inside
    // the event that opened it: what the test does in the menu runs from a
    // timer in that loop and only sends what a user does. `open` opens the
    // menu, `act` works it and must close it. What the menu showed, once it
    // has closed; nothing if it never came up or never closed.
    [[nodiscard]] std::optional<MenuSeen> inMenu(const std::function<void()>& open,
                                                 const std::function<void(QMenu&)>& act) {
        std::optional<MenuSeen> seen;
        QTimer poll;
        QObject::connect(&poll, &QTimer::timeout, &poll, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (seen || !menu || !menu->isVisible()) return;
            poll.stop();
            seen.emplace();
            for (const QAction* action : menu->actions())
                if (!action->isSeparator()) {
                    seen->items << action->text();
                    seen->enabled << action->isEnabled();
                }
            act(*menu);
        });
        poll.start(20);
        open();
        if (!QTest::qWaitFor([&] { return seen && !QApplication::activePopupWidget(); }, Patience)) return std::nullopt;
        return seen;
    }

    // Clicks a menu's item as a user does. A menu without the item is
    // closed, so that the test goes on to fail rather than wait.
    void clickItem(QMenu& menu, QAction* item) { clickAt(menu, menu.actionGeometry(item).center()); }
    void clickItem(QMenu& menu, const QString& text) {
        for (QAction* action : menu.actions())
            if (action->text() == text) {
                clickItem(menu, action);
                return;
            }
        menu.close();
    }

    // Pictures are kept in the build tree for a person to look at.
    static QString screenshotPath(const QString& name) {
        return QDir(QStringLiteral(VYCH_SCREENSHOT_DIR)).filePath(name);
    }
    // A part of the screen as the server shows it, saved; false if it could
    // not be taken or saved.
    [[nodiscard]] bool saveScreen(const QString& name, const xdriver::Rect& area) const {
        return x->grabScreen(area).save(screenshotPath(name));
    }
};
