// SPDX-License-Identifier: MIT
// The window on a real X server, pressed with real mouse clicks and keys sent
// through XTest, so each click travels through the server, the window manager
// and Qt's xcb platform before it reaches a button. The window lives in this
// process so that the readout is read exactly, from the label itself.
#include <QPushButton>
#include <QTest>

#include "x11_window_fixture.h"

class WindowX11Test : public QObject, private X11WindowFixture {
    Q_OBJECT

private slots:
    void initTestCase() { openDisplay(); }
    void init() { setUpWindow('.'); }
    void cleanup() { expectNoBoxLeft(closeWindow()); }

    void clicks_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("readouts");  // after each click
        auto row = [](const char* keys, const QStringList& readouts) {
            QTest::newRow(keys) << QString::fromLatin1(keys) << readouts;
        };
        row("7 5 + 3 =", {"7.", "75.", "75.", "3.", "78"});
        row("1 2 . 5 X 4 =", {"1.", "12.", "12.", "12.5", "12.5", "4.", "50"});
        row("- 8 / 2 =", {"-0.", "-8.", "-8.", "2.", "-4"});
        row("8 / 2 - 9 = CE", {"8.", "8.", "2.", "4", "9.", "-5", "0."});
        row("9 9 C", {"9.", "99.", "0."});
    }

    // Each click is followed until its button has taken it and the readout
    // shows what that key makes of it, so a lost or doubled click shows at the
    // key where it happened.
    void clicks() {
        QFETCH(QString, keys);
        QFETCH(QStringList, readouts);
        int followed = 0;
        clickScriptByX(keys, [&](int i) {
            QVERIFY(i < readouts.size());
            QTRY_COMPARE_WITH_TIMEOUT(readout(), readouts[i], Patience);
            ++followed;
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(followed, readouts.size());
    }

    void division_by_zero_box_through_real_clicks() {
        clickScriptByX("7 / 0 =");
        QList<BoxWatcher::Seen> seen;
        QTRY_VERIFY_WITH_TIMEOUT(!(seen += boxes->take()).isEmpty(), Patience);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QString::fromUtf8("Ошибка"));
        QCOMPARE(seen[0].text, QString::fromUtf8("На ноль не делится"));
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("7."), Patience);
    }

    void range_box_by_mouse() {
        QPushButton* k = key("K");
        QPushButton* r = key("Rx");
        clickScriptByX("K");
        QTRY_VERIFY_WITH_TIMEOUT(k->isChecked(), Patience);
        QCOMPARE(r->text(), QString::fromUtf8("R (кОм)"));
        clickScriptByX("K");
        QTRY_VERIFY_WITH_TIMEOUT(!k->isChecked(), Patience);
        QCOMPARE(r->text(), QString::fromUtf8("R (Ом)"));
    }

    // Enter and Escape from the real keyboard: Enter presses the focused
    // digit, Escape clears the entry and leaves the focus on it.
    void enter_and_escape_keys() {
        QPushButton* three = key("3");
        three->setFocus();
        x->tapKey(x->keycode(0xff0d));  // Return
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("3."), Patience);
        x->tapKey(x->keycode(0xff0d));
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("33."), Patience);
        x->tapKey(x->keycode(0xff1b));  // Escape
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("0."), Patience);
        QCOMPARE(QApplication::focusWidget(), three);
    }
};

QTEST_MAIN(WindowX11Test)
#include "window_x11_e2e_test.moc"
