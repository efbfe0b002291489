// SPDX-License-Identifier: MIT
// The keyboard through the real window on the offscreen platform: key events
// go to the focused control as Qt delivers them, and the test sees which
// button clicked, where the focus went and what the readout shows. The
// offscreen platform has no scan codes, so this is the key-code path of the
// table; tests/e2e/keyboard_e2e_test.cpp sends real keys through an X server.
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>

#include "keyboard_rows.h"
#include "ui/calculator_window.h"
#include "window_fixture.h"

namespace {

struct Press {
    int key;
    Qt::KeyboardModifiers modifiers;
    QString text;
};

using Presses = QList<Press>;

constexpr auto none = Qt::NoModifier;
constexpr auto keypad = Qt::KeypadModifier;
constexpr auto shift = Qt::ShiftModifier;

Press kp(int digit) { return {Qt::Key_0 + digit, keypad, QString::number(digit)}; }

// What Num Lock off makes of keypad 0..9.
constexpr Qt::Key numLockOff[10] = {Qt::Key_Insert, Qt::Key_End,   Qt::Key_Down, Qt::Key_PageDown, Qt::Key_Left,
                                    Qt::Key_Clear,  Qt::Key_Right, Qt::Key_Home, Qt::Key_Up,       Qt::Key_PageUp};
Press kpOff(int digit) { return {numLockOff[digit], keypad, {}}; }

const Press kpPoint{Qt::Key_Period, keypad, "."};
const Press kpComma{Qt::Key_Comma, keypad, ","};
const Press kpPointOff{Qt::Key_Delete, keypad, {}};
const Press kpPlus{Qt::Key_Plus, keypad, "+"};
const Press kpMinus{Qt::Key_Minus, keypad, "-"};
const Press kpTimes{Qt::Key_Asterisk, keypad, "*"};
const Press kpDivide{Qt::Key_Slash, keypad, "/"};
const Press kpEnter{Qt::Key_Enter, keypad, "\r"};
const Press enter{Qt::Key_Return, none, "\r"};
const Press del{Qt::Key_Delete, none, {}};
const Press escape{Qt::Key_Escape, none, "\x1b"};
const Press space{Qt::Key_Space, none, " "};

Press latin(char capital) { return {Qt::Key_A + (capital - 'A'), none, QString(QChar(capital)).toLower()}; }
Press shifted(char capital) { return {Qt::Key_A + (capital - 'A'), shift, QString(QChar(capital))}; }
Press capsLocked(char capital) { return {Qt::Key_A + (capital - 'A'), none, QString(QChar(capital))}; }
Press russian(char16_t capital) { return {capital, none, QString(QChar(capital)).toLower()}; }

}  // namespace

Q_DECLARE_METATYPE(Press)

class KeyboardTest : public QObject, private WindowFixture {
    Q_OBJECT

    QStringList clicked;      // the keys whose buttons clicked, in order
    QStringList focusBehind;  // the key focused in the window while each box was up

    // The key that has the window's focus, the one it will give back once
    // it is active again.
    QString windowFocus() const { return tokenOf(window->focusWidget()); }

    void open(char separator) {
        QVERIFY(showWindow(separator, Shown::Active));
        for (const KeySpec& entry : KeyTable)
            connect(key(entry.key), &QPushButton::clicked, this, [this, k = entry.key] { clicked << tokenOf(k); });
    }

    // A key press and its release, to whatever has the focus, the way the
    // platform delivers them.
    void send(const Press& p) {
        QWidget* target = QApplication::focusWidget();
        QVERIFY2(target, "nothing has the focus");
        QKeyEvent down(QEvent::KeyPress, p.key, p.modifiers, 0, 0, 0, p.text);
        QApplication::sendEvent(target, &down);
        // Right after a box has closed the window may not be active again yet.
        QWidget* now = QApplication::focusWidget() ? QApplication::focusWidget() : window->focusWidget();
        QKeyEvent up(QEvent::KeyRelease, p.key, p.modifiers, 0, 0, 0, p.text);
        QApplication::sendEvent(now, &up);
    }
    void sendAll(const Presses& presses) {
        for (const auto& p : presses)
            send(p);
    }

private slots:
    void init() {
        clicked.clear();
        focusBehind.clear();
        // Boxes are closed with Enter, as the user would.
        watchBoxes();
        boxes->closeWith([](QMessageBox& box) { QTest::keyClick(&box, Qt::Key_Return); });
        boxes->lookAtEachBox([this](QMessageBox&) { focusBehind << windowFocus(); });
        open('.');
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    void eachKey_data() {
        QTest::addColumn<Press>("press");
        QTest::addColumn<QString>("pressed");  // the key whose button it presses, empty for none

        for (int d = 0; d < 10; ++d) {
            const QString digit = QString::number(d);
            QTest::addRow("keypad %d", d) << kp(d) << digit;
            QTest::addRow("keypad %d, Num Lock off", d) << kpOff(d) << digit;
            QTest::addRow("main-row %d", d) << Press{Qt::Key_0 + d, none, digit} << "";
        }
        QTest::newRow("keypad decimal") << kpPoint << ".";
        QTest::newRow("keypad decimal, comma layout") << kpComma << ".";
        QTest::newRow("keypad decimal, Num Lock off") << kpPointOff << ".";
        QTest::newRow("keypad *") << kpTimes << "X";
        QTest::newRow("keypad /") << kpDivide << "/";
        QTest::newRow("keypad +") << kpPlus << "+";
        QTest::newRow("keypad -") << kpMinus << "-";
        QTest::newRow("Delete") << del << "C";
        QTest::newRow("Shift+Delete") << Press{Qt::Key_Delete, shift, {}} << "C";
        for (const auto& l : LetterKeys) {
            QTest::addRow("%c", l.latin) << latin(l.latin) << l.token();
            QTest::addRow("Shift+%c", l.latin) << shifted(l.latin) << l.token();
            QTest::addRow("Caps Lock %c", l.latin) << capsLocked(l.latin) << l.token();
            QTest::addRow("Russian %c", l.latin) << russian(l.cyrillicCapital) << l.token();
        }
        QTest::newRow("main-row *") << Press{Qt::Key_Asterisk, shift, "*"} << "";
        QTest::newRow("main-row -") << Press{Qt::Key_Minus, none, "-"} << "";
        QTest::newRow("main-row .") << Press{Qt::Key_Period, none, "."} << "";
        QTest::newRow("Home") << Press{Qt::Key_Home, none, {}} << "";
        QTest::newRow("B") << latin('B') << "";
        QTest::newRow("Russian Ы") << russian(u'Ы') << "";
    }

    // Each key presses its one button, or none, and leaves the focus on "=",
    // wherever it was before.
    void eachKey() {
        QFETCH(Press, press);
        QFETCH(QString, pressed);

        // A number on the readout, so that D computes instead of warning.
        key("2")->click();
        clicked.clear();
        key("K")->setFocus();
        send(press);
        QCOMPARE(clicked, pressed.isEmpty() ? QStringList{} : QStringList{pressed});
        QCOMPARE(windowFocus(), QStringLiteral("="));
    }

    void sequences_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("readout");

        QTest::newRow("keypad 7 5 + 3 Enter") << '.' << Presses{kp(7), kp(5), kpPlus, kp(3), kpEnter} << "78";
        QTest::newRow("Num Lock off: 7 5 + 3 Return")
            << '.' << Presses{kpOff(7), kpOff(5), kpPlus, kpOff(3), enter} << "78";
        QTest::newRow("Num Lock off: 1 . 5 X 2 Enter")
            << '.' << Presses{kpOff(1), kpPointOff, kpOff(5), kpTimes, kpOff(2), kpEnter} << "3";
        QTest::newRow("comma layout keypad, point readout") << '.' << Presses{kp(1), kpComma, kp(5)} << "1.5";
        QTest::newRow("point keypad, comma readout") << ',' << Presses{kp(1), kpPoint, kp(5)} << "1,5";
        QTest::newRow("comma keypad, comma readout: 1 , 5 / 4 Enter")
            << ',' << Presses{kp(1), kpComma, kp(5), kpDivide, kp(4), kpEnter} << "0,375";
        QTest::newRow("keypad - before a number") << '.' << Presses{kpMinus, kp(5), kpMinus, kp(2), kpEnter} << "-7";
        QTest::newRow("Delete clears") << '.' << Presses{kp(1), kp(2), kpPlus, kp(3), del} << "0.";
        QTest::newRow("keypad decimal with Num Lock off is not Delete")
            << '.' << Presses{kp(1), kp(2), kpPointOff, kp(5)} << "12.5";
        QTest::newRow("main-row digits type nothing") << '.' << Presses{kp(1), {Qt::Key_2, none, "2"}, kp(3)} << "13.";
        QTest::newRow("Escape clears the entry only")
            << '.' << Presses{kp(8), kpPlus, kp(9), escape, kp(1), kpEnter} << "9";
        QTest::newRow("Russian: 12 U 3 I R")
            << '.' << Presses{kp(1), kp(2), russian(u'Г'), kp(3), russian(u'Ш'), russian(u'К')} << "4";
        QTest::newRow("mixed: 12 Shift+U 3 Caps I R")
            << '.' << Presses{kp(1), kp(2), shifted('U'), kp(3), capsLocked('I'), latin('R')} << "4";
        QTest::newRow("dB of 10 with Russian D") << '.' << Presses{kp(1), kp(0), russian(u'В')} << "20";
    }

    void sequences() {
        QFETCH(char, separator);
        QFETCH(Presses, presses);
        QFETCH(QString, readout);
        if (separator != '.') open(separator);
        sendAll(presses);
        QCOMPARE(this->readout(), readout);
        QCOMPARE(windowFocus(), QStringLiteral("="));
    }

    void spaceWorksTheFocusedControl_data() {
        QTest::addColumn<QString>("focused");
        QTest::addColumn<QStringList>("clicked");
        QTest::addColumn<bool>("rangeChecked");
        QTest::newRow("a digit") << "4" << QStringList{"4"} << false;
        QTest::newRow("a quantity key") << "Lx" << QStringList{"Lx"} << false;
        QTest::newRow("=") << "=" << QStringList{"="} << false;
        QTest::newRow("the range box") << "K" << QStringList{"K"} << true;
    }

    // Space works the control the focus was on when it went down, once,
    // and then the focus is on "=": the release finds "=" not pressed.
    void spaceWorksTheFocusedControl() {
        QFETCH(QString, focused);
        QFETCH(QStringList, clicked);
        QFETCH(bool, rangeChecked);
        key(focused)->setFocus();
        send(space);
        QCOMPARE(this->clicked, clicked);
        QCOMPARE(key("K")->isChecked(), rangeChecked);
        QCOMPARE(windowFocus(), QStringLiteral("="));
    }

    // Shift+Tab goes back through the keys one at a time: Shift, as it goes
    // down first, leaves the focus where it is.
    void shiftTabGoesBackKeyByKey() {
        QCOMPARE(windowFocus(), QStringLiteral("="));
        for (const char* expected : {"K", "Px", "Ix"}) {
            send({Qt::Key_Shift, shift, {}});
            send({Qt::Key_Backtab, shift, {}});
            QCOMPARE(windowFocus(), QString::fromLatin1(expected));
        }
        QVERIFY(clicked.isEmpty());
    }

    void boxFromTheKeyboard_data() {
        QTest::addColumn<Presses>("presses");
        QTest::addColumn<QString>("text");
        QTest::addColumn<QString>("focusBehind");
        QTest::addColumn<QString>("readoutAfter");

        const QString byZero = QString::fromUtf8("На ноль не делится");
        const QString badArgument = QString::fromUtf8("Недопустимый аргумент");
        QTest::newRow("7 / 0 Enter") << Presses{kp(7), kpDivide, kp(0), kpEnter} << byZero << "="
                                     << "7.";
        QTest::newRow("7 / 0 +") << Presses{kp(7), kpDivide, kp(0), kpPlus} << byZero << "+"
                                 << "7.";
        QTest::newRow("D at 0") << Presses{latin('D')} << badArgument << "dB"
                                << "0.";
        QTest::newRow("Russian D at 0") << Presses{russian(u'В')} << badArgument << "dB"
                                        << "0.";
    }

    // The box comes up inside the key press that causes it, with the pressed
    // button still focused behind it; once it is closed the focus is on "=".
    void boxFromTheKeyboard() {
        QFETCH(Presses, presses);
        QFETCH(QString, text);
        QFETCH(QString, focusBehind);
        QFETCH(QString, readoutAfter);

        sendAll(presses.first(presses.size() - 1));
        QVERIFY(boxes->take().isEmpty());
        send(presses.last());
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QString::fromUtf8("Ошибка"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(this->focusBehind, QStringList{focusBehind});
        // The offscreen platform does not give the window back its activation
        // when the box goes; the focus it will give is the one that counts here.
        QCOMPARE(windowFocus(), QStringLiteral("="));
        QCOMPARE(readout(), readoutAfter);
    }
};

QTEST_MAIN(KeyboardTest)
#include "keyboard_test.moc"
