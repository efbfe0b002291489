// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QLabel>
#include <QList>
#include <QPushButton>
#include <QStringList>
#include <QTest>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "box_watcher.h"
#include "key_script.h"
#include "ui/calculator_window.h"

// The window a test drives and the little it takes to drive it. A plain base
// class, not a QObject: Qt Test runs the slots of the test class alone, so the
// test's own init() and cleanup() call showWindow() and closeWindow(), and
// each test says there how long it waits for the window and which separator
// it wants.
//
// Keys are named as in a key script ("7", ".", "+", "X", "CE", "dB", "Lx",
// "K"), so that a test reads like the keys a user presses; the names the
// window gives its controls are the window's business.
class WindowFixture {
protected:
    // What a test waits for once the window is shown: drawn on the screen, or
    // also given the keyboard.
    enum class Shown { Exposed, Active };

    std::unique_ptr<CalculatorWindow> window;
    std::unique_ptr<BoxWatcher> boxes;  // only once watchBoxes() was called

    // From here on every message box is closed and kept for the test to take.
    void watchBoxes() { boxes = std::make_unique<BoxWatcher>(); }

    // Stops watching; returns the boxes that came up and no test took, each
    // one warned about.
    QList<BoxWatcher::Seen> stopWatchingBoxes() {
        const auto left = boxes ? boxes->take() : QList<BoxWatcher::Seen>{};
        boxes.reset();
        for (const auto& box : left)
            qWarning("unexpected box: %s", qPrintable(box.text));
        return left;
    }

    // A new window with the given separator, shown; false if it was not
    // exposed (or active) in time. The wait is long for a busy machine: a
    // window that comes up ends it at once.
    [[nodiscard]] bool showWindow(char separator, Shown until, int timeoutMs = 20000) {
        window = std::make_unique<CalculatorWindow>(separator);
        window->show();
        if (until == Shown::Exposed) return QTest::qWaitForWindowExposed(window.get(), timeoutMs);
        // A window manager focuses a new window by itself, but may be slow
        // to; asking for the focus as well costs nothing.
        window->activateWindow();
        return QTest::qWaitForWindowActive(window.get(), timeoutMs);
    }

    // Closes the window and stops watching; returns the boxes left over.
    QList<BoxWatcher::Seen> closeWindow() {
        const auto left = stopWatchingBoxes();
        window.reset();
        return left;
    }

    QPushButton* key(Key k) const { return window->button(k); }
    // The button of a key script token.
    QPushButton* key(std::string_view token) const {
        const auto k = keyOfToken(token);
        if (!k) qFatal("no key %.*s", int(token.size()), token.data());
        return key(*k);
    }
    QPushButton* key(const char* token) const { return key(std::string_view(token)); }
    QPushButton* key(const QString& token) const { return key(std::string_view(token.toStdString())); }

    QString readout() const { return window->readoutLabel()->text(); }

    static QString tokenOf(Key k) {
        const std::string_view t = specOf(k).token;
        return QString::fromUtf8(t.data(), qsizetype(t.size()));
    }
    // The token of the key whose button this is, "<none>" for no widget and
    // the object name of anything else.
    QString tokenOf(const QWidget* w) const {
        if (!w) return QStringLiteral("<none>");
        for (const KeySpec& entry : KeyTable)
            if (w == key(entry.key)) return tokenOf(entry.key);
        return w->objectName();
    }
    QString focusedKey() const { return tokenOf(QApplication::focusWidget()); }

    // Presses the keys of a script ("12.5 + 3 =") with `press`, one call
    // each; after each token `afterToken` gets its index. Stops at the first
    // failure a press or a token's check reports.
    void pressScript(const QString& script, const std::function<void(Key)>& press,
                     const std::function<void(int)>& afterToken = {}) {
        const auto tokens = keyScript(script.toStdString());
        for (int i = 0; i < int(tokens.size()) && !QTest::currentTestFailed(); ++i) {
            for (Key k : tokens[i])
                if (!QTest::currentTestFailed()) press(k);
            if (afterToken && !QTest::currentTestFailed()) afterToken(i);
        }
    }

    // Clicks the keys of a script with the mouse, one click each, as a user
    // does.
    void clickScript(const QString& script, const std::function<void(int)>& afterToken = {}) {
        pressScript(
            script, [this](Key k) { QTest::mouseClick(key(k), Qt::LeftButton); }, afterToken);
    }

    // Clicks a script as clickScript() does; the readout after each token.
    QStringList readoutsAfter(const QString& script) {
        QStringList after;
        clickScript(script, [&](int) { after << readout(); });
        return after;
    }

    // A state reached without the presses that lead there, as a calculator
    // test sets it on its Rig; the next press starts from it and draws it.
    const CalculatorState& state() const { return window->calculator().state(); }
    template <typename Change>
    void changeState(Change change) {
        Calculator& calculator = window->calculator();
        CalculatorState state = calculator.state();
        change(state);
        calculator.restore(state, calculator.panel().readout);
    }
    void setReadout(std::string text) {
        Calculator& calculator = window->calculator();
        calculator.restore(calculator.state(), std::move(text));
    }
};
