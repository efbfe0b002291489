// SPDX-License-Identifier: MIT
// The keyboard as a user meets it: keys pressed by their place on a real X
// server through XTest, with the layout, Num Lock and Caps Lock set on the
// server, so every key comes through XKB and Qt's xcb platform with its real
// key code, scan code and text. The window lives in this process so that the
// readout and the focus are read from the widgets themselves.
#include <QKeyEvent>
#include <QMessageBox>
#include <QTest>
#include <QWindow>

#include "x11_window_fixture.h"

namespace {

constexpr KeyboardSetup latin{"us", {0, true, false}};
constexpr KeyboardSetup latinNumLockOff{"us", {0, false, false}};
constexpr KeyboardSetup latinCapsLock{"us", {0, true, true}};
constexpr KeyboardSetup russian = TwoLayoutsRussian;
constexpr KeyboardSetup russianNumLockOff{"us,ru", {1, false, false}};
constexpr KeyboardSetup russianCapsLock{"us,ru", {1, true, true}};

}  // namespace

Q_DECLARE_METATYPE(KeyboardSetup)

class KeyboardE2ETest : public QObject, private X11WindowFixture {
    Q_OBJECT

    // What reached the window: every key press, and the text of the presses,
    // which shows what the layout and the locks made of the keys.
    int pressed = 0;
    QString typed;

    QStringList focusBehind;  // the key focused in the window while each box was up

    QWidget* equals() const { return key(Key::Equals); }

    // Types a script of key names and waits until Qt has handled every key.
    void typeAndWait(const char* script) {
        const int before = pressed;
        const int sent = xkb::type(x->raw(), script);
        QVERIFY2(sent > 0, script);
        QTRY_COMPARE_WITH_TIMEOUT(pressed - before, sent, Patience);
    }

    // Inside the box's own loop: once the box has the keyboard, note the key
    // focused behind it and close it with a real Enter. The window manager
    // must have made it its active window too: a box closed before the
    // manager has taken it in can leave the manager with no window to give
    // the focus back to.
    void watchBoxesAsAUser() {
        watchBoxes();
        boxes->closeWith([this](QMessageBox&) { x->tapKey(xkb::keycode(x->raw(), "RTRN")); },
                         [this](const QMessageBox& box) {
                             if (!box.isActiveWindow()) return false;
                             const auto active = x->longs(x->root(), "_NET_ACTIVE_WINDOW");
                             return !active.empty() && active.front() == box.winId();
                         });
        boxes->lookAtEachBox([this](QMessageBox&) { focusBehind << tokenOf(window->focusWidget()); });
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        // Each key event comes to the Qt window once, before any widget sees
        // it. Presses, not releases: the press that brings up a box is the
        // last key the window gets before the box takes the keyboard.
        if (window && watched == window->windowHandle() && event->type() == QEvent::KeyPress) {
            ++pressed;
            const QString text = static_cast<QKeyEvent*>(event)->text();
            if (!text.isEmpty() && text.at(0).isPrint()) typed += text;
        }
        return false;
    }

    // One window for the whole run, as a user has it: a window made and
    // destroyed for every case races the window manager for the focus. Each
    // case sets the keyboard, clears the calculator with "C" and starts with
    // the focus on "=".
    void prepare(const KeyboardSetup& setup) {
        QVERIFY2(setKeyboard(setup), setup.layouts);
        key("C")->click();
        equals()->setFocus();
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), Patience);
        QCOMPARE(QApplication::focusWidget(), equals());
        QCOMPARE(readout(), QStringLiteral("0."));
        typed.clear();
    }

private slots:
    void initTestCase() {
        openDisplay();
        if (QTest::currentTestFailed()) return;
        qApp->installEventFilter(this);
        QVERIFY(showWindow('.', Shown::Active));
    }

    void cleanupTestCase() { closeWindow(); }

    void init() {
        focusBehind.clear();
        watchBoxesAsAUser();
    }

    void cleanup() { expectNoBoxLeft(stopWatchingBoxes()); }

    // Keys by their XKB names, which name places on the keyboard: KP0..KP9,
    // KPDL (keypad decimal), KPAD, KPSU, KPMU, KPDV, KPEN (keypad Enter),
    // I129 (the keypad point, a second keypad decimal key on some keyboards),
    // RTRN, DELE, ESC, AE02 (main-row 2) and the letter keys by their US
    // places: AC04 F, AB03 C, AC09 L, AB01 Z, AD08 I, AD10 P, AD07 U, AD04 R,
    // AC03 D.
    void sequences_data() {
        QTest::addColumn<KeyboardSetup>("setup");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("typed");  // the text that the keys carried
        QTest::addColumn<QString>("readout");

        QTest::newRow("keypad 7 5 + 3 Enter") << latin << "KP7 KP5 KPAD KP3 KPEN"
                                              << "75+3"
                                              << "78";
        QTest::newRow("keypad 7 5 + 3 Return") << latin << "KP7 KP5 KPAD KP3 RTRN"
                                               << "75+3"
                                               << "78";
        QTest::newRow("Num Lock off: keypad 7 5 + 3 Enter") << latinNumLockOff << "KP7 KP5 KPAD KP3 KPEN"
                                                            << "+"
                                                            << "78";
        QTest::newRow("Num Lock off: every keypad digit, point and operator")
            << latinNumLockOff << "KP1 KP2 KP3 KP4 KP5 KP6 KP7 KP8 KP9 KP0 KPDL KP2 KP5 KPMU KP4 KPDV KP2 KPSU KP1 KPEN"
            << "*/-"
            << "2469135779.5";
        QTest::newRow("Russian: 12 U 3 I R") << russian << "KP1 KP2 AD07 KP3 AD08 AD04"
                                             << "12г3шк"
                                             << "4";
        QTest::newRow("Russian: 10 L 100 C F") << russian << "KP1 KP0 AC09 KP1 KP0 KP0 AB03 AC04"
                                               << "10д100са"
                                               << "5.032";
        QTest::newRow("Russian: 12 U 3 I P") << russian << "KP1 KP2 AD07 KP3 AD08 AD10"
                                             << "12г3шз"
                                             << "36";
        QTest::newRow("Russian: the keypad comma presses the point") << russian << "KP1 KPDL KP5 KPMU KP2 KPEN"
                                                                     << "1,5*2"
                                                                     << "3";
        QTest::newRow("the second keypad decimal key") << latin << "KP1 I129 KP5"
                                                       << "1.5"
                                                       << "1.5";
        QTest::newRow("Russian, Num Lock off: keypad 7 5 + 3 Enter") << russianNumLockOff << "KP7 KP5 KPAD KP3 KPEN"
                                                                     << "+"
                                                                     << "78";
        QTest::newRow("Caps Lock and Shift: 12 U 3 I R") << latinCapsLock << "KP1 KP2 AD07 KP3 Shift+AD08 Shift+AD04"
                                                         << "12U3ir"
                                                         << "4";
        QTest::newRow("Russian, Caps Lock and Shift: 12 U 3 I R")
            << russianCapsLock << "KP1 KP2 Shift+AD07 KP3 AD08 AD04"
            << "12г3ШК"
            << "4";
        QTest::newRow("Delete clears") << latin << "KP1 KP2 KPAD KP3 DELE"
                                       << "12+3"
                                       << "0.";
        QTest::newRow("Num Lock off: the keypad point is not Delete") << latinNumLockOff << "KP1 KP2 KPDL KP5"
                                                                      << ""
                                                                      << "12.5";
        QTest::newRow("Num Lock off: Delete still clears") << latinNumLockOff << "KP1 KP2 DELE KP5"
                                                           << ""
                                                           << "5.";
        QTest::newRow("Escape clears the entry") << latin << "KP8 KPAD KP9 ESC KP1 KPEN"
                                                 << "8+91"
                                                 << "9";
        QTest::newRow("main-row digits press nothing") << latin << "KP1 AE02 KP3"
                                                       << "123"
                                                       << "13.";
        QTest::newRow("Russian: main-row digits press nothing") << russian << "KP1 AE02 KP3"
                                                                << "123"
                                                                << "13.";
        QTest::newRow("Russian: dB of 10") << russian << "KP1 KP0 AC03"
                                           << "10в"
                                           << "20";
    }

    // The readout after the keys, and the focus on "=" so that Enter goes on.
    void sequences() {
        QFETCH(KeyboardSetup, setup);
        QFETCH(QString, script);
        QFETCH(QString, typed);
        QFETCH(QString, readout);
        prepare(setup);
        if (QTest::currentTestFailed()) return;
        typeAndWait(qPrintable(script));
        QCOMPARE(this->typed, typed);
        QCOMPARE(this->readout(), readout);
        QCOMPARE(QApplication::focusWidget(), equals());
    }

    void warningBoxes_data() {
        QTest::addColumn<KeyboardSetup>("setup");
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focusBehind");
        QTest::addColumn<QString>("readout");

        const QString byZero = QString::fromUtf8("На ноль не делится");
        const QString badArgument = QString::fromUtf8("Недопустимый аргумент");
        QTest::newRow("7 / 0 Enter") << latin << "KP7 KPDV KP0 KPEN" << byZero << "="
                                     << "7.";
        QTest::newRow("Num Lock off: 7 / 0 +") << latinNumLockOff << "KP7 KPDV KP0 KPAD" << byZero << "+"
                                               << "7.";
        QTest::newRow("Russian: D at 0") << russian << "AC03" << badArgument << "dB"
                                         << "0.";
    }

    // The box comes up inside the key press, with the pressed button focused
    // behind it, and is closed with a real Enter; then the window is active
    // again with the focus on "=".
    void warningBoxes() {
        QFETCH(KeyboardSetup, setup);
        QFETCH(QString, script);
        QFETCH(QString, text);
        QFETCH(QString, focusBehind);
        QFETCH(QString, readout);
        prepare(setup);
        if (QTest::currentTestFailed()) return;
        typeAndWait(qPrintable(script));
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QString::fromUtf8("Ошибка"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(this->focusBehind, QStringList{focusBehind});
        QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), Patience);
        QCOMPARE(QApplication::focusWidget(), equals());
        QCOMPARE(this->readout(), readout);
    }

    // One look at the window after the keyboard has worked on it, kept
    // beside the test for a person to see. The server has the new pixels
    // once Qt has painted them, a little after the readout changed.
    void screenshotAfterKeys() {
        prepare(russian);
        if (QTest::currentTestFailed()) return;
        const QImage before = x->grab(xWindow());
        QVERIFY(!before.isNull());
        typeAndWait("KP1 KP2 KPDL KP5 KPMU KP4 KPEN");
        QCOMPARE(readout(), QStringLiteral("50"));
        QImage after;
        QTRY_VERIFY_WITH_TIMEOUT((after = x->grab(xWindow())) != before, Patience);
        QVERIFY(after.save(screenshotPath(QStringLiteral("keyboard_after_keys.png"))));
    }
};

QTEST_MAIN(KeyboardE2ETest)
#include "keyboard_e2e_test.moc"
