// SPDX-License-Identifier: MIT
// Copying the readout: the right mouse button on the readout opens a menu
// with "Копировать", which puts the number on the clipboard as a number,
// without the separator the entry keeps at its end. Ctrl+C stays the
// capacitance key.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "ui/calculator_window.h"
#include "window_fixture.h"

class CopyTest : public QObject, private WindowFixture {
    Q_OBJECT

    // Right-clicks the readout and returns the texts of the menu that comes
    // up, after choosing `choose` in it (or closing it when that is empty).
    QStringList rightClickReadout(const QString& choose) {
        QStringList texts;
        bool seen = false;
        QTimer::singleShot(0, this, [&] {
            // The menu runs its own event loop; the check runs inside it.
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            seen = true;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                texts << a->text();
                if (a->text() == choose) chosen = a;
            }
            if (chosen) chosen->trigger();
            menu->close();
        });
        // Through the window, as the platform delivers it: a press of the
        // right button there becomes the context menu event.
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {}, window->readoutLabel()->geometry().center());
        if (!seen) qWarning("no menu came up");
        return texts;
    }

private slots:
    void init() {
        watchBoxes();
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    void copies_the_number_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("copied");
        QTest::newRow("start") << '.' << "" << "0." << "0";
        QTest::newRow("typed whole number") << '.' << "12" << "12." << "12";
        QTest::newRow("typed fraction") << '.' << "12.5" << "12.5" << "12.5";
        QTest::newRow("comma, whole number") << ',' << "12" << "12," << "12";
        QTest::newRow("comma, fraction") << ',' << "12.5" << "12,5" << "12,5";
        QTest::newRow("negative zero") << '.' << "-" << "-0." << "-0";
        QTest::newRow("lone minus") << '.' << "5 + -" << "-" << "-";
        QTest::newRow("result") << '.' << "1 / 8 =" << "0.125" << "0.125";
        QTest::newRow("result, comma") << ',' << "1 / 8 =" << "0,125" << "0,125";
        QTest::newRow("whole result") << '.' << "7 + 5 =" << "12" << "12";
        QTest::newRow("quantity result") << '.' << "10 Lx 100 Cx Fx" << "5.034" << "5.034";
    }

    void copies_the_number() {
        QFETCH(char, separator);
        QFETCH(QString, keys);
        QFETCH(QString, readout);
        QFETCH(QString, copied);
        QVERIFY(showWindow(separator, Shown::Active));
        clickScript(keys);
        QCOMPARE(this->readout(), readout);

        const QStringList menu = rightClickReadout(QStringLiteral("Копировать"));
        QCOMPARE(menu, QStringList{QStringLiteral("Копировать")});
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // Copying changes nothing in the window.
        QCOMPARE(this->readout(), readout);
    }

    // The menu is only a menu: closing it copies nothing.
    void closing_the_menu_copies_nothing() {
        QVERIFY(showWindow('.', Shown::Active));
        clickScript("4");
        QCOMPARE(rightClickReadout(QString()), QStringList{QStringLiteral("Копировать")});
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // The key map ignores modifiers: Ctrl+C is the C key, which presses the
    // capacitance key, and the clipboard is left alone.
    void ctrl_c_presses_the_capacitance_key() {
        QVERIFY(showWindow('.', Shown::Active));
        clickScript("47");
        QSignalSpy capacitance(key("Cx"), &QPushButton::clicked);
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(capacitance.count(), 1);
        QCOMPARE(state().Capacitance, 47.0f);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    void readout_for_clipboard_data() {
        QTest::addColumn<QString>("readout");
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("copied");
        QTest::newRow("trailing point") << "12." << '.' << "12";
        QTest::newRow("trailing comma") << "12," << ',' << "12";
        QTest::newRow("zero") << "0." << '.' << "0";
        QTest::newRow("negative zero") << "-0," << ',' << "-0";
        QTest::newRow("fraction") << "12.5" << '.' << "12.5";
        QTest::newRow("exponent") << "1.234568E+20" << '.' << "1.234568E+20";
        QTest::newRow("whole result") << "12" << '.' << "12";
        QTest::newRow("lone minus") << "-" << '.' << "-";
        // A point is no separator under a comma: nothing to take off.
        QTest::newRow("point under a comma") << "12." << ',' << "12.";
    }

    void readout_for_clipboard() {
        QFETCH(QString, readout);
        QFETCH(char, separator);
        QFETCH(QString, copied);
        QCOMPARE(readoutForClipboard(readout, separator), copied);
    }
};

QTEST_MAIN(CopyTest)
#include "copy_test.moc"
