// SPDX-License-Identifier: MIT
// The clipboard: the right mouse button on the readout opens a menu with
// "Копировать", which puts the number on the clipboard as a number, without
// the separator the entry keeps at its end, and "Вставить", which enters a
// number from it. Ctrl+C and Ctrl+Insert copy, Ctrl+V and Shift+Insert paste.
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

#include "quantities/quantity_table.h"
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

    static QStringList menuTexts() {
        return {QStringLiteral("Копировать"),
                QStringLiteral("Копировать с единицей"),
                QStringLiteral("Вставить"),
                QStringLiteral("Журнал…"),
                QStringLiteral("English — английский"),
                QStringLiteral("Поверх других окон"),
                QStringLiteral("Цифры основной клавиатуры")};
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
        QTest::newRow("start") << '.' << ""
                               << "0."
                               << "0";
        QTest::newRow("typed whole number") << '.' << "12"
                                            << "12."
                                            << "12";
        QTest::newRow("typed fraction") << '.' << "12.5"
                                        << "12.5"
                                        << "12.5";
        QTest::newRow("comma, whole number") << ',' << "12"
                                             << "12,"
                                             << "12";
        QTest::newRow("comma, fraction") << ',' << "12.5"
                                         << "12,5"
                                         << "12,5";
        QTest::newRow("negative zero") << '.' << "-"
                                       << "-0."
                                       << "-0";
        QTest::newRow("lone minus") << '.' << "5 + -"
                                    << "-"
                                    << "-";
        QTest::newRow("result") << '.' << "1 / 8 ="
                                << "0.125"
                                << "0.125";
        QTest::newRow("result, comma") << ',' << "1 / 8 ="
                                       << "0,125"
                                       << "0,125";
        QTest::newRow("whole result") << '.' << "7 + 5 ="
                                      << "12"
                                      << "12";
        QTest::newRow("quantity result") << '.' << "10 Lx 100 Cx Fx"
                                         << "5.032"
                                         << "5.032";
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
        QCOMPARE(menu, menuTexts());
        QCOMPARE(QGuiApplication::clipboard()->text(), copied);
        // Copying changes nothing in the window.
        QCOMPARE(this->readout(), readout);
    }

    // The menu is only a menu: closing it copies nothing.
    void closing_the_menu_copies_nothing() {
        QVERIFY(showWindow('.', Shown::Active));
        clickScript("4");
        QCOMPARE(rightClickReadout(QString()), menuTexts());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("before"));
    }

    // With Ctrl held the C key is no longer the capacitance key: Ctrl+C
    // copies, and the stored capacitance is left alone.
    void ctrl_c_copies_and_leaves_the_capacitance_alone() {
        QVERIFY(showWindow('.', Shown::Active));
        clickScript("47");
        QSignalSpy capacitance(key("Cx"), &QPushButton::clicked);
        QTest::keyClick(window->windowHandle(), Qt::Key_C, Qt::ControlModifier);
        QCOMPARE(capacitance.count(), 0);
        QCOMPARE(registerOf(state(), Quantity::C), 0.0f);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("47"));
    }

    void keys_copy_and_paste_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<QString>("clipboard");  // after the key, with "before" and the readout [47.] before it
        QTest::addColumn<QString>("readout");
        QTest::newRow("Ctrl+C") << int(Qt::Key_C) << Qt::KeyboardModifiers(Qt::ControlModifier) << "47"
                                << "47.";
        QTest::newRow("Ctrl+C, Russian layout") << int(0x0421) << Qt::KeyboardModifiers(Qt::ControlModifier) << "47"
                                                << "47.";
        QTest::newRow("Ctrl+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ControlModifier) << "47"
                                     << "47.";
        QTest::newRow("Ctrl+V") << int(Qt::Key_V) << Qt::KeyboardModifiers(Qt::ControlModifier) << "12.5"
                                << "12.5";
        QTest::newRow("Ctrl+V, Russian layout") << int(0x041C) << Qt::KeyboardModifiers(Qt::ControlModifier) << "12.5"
                                                << "12.5";
        QTest::newRow("Shift+Insert") << int(Qt::Key_Insert) << Qt::KeyboardModifiers(Qt::ShiftModifier) << "12.5"
                                      << "12.5";
        // Keypad 0 with Num Lock off is Insert too, and stays the digit.
        QTest::newRow("keypad Insert") << int(Qt::Key_Insert)
                                       << Qt::KeyboardModifiers(Qt::ShiftModifier | Qt::KeypadModifier) << "12.5"
                                       << "470.";
    }

    void keys_copy_and_paste() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(QString, clipboard);
        QFETCH(QString, readout);
        QVERIFY(showWindow('.', Shown::Active));
        clickScript("4 7");
        QGuiApplication::clipboard()->setText(QStringLiteral("12.5"));
        // A Cyrillic letter arrives with its text, as the platform sends it.
        // Insert types nothing, so it arrives with none: its key code is no
        // character at all.
        const bool letter = key > 0xff && key < Qt::Key_Escape;
        const QString text = letter ? QString(QChar(key)).toLower() : QString();
        QTest::sendKeyEvent(QTest::Click, QApplication::focusWidget(), Qt::Key(key), text, modifiers);
        QCOMPARE(QGuiApplication::clipboard()->text(), clipboard);
        QCOMPARE(this->readout(), readout);
    }

    // A letter with Ctrl or Alt held is a shortcut, not a quantity key.
    void chords_press_no_key_data() {
        QTest::addColumn<int>("key");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::newRow("Ctrl+L") << int(Qt::Key_L) << Qt::KeyboardModifiers(Qt::ControlModifier);
        QTest::newRow("Alt+L") << int(Qt::Key_L) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Alt+D") << int(Qt::Key_D) << Qt::KeyboardModifiers(Qt::AltModifier);
        QTest::newRow("Ctrl+Shift+P") << int(Qt::Key_P)
                                      << Qt::KeyboardModifiers(Qt::ControlModifier | Qt::ShiftModifier);
    }

    void chords_press_no_key() {
        QFETCH(int, key);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QVERIFY(showWindow('.', Shown::Active));
        clickScript("4 7");
        const CalculatorState before = state();
        QTest::keyClick(window->windowHandle(), Qt::Key(key), modifiers);
        QCOMPARE(state().operandCount, before.operandCount);
        QCOMPARE(state().entry, EntryState::Number);
        QCOMPARE(readout(), QStringLiteral("47."));
        // Shift alone still makes no difference to a letter.
        QTest::keyClick(window->windowHandle(), Qt::Key_L, Qt::ShiftModifier);
        QCOMPARE(registerOf(state(), Quantity::L), 47.0f);
    }

    // "Вставить" enters a number as typed; anything else is refused with a box
    // and changes nothing.
    void paste_from_the_menu_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("box");      // empty: none
        QTest::addColumn<QString>("readout");  // after the paste and then "+ 1 ="
        QTest::addColumn<QString>("result");
        QTest::newRow("whole number") << '.' << "12"
                                      << ""
                                      << "12."
                                      << "13";
        QTest::newRow("English datasheet, Russian desktop") << ',' << " 2.553e-3 "
                                                            << ""
                                                            << "0,002553"
                                                            << "1,002553";
        QTest::newRow("grouped digits") << ',' << "1 000,5"
                                        << ""
                                        << "1000,5"
                                        << "1001,5";
        QTest::newRow("what was copied") << '.' << "2E+200"
                                         << ""
                                         << "2E+200"
                                         << "2E+200";
        QTest::newRow("a value with its unit") << '.' << "4k7"
                                               << ""
                                               << "4700"
                                               << "4701";
        QTest::newRow("letters") << '.' << "5 dB"
                                 << "Неверное число «5 dB». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7"
                                 << "47."
                                 << "48";
        QTest::newRow("a thousand or one")
            << '.' << "1,000"
            << "Неоднозначное число «1,000»: тысячи или дробь? Десятичный знак здесь — точка"
            << "47."
            << "48";
        QTest::newRow("two separators") << '.' << "1.2.3"
                                        << "Неверное число «1.2.3». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7"
                                        << "47."
                                        << "48";
        QTest::newRow("empty") << '.' << ""
                               << "Неверное число «». Понимаю: 12.5; 1.5E-6; 47\u00A0нФ; 4k7"
                               << "47."
                               << "48";
        QTest::newRow("too long") << '.' << QString(401, QLatin1Char('1')) << "Неверное число: текст длиннее 400 байт"
                                  << "47."
                                  << "48";
    }

    void paste_from_the_menu() {
        QFETCH(char, separator);
        QFETCH(QString, clipboard);
        QFETCH(QString, box);
        QFETCH(QString, readout);
        QFETCH(QString, result);
        QVERIFY(showWindow(separator, Shown::Active));
        clickScript("4 7");
        QGuiApplication::clipboard()->setText(clipboard);
        rightClickReadout(QStringLiteral("Вставить"));
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), box.isEmpty() ? 0 : 1);
        if (!box.isEmpty()) {
            QCOMPARE(seen[0].title, QStringLiteral("Ошибка"));
            QCOMPARE(seen[0].text, box);
        }
        QCOMPARE(this->readout(), readout);
        clickScript("+ 1 =");
        QCOMPARE(this->readout(), result);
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
