// SPDX-License-Identifier: MIT
// The context menus and the journal on a real X server: menus opened by a
// right click and by the Menu key or Shift+F10, their items chosen with the
// mouse and with the arrow keys, and the journal's list, copy, save and
// clear. Keys and clicks go through XTest.
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QFileDialog>
#include <QListView>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "quantities/quantity_table.h"
#include "ui/journal_window.h"
#include "x11_window_fixture.h"

class MenusE2ETest : public QObject, private X11WindowFixture {
    Q_OBJECT

    // The screen once what just opened has had time to paint.
    void screenshot(const QString& name) {
        QTest::qWait(300);
        QVERIFY(saveScreen(name, x->screen()));
    }

    void press(const char* script) { clickScript(QString::fromUtf8(script)); }

    QString clipboard() const { return QGuiApplication::clipboard()->text(); }

private slots:
    void initTestCase() { openDisplay(); }

    void init() {
        setUpWindow(',', TwoLayoutsLatin);
        QGuiApplication::clipboard()->clear();
    }

    void cleanup() { expectNoBoxLeft(closeWindow()); }

    // The trial's bench case: a solved group, then one value changed.
    void set_from_readout_with_the_mouse() {
        press("4.7 Lx 7.1 Fx Cx");
        QCOMPARE(readout(), QStringLiteral("106,911"));
        press("1 1 0");
        const auto seen = inMenu([&] { rightClick(*key(Key::C)); },
                                 [&](QMenu& menu) {
                                     screenshot(QStringLiteral("menu_quantity_key.png"));
                                     clickItem(menu, QStringLiteral("Задать из индикатора"));
                                 });
        QVERIFY(seen);
        QCOMPARE(seen->items, (QStringList{QStringLiteral("Задать из индикатора"), QStringLiteral("Забыть значение"),
                                           QStringLiteral("Копировать значение")}));
        QTRY_COMPARE_WITH_TIMEOUT(registerOf(window->calculator().state(), Quantity::C), 110.0f, 5000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedKey(), QStringLiteral("="), 5000);
        press("Fx");
        QCOMPARE(readout(), QStringLiteral("6,999"));
    }

    // The Menu key on a key the focus was moved to: the menu starts on its
    // first item, and the arrows go on from there.
    void quantity_menu_by_the_keyboard() {
        press("10 Lx 100 Cx Fx");
        key(Key::F)->setFocus(Qt::TabFocusReason);
        QVERIFY(inMenu([&] { type("COMP"); }, [&](QMenu&) { type("DOWN DOWN RTRN"); }));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), QStringLiteral("5,032921 МГц"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedKey(), QStringLiteral("="), 5000);
        // Shift+F10 does the same; "Забыть значение" forgets C alone.
        key(Key::C)->setFocus(Qt::TabFocusReason);
        QVERIFY(inMenu([&] { type("Shift+FK10"); }, [&](QMenu&) { type("DOWN RTRN"); }));
        QTRY_COMPARE_WITH_TIMEOUT(registerOf(window->calculator().state(), Quantity::C), 0.0f, 5000);
        QCOMPARE(registerOf(window->calculator().state(), Quantity::L), 10.0f);
        QCOMPARE(readout(), QStringLiteral("5,032"));
        QTRY_COMPARE_WITH_TIMEOUT(focusedKey(), QStringLiteral("="), 5000);
    }

    // Nothing to forget or copy while the register is unknown.
    void unknown_values_leave_their_items_off() {
        const auto seen = inMenu([&] { rightClick(*key(Key::Z)); }, [&](QMenu&) { type("ESC"); });
        QVERIFY(seen);
        QCOMPARE(seen->enabled, (QList<bool>{true, false, false}));
    }

    void readout_menu_copies_the_value_with_its_unit() {
        auto seen = inMenu([&] { rightClick(*window->readoutLabel()); }, [&](QMenu&) { type("ESC"); });
        QVERIFY(seen);
        QCOMPARE(seen->items.mid(0, 4),
                 (QStringList{QStringLiteral("Копировать"), QStringLiteral("Копировать с единицей"),
                              QStringLiteral("Вставить"), QStringLiteral("Журнал…")}));
        QCOMPARE(seen->enabled.mid(0, 4), (QList<bool>{true, false, true, true}));

        press("10 Lx 100 Cx Fx");
        QVERIFY(inMenu([&] { rightClick(*window->readoutLabel()); },
                       [&](QMenu& menu) {
                           screenshot(QStringLiteral("menu_readout.png"));
                           clickItem(menu, QStringLiteral("Копировать с единицей"));
                       }));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), QStringLiteral("5,032921 МГц"), 5000);
        // The Menu key with the focus on "=" opens the readout's menu, on
        // "Копировать".
        QTRY_COMPARE_WITH_TIMEOUT(focusedKey(), QStringLiteral("="), 5000);
        seen = inMenu([&] { type("COMP"); }, [&](QMenu&) { type("RTRN"); });
        QVERIFY(seen);
        QCOMPARE(seen->items.first(), QStringLiteral("Копировать"));
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), QStringLiteral("5,032"), 5000);
        QTRY_COMPARE_WITH_TIMEOUT(focusedKey(), QStringLiteral("="), 5000);
    }

    // Ctrl+H, also by the H key's place under the Russian layout, opens the
    // list; the newest line is the current one; closing loses nothing.
    void journal_lists_copies_and_keeps_the_results() {
        press("12 + 5 = 10 Lx 100 Cx Fx 2 dB");
        QVERIFY(setKeyboard(TwoLayoutsRussian));
        type("Control+AC06");  // H
        QTRY_VERIFY_WITH_TIMEOUT(window->journal() && window->journal()->isActiveWindow(), 10000);
        JournalWindow& journal = *window->journal();
        QCOMPARE(journal.windowTitle(), QStringLiteral("Журнал"));
        QListView& list = *journal.list();
        const QStringList expected = {QStringLiteral("12 + 5 = 17"), QStringLiteral("L = 10 мкГ (с индикатора)"),
                                      QStringLiteral("C = 100 пФ (с индикатора)"),
                                      QStringLiteral("F = 5,032921 МГц (L = 10 мкГ, C = 100 пФ)"),
                                      QStringLiteral("дБ: 6,0 (по напряжению 2)")};
        QCOMPARE(list.model()->rowCount(), int(expected.size()));
        for (int i = 0; i < expected.size(); ++i)
            QCOMPARE(list.model()->index(i, 0).data().toString(), expected[i]);
        QCOMPARE(list.currentIndex().row(), 4);
        // Beside the calculator as the window manager framed both, on the
        // screen, and over none of its keys.
        QTRY_VERIFY_WITH_TIMEOUT(!journal.frameGeometry().intersects(window->frameGeometry()), 5000);
        QVERIFY(journal.screen()->availableGeometry().contains(journal.frameGeometry()));
        screenshot(QStringLiteral("journal.png"));

        // Arrows move through the lines; Shift selects; Ctrl+C copies them.
        list.setFocus(Qt::OtherFocusReason);
        type("UP Shift+UP Control+AB03");
        QTRY_COMPARE_WITH_TIMEOUT(clipboard(), expected[2] + QLatin1Char('\n') + expected[3], 5000);

        // A new result comes in while the list is open, and becomes current.
        window->calculator().press(Key::Equals);
        QCOMPARE(list.model()->rowCount(), int(expected.size()));
        press("X 2 =");
        QCOMPARE(list.model()->rowCount(), int(expected.size()) + 1);
        QCOMPARE(list.currentIndex().data().toString(), QStringLiteral("6 X 2 = 12"));

        type("ESC");
        QTRY_VERIFY_WITH_TIMEOUT(!journal.isVisible(), 5000);
        press("+ 1 =");
        window->showJournal();
        QTRY_VERIFY_WITH_TIMEOUT(journal.isVisible(), 5000);
        QCOMPARE(list.model()->rowCount(), int(expected.size()) + 2);
        QCOMPARE(list.currentIndex().data().toString(), QStringLiteral("12 + 1 = 13"));
    }

    void journal_saves_and_clears() {
        press("12 + 5 = X 2 =");
        window->showJournal();
        JournalWindow& journal = *window->journal();
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("журнал.txt"));
        // The button asks where; the test answers the dialog as a user would.
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY_WITH_TIMEOUT(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()), 10000);
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            dialog->selectFile(path);
            QMetaObject::invokeMethod(dialog, "accept");
        });
        QTest::mouseClick(journal.saveButton(), Qt::LeftButton);
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), QStringLiteral("12 + 5 = 17\n17 X 2 = 34\n"));

        // A folder that is not there: a box says so, and nothing is lost.
        boxes->closeWith([](QMessageBox& box) { box.accept(); });
        QVERIFY(!journal.saveTo(dir.filePath(QStringLiteral("нет/журнал.txt"))));
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Ошибка"));
        QVERIFY2(seen[0].text.startsWith(QStringLiteral("Журнал не сохранён: ")), qPrintable(seen[0].text));

        // "Очистить" asks; the answer a keyboard gives: Tab from "Отмена" to
        // "Очистить", then Enter.
        boxes->closeWith([this](QMessageBox&) { type("TAB RTRN"); },
                         [](const QMessageBox& box) { return box.isActiveWindow(); });
        QTest::mouseClick(journal.clearButton(), Qt::LeftButton);
        const auto asked = boxes->take();
        QCOMPARE(asked.size(), 1);
        QCOMPARE(asked[0].text, QStringLiteral("Очистить журнал? Его строки не вернуть."));
        QCOMPARE(journal.list()->model()->rowCount(), 0);
        QVERIFY(window->calculator().tape().empty());
        press("+ 1 =");
        QCOMPARE(journal.list()->model()->rowCount(), 1);
        QCOMPARE(journal.list()->model()->index(0, 0).data().toString(), QStringLiteral("34 + 1 = 35"));
    }

    // A full tape drops its oldest line from the list as well.
    void journal_keeps_the_newest_thousand_lines() {
        window->showJournal();
        const QAbstractItemModel& model = *window->journal()->list()->model();
        Calculator& calc = window->calculator();
        calc.press(Key::Digit1);
        for (int i = 0; i < 1003; ++i) {
            calc.press(Key::Add);
            calc.press(Key::Digit1);
        }
        QCOMPARE(model.rowCount(), 1000);
        QCOMPARE(model.index(0, 0).data().toString(), QStringLiteral("3 + 1 = 4"));
        QCOMPARE(model.index(999, 0).data().toString(), QStringLiteral("1002 + 1 = 1003"));
        QCOMPARE(window->journal()->list()->currentIndex().row(), 999);
    }
};

QTEST_MAIN(MenusE2ETest)
#include "menus_e2e_test.moc"
