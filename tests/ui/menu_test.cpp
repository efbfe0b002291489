// SPDX-License-Identifier: MIT
// The quantity keys' menus and the readout's, opened by the right mouse
// button, the Menu key and Shift+F10, and the journal window: within the
// process, so that the same runs on every platform the window is built for.
#include <QtWidgets/qtwidgetsglobal.h>
#include <QAbstractItemModel>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#if QT_CONFIG(filedialog)
#include <QFileDialog>
#endif
#include <QFontMetrics>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <functional>

#include "quantities/quantity_table.h"
#include "ui/calculator_window.h"
#include "ui/journal_window.h"
#include "window_fixture.h"

class MenuTest : public QObject, private WindowFixture {
    Q_OBJECT

    // A menu runs its own event loop inside the event that opened it: the
    // test chooses an item from a timer in that loop. Returns the texts of
    // the items and whether each was on; chooses `choose`, or closes the menu.
    struct Seen {
        QStringList items;
        QList<bool> enabled;
        bool shown = false;
    };
    Seen inMenu(const std::function<void()>& open, const QString& choose) {
        Seen seen;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            seen.shown = true;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                seen.items << a->text();
                seen.enabled << a->isEnabled();
                if (a->text() == choose) chosen = a;
            }
            menu->close();
            if (chosen) chosen->trigger();
        });
        open();
        return seen;
    }

    void rightClick(QWidget& widget) {
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          widget.mapTo(window.get(), widget.rect().center()));
    }

    static QStringList quantityItems() {
        return {QStringLiteral("Задать из индикатора"), QStringLiteral("Забыть значение"),
                QStringLiteral("Копировать значение")};
    }

private slots:
    void init() {
        watchBoxes();
        QVERIFY(showWindow(',', Shown::Active));
        QGuiApplication::clipboard()->setText(QStringLiteral("before"));
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    // One value of a solved group changed from its key's menu: F follows.
    void set_from_readout_by_the_right_button() {
        clickScript(QStringLiteral("4.7 Lx 7.1 Fx Cx 1 1 0"));
        QCOMPARE(readout(), QStringLiteral("110,"));
        const Seen seen = inMenu([&] { rightClick(*key(Key::C)); }, QStringLiteral("Задать из индикатора"));
        QVERIFY(seen.shown);
        QCOMPARE(seen.items, quantityItems());
        QCOMPARE(seen.enabled, (QList<bool>{true, true, true}));
        QCOMPARE(registerOf(window->calculator().state(), Quantity::C), 110.0f);
        QCOMPARE(key(Key::C)->toolTip().section(QLatin1Char('\n'), 0, 0), QStringLiteral("Ёмкость C: 110 пФ"));
        clickScript(QStringLiteral("Fx"));
        QCOMPARE(readout(), QStringLiteral("6,999"));
    }

    // The Menu key and Shift+F10 open the menu of the key the focus was
    // moved to, whose items then work on that key; the focus goes back to "=".
    void menu_key_and_shift_f10_on_a_focused_key() {
        clickScript(QStringLiteral("10 Lx 100 Cx Fx"));
        key(Key::F)->setFocus(Qt::TabFocusReason);
        Seen seen = inMenu([&] { QTest::keyClick(key(Key::F), Qt::Key_Menu); }, QStringLiteral("Копировать значение"));
        QCOMPARE(seen.items, quantityItems());
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5,032921 МГц"));
        QTRY_COMPARE(tokenOf(window->focusWidget()), QStringLiteral("="));

        key(Key::C)->setFocus(Qt::TabFocusReason);
        seen = inMenu([&] { QTest::keyClick(key(Key::C), Qt::Key_F10, Qt::ShiftModifier); },
                      QStringLiteral("Забыть значение"));
        QCOMPARE(seen.items, quantityItems());
        QCOMPARE(registerOf(window->calculator().state(), Quantity::C), 0.0f);
        QCOMPARE(registerOf(window->calculator().state(), Quantity::L), 10.0f);
        QCOMPARE(readout(), QStringLiteral("5,032"));
        QTRY_COMPARE(tokenOf(window->focusWidget()), QStringLiteral("="));
        // Forgotten, it has nothing to forget or copy.
        seen = inMenu([&] { rightClick(*key(Key::C)); }, QString());
        QCOMPARE(seen.enabled, (QList<bool>{true, false, false}));
    }

    // On "=", where the focus stays, the Menu key opens the readout's menu.
    void menu_key_on_equals_opens_the_readouts_menu() {
        clickScript(QStringLiteral("10 Lx 100 Cx Fx"));
        QCOMPARE(tokenOf(window->focusWidget()), QStringLiteral("="));
        const Seen seen =
            inMenu([&] { QTest::keyClick(key(Key::Equals), Qt::Key_Menu); }, QStringLiteral("Копировать с единицей"));
        QCOMPARE(seen.items.mid(0, 4),
                 (QStringList{QStringLiteral("Копировать"), QStringLiteral("Копировать с единицей"),
                              QStringLiteral("Вставить"), QStringLiteral("Журнал…")}));
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("5,032921 МГц"));
        // A digit starts a new number: the note and its value are gone.
        clickScript(QStringLiteral("7"));
        const Seen after = inMenu([&] { rightClick(*window->readoutLabel()); }, QString());
        QCOMPARE(after.enabled.mid(0, 2), (QList<bool>{true, false}));
    }

    void journal_lists_saves_and_clears() {
        clickScript(QStringLiteral("12 + 5 = 10 Lx"));
        inMenu([&] { rightClick(*window->readoutLabel()); }, QStringLiteral("Журнал…"));
        QVERIFY(window->journal());
        JournalWindow& journal = *window->journal();
        QVERIFY(QTest::qWaitForWindowExposed(&journal));
        QCOMPARE(journal.windowTitle(), QStringLiteral("Журнал"));
        const QAbstractItemModel& lines = *journal.list()->model();
        QCOMPARE(lines.rowCount(), 2);
        QCOMPARE(lines.index(0, 0).data().toString(), QStringLiteral("12 + 5 = 17"));
        QCOMPARE(lines.index(1, 0).data().toString(), QStringLiteral("L = 10 мкГ (с индикатора)"));
        QCOMPARE(journal.list()->currentIndex().row(), 1);
        QCOMPARE(journal.selectedText(), QStringLiteral("L = 10 мкГ (с индикатора)"));

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath(QStringLiteral("журнал.txt"));
        QVERIFY(journal.saveTo(path));
        QFile saved(path);
        QVERIFY(saved.open(QIODevice::ReadOnly));
        QCOMPARE(QString::fromUtf8(saved.readAll()), QStringLiteral("12 + 5 = 17\nL = 10 мкГ (с индикатора)\n"));

        // "Очистить" asks first; Escape, or Enter on the focused "Отмена",
        // keeps every line.
        for (const Qt::Key key : {Qt::Key_Escape, Qt::Key_Return}) {
            boxes->closeWith([key](QMessageBox& box) { QTest::keyClick(box.focusWidget(), key); },
                             [](const QMessageBox& box) { return box.focusWidget() != nullptr; });
            QTest::mouseClick(journal.clearButton(), Qt::LeftButton);
            const auto asked = boxes->take();
            QCOMPARE(asked.size(), 1);
            QCOMPARE(asked[0].title, QStringLiteral("Журнал"));
            QCOMPARE(asked[0].text, QStringLiteral("Очистить журнал? Его строки не вернуть."));
            QCOMPARE(asked[0].buttons, QMessageBox::Yes | QMessageBox::Cancel);
            QCOMPARE(lines.rowCount(), 2);
        }
        boxes->closeWith([](QMessageBox& box) {
            QCOMPARE(box.focusWidget(), box.button(QMessageBox::Cancel));
            QCOMPARE(box.button(QMessageBox::Cancel)->text(), QStringLiteral("Отмена"));
            QCOMPARE(box.button(QMessageBox::Yes)->text(), QStringLiteral("Очистить"));
            box.button(QMessageBox::Yes)->click();
        });
        QTest::mouseClick(journal.clearButton(), Qt::LeftButton);
        QCOMPARE(boxes->take().size(), 1);
        QCOMPARE(lines.rowCount(), 0);
        QVERIFY(window->calculator().tape().empty());
        // Nothing to lose, nothing asked.
        QTest::mouseClick(journal.clearButton(), Qt::LeftButton);
        QVERIFY(boxes->take().isEmpty());
        journal.close();
        clickScript(QStringLiteral("+ 1 ="));
        window->showJournal();
        QCOMPARE(lines.rowCount(), 1);
        QCOMPARE(lines.index(0, 0).data().toString(), QStringLiteral("10 + 1 = 11"));
    }

    // The journal opens beside the calculator, over none of its keys; a
    // line wider than the journal goes on in the rows below it: its row is
    // as tall as its words need at the list's width, so its end is drawn.
    void journal_opens_beside_and_wraps_a_long_line() {
        clickScript(QStringLiteral("10 Lx 100 Cx Fx"));
        window->showJournal();
        JournalWindow& journal = *window->journal();
        QVERIFY(QTest::qWaitForWindowExposed(&journal));
        QVERIFY(!journal.frameGeometry().intersects(window->frameGeometry()));
        QVERIFY(window->screen()->availableGeometry().contains(journal.frameGeometry()));

        journal.resize(journal.minimumSizeHint().width(), journal.height());
        QListView& list = *journal.list();
        const QModelIndex line = list.model()->index(2, 0);
        const QString text = line.data().toString();
        QCOMPARE(text, QStringLiteral("F = 5,032921 МГц (L = 10 мкГ, C = 100 пФ)"));
        const QFontMetrics metrics(list.font());
        QTRY_VERIFY(list.visualRect(line).right() < list.viewport()->width());
        QVERIFY2(metrics.horizontalAdvance(text) > list.viewport()->width(), "the line fits the journal anyway");
        const auto needed = [&] {
            return metrics.boundingRect(QRect(0, 0, list.visualRect(line).width(), 10000), Qt::TextWordWrap, text);
        };
        QTRY_VERIFY2(list.visualRect(line).height() >= needed().height(),
                     qPrintable(QStringLiteral("%1 of %2").arg(list.visualRect(line).height()).arg(needed().height())));
        QVERIFY(needed().height() > metrics.height());
        QCOMPARE(line.data(Qt::ToolTipRole).toString(), text);
    }

    // Qt's own save dialog speaks the program's language, whatever the
    // desktop's: Russian, and English once English is chosen.
    void save_dialog_in_the_programs_language_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QStringList>("words");  // look in, file name, save, cancel
        QTest::newRow("Russian") << false
                                 << QStringList{QStringLiteral("Перейти к:"), QStringLiteral("Имя файла:"),
                                                QStringLiteral("Сохранить"), QStringLiteral("Отмена")};
        QTest::newRow("English") << true
                                 << QStringList{QStringLiteral("Look in:"), QStringLiteral("File name:"),
                                                QStringLiteral("Save"), QStringLiteral("Cancel")};
    }
    void save_dialog_in_the_programs_language() {
#if QT_CONFIG(filedialog)
        QFETCH(bool, english);
        QFETCH(QStringList, words);
        if (english) window->useLanguage(Language::English);
        clickScript(QStringLiteral("1 + 2 ="));
        window->showJournal();
        QStringList seen;
        QTimer::singleShot(0, this, [&] {
            QTRY_VERIFY(qobject_cast<QFileDialog*>(QApplication::activeModalWidget()));
            auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
            for (const auto label :
                 {QFileDialog::LookIn, QFileDialog::FileName, QFileDialog::Accept, QFileDialog::Reject})
                seen << dialog->labelText(label).remove(QLatin1Char('&'));
            dialog->reject();
        });
        QTest::mouseClick(window->journal()->saveButton(), Qt::LeftButton);
        QCOMPARE(seen, words);
#else
        QSKIP("this Qt is built without its own file dialog: the system's asks in the system's language");
#endif
    }
};

QTEST_MAIN(MenuTest)
#include "menu_test.moc"
