// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QList>
#include <QStringList>
#include <QTest>
#include <memory>

#include "box_watcher.h"
#include "ui/calculator_window.h"

// The window a test drives and the little it takes to drive it. A plain base
// class, not a QObject: Qt Test runs the slots of the test class alone, so the
// test's own init() and cleanup() call showWindow() and closeWindow(), and
// each test says there how long it waits for the window and which separator
// it wants.
class WindowFixture {
protected:
    // What a test waits for once the window is shown: drawn on the screen, or
    // also given the keyboard.
    enum class Shown { Exposed, Active };

    std::unique_ptr<CalculatorWindow> window;
    std::unique_ptr<BoxWatcher> boxes;  // only once watchBoxes() was called

    // From here on every message box is closed and kept for the test to take.
    void watchBoxes() { boxes = std::make_unique<BoxWatcher>(); }

    // A new window with the given separator, shown; false if it was not
    // exposed (or active) in time.
    [[nodiscard]] bool showWindow(char separator, Shown until) {
        window = std::make_unique<CalculatorWindow>(separator);
        window->show();
        return until == Shown::Active ? QTest::qWaitForWindowActive(window.get())
                                      : QTest::qWaitForWindowExposed(window.get());
    }

    // Closes the window and stops watching; returns the boxes that came up
    // and no test took, each one warned about.
    QList<BoxWatcher::Seen> closeWindow() {
        const auto left = boxes ? boxes->take() : QList<BoxWatcher::Seen>{};
        window.reset();
        boxes.reset();
        for (const auto& box : left) qWarning("unexpected box: %s", qPrintable(box.text));
        return left;
    }

    template <typename T = QWidget>
    T* control(const QString& name) {
        auto* w = window->findChild<T*>(name);
        if (!w) qFatal("no control %s", qPrintable(name));
        return w;
    }
    QString focused() const {
        QWidget* f = QApplication::focusWidget();
        return f ? f->objectName() : QStringLiteral("<none>");
    }
    void click(const QString& name) { QTest::mouseClick(control(name), Qt::LeftButton); }
    void clickAll(const QStringList& names) {
        for (const auto& n : names) click(n);
    }
};
