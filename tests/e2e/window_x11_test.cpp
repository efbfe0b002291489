// SPDX-License-Identifier: MIT
// The window on a real X server, pressed with real mouse clicks and keys sent
// through XTest, so each click travels through the server, the window manager
// and Qt's xcb platform before it reaches a button. The window lives in this
// process so that the readout is read exactly, from the label itself.
#include <QLabel>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <memory>

#include "../ui/window_fixture.h"
#include "ui/calculator_window.h"
#include "xdriver.h"

class WindowX11Test : public QObject, private WindowFixture {
    Q_OBJECT

    std::unique_ptr<xdriver::XDisplay> x;

    QString readout() const { return window->readoutLabel()->text(); }

    // A click at the middle of a button, wherever on the screen it is; waits
    // until the button has taken it.
    void clickKey(const QString& name) {
        auto* b = window->findChild<QPushButton*>(name);
        QVERIFY2(b, qPrintable(name));
        QSignalSpy clicked(b, &QPushButton::clicked);
        const QPoint centre = b->mapToGlobal(b->rect().center());
        const qreal ratio = b->devicePixelRatioF();
        x->click(qRound(centre.x() * ratio), qRound(centre.y() * ratio));
        QTRY_COMPARE_WITH_TIMEOUT(clicked.count(), 1, 5000);
    }

private slots:
    void initTestCase() { QCOMPARE(QGuiApplication::platformName(), QStringLiteral("xcb")); }

    void init() {
        x = std::make_unique<xdriver::XDisplay>();
        watchBoxes();
        QVERIFY(showWindow('.', Shown::Active));
    }

    void cleanup() {
        const auto left = closeWindow();
        x.reset();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    void clicks_data() {
        QTest::addColumn<QStringList>("keys");
        QTest::addColumn<QStringList>("readouts");  // after each click
        QTest::newRow("7 5 + 3 =") << QStringList{"Number7", "Number5", "Operator1", "Number3", "Operator4"}
                                   << QStringList{"7.", "75.", "75.", "3.", "78"};
        QTest::newRow("1 2 . 5 X 4 =")
            << QStringList{"Number1", "Number2", "Decmal", "Number5", "Operator2", "Number4", "Operator4"}
            << QStringList{"1.", "12.", "12.", "12.5", "12.5", "4.", "50"};
        QTest::newRow("- 8 / 2 =") << QStringList{"Operator3", "Number8", "Operator0", "Number2", "Operator4"}
                                   << QStringList{"-0.", "-8.", "-8.", "2.", "-4"};
        QTest::newRow("8 / 2 - 9 = CE")
            << QStringList{"Number8", "Operator0", "Number2", "Operator3", "Number9", "Operator4", "CancelEntry"}
            << QStringList{"8.", "8.", "2.", "4", "9.", "-5", "0."};
        QTest::newRow("9 9 C") << QStringList{"Number9", "Number9", "Cancel"} << QStringList{"9.", "99.", "0."};
    }

    // Each click is followed until its button has taken it and the readout
    // shows what that key makes of it, so a lost or doubled click shows at the
    // key where it happened.
    void clicks() {
        QFETCH(QStringList, keys);
        QFETCH(QStringList, readouts);
        for (int i = 0; i < keys.size(); ++i) {
            clickKey(keys[i]);
            QTRY_COMPARE_WITH_TIMEOUT(readout(), readouts[i], 5000);
        }
    }

    void division_by_zero_box_through_real_clicks() {
        for (const char* key : {"Number7", "Operator0", "Number0", "Operator4"}) clickKey(QString::fromLatin1(key));
        QList<BoxWatcher::Seen> seen;
        QTRY_VERIFY_WITH_TIMEOUT(!(seen += boxes->take()).isEmpty(), 5000);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QString::fromUtf8("Ошибка"));
        QCOMPARE(seen[0].text, QString::fromUtf8("На ноль не делится"));
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("7."), 5000);
    }

    void range_box_by_mouse() {
        auto* k = window->findChild<QPushButton*>(QStringLiteral("K"));
        auto* r = window->findChild<QPushButton*>(QStringLiteral("Rx"));
        clickKey(QStringLiteral("K"));
        QTRY_VERIFY_WITH_TIMEOUT(k->isChecked(), 5000);
        QCOMPARE(r->text(), QString::fromUtf8("R (кОм)"));
        clickKey(QStringLiteral("K"));
        QTRY_VERIFY_WITH_TIMEOUT(!k->isChecked(), 5000);
        QCOMPARE(r->text(), QString::fromUtf8("R (Ом)"));
    }

    // Enter and Escape from the real keyboard: Enter presses the focused
    // digit, Escape clears the entry and leaves the focus on it.
    void enter_and_escape_keys() {
        auto* three = window->findChild<QPushButton*>(QStringLiteral("Number3"));
        three->setFocus();
        x->tapKey(x->keycode(0xff0d));  // Return
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("3."), 5000);
        x->tapKey(x->keycode(0xff0d));
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("33."), 5000);
        x->tapKey(x->keycode(0xff1b));  // Escape
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("0."), 5000);
        QCOMPARE(QApplication::focusWidget(), three);
    }
};

QTEST_MAIN(WindowX11Test)
#include "window_x11_test.moc"
