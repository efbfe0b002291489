// SPDX-License-Identifier: MIT
// The window as a screen reader gets it: through Qt's accessibility
// interfaces, with the platform bridge switched on (run under with-x and
// with-a11y-bus). The update handler taken over here receives every event
// the bridge would have sent, so a test sees what would be announced.
#include <QAccessible>
#include <QAction>
#include <QApplication>
#include <QContextMenuEvent>
#include <QLabel>
#include <QListView>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <QTimer>
#include <functional>

#include "ui/calculator_window.h"
#include "ui/journal_window.h"
#include "window_fixture.h"

namespace {

struct Announced {
    QObject* object;
    QAccessible::Event type;
    QString name;
    QAccessible::Role role;
};

QList<Announced>& announced() {
    static QList<Announced> events;
    return events;
}

void recordEvent(QAccessibleEvent* event) {
    QAccessibleInterface* iface = event->accessibleInterface();
    announced().push_back({event->object(), event->type(), iface ? iface->text(QAccessible::Name) : QString(),
                           iface ? iface->role() : QAccessible::NoRole});
}

QString u8s(const char* utf8) { return QString::fromUtf8(utf8); }

QAccessibleInterface* accessible(QObject* object) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(object);
    if (!iface) qFatal("no accessible interface for %s", qPrintable(object->objectName()));
    return iface;
}

// What a screen reader learns of a box while it is open.
struct SeenBox {
    QAccessible::Role role;
    QString name;
    QStringList texts;  // the static texts among its children
    QString button;     // the name of its one button
};

}  // namespace

class AccessibilityTest : public QObject, private WindowFixture {
    Q_OBJECT

    QString spokenName(const QString& token) { return accessible(key(token))->text(QAccessible::Name); }

    QList<Announced> announcedFor(QObject* object, QAccessible::Event type) const {
        QList<Announced> found;
        for (const auto& e : announced())
            if (e.object == object && e.type == type) found.push_back(e);
        return found;
    }

    void openWindow(char separator) {
        QVERIFY(showWindow(separator, Shown::Exposed));
        announced().clear();
    }

    // What the announcer said, in order: the names of the notifications
    // shown.
    static QStringList said() {
        QStringList names;
        for (const auto& e : announced())
            if (e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) names << e.name;
        return names;
    }

    // The calculator, with the keyboard, as a user's window gets it back.
    // Qt counts the window active already while the journal, its transient,
    // has the focus: the wait is for the application's own active window.
    // The window manager at times lets a request pass unanswered while the
    // journal is new; it is asked again until the focus is here.
    void activate() {
        QVERIFY(QTest::qWaitFor(
            [&] {
                if (QApplication::activeWindow() == window.get()) return true;
                window->activateWindow();
                QTest::qWait(200);
                return QApplication::activeWindow() == window.get();
            },
            20000));
    }

    // Opens a menu with `open`, runs `inside` once the menu is up, and
    // closes the menu if `inside` left it open.
    void inMenu(const std::function<void()>& open, const std::function<void(QMenu&)>& inside) {
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            inside(*menu);
            if (QApplication::activePopupWidget() == menu) menu->close();
        });
        open();
        QTRY_VERIFY(!QApplication::activePopupWidget());
    }

private slots:
    void initTestCase() {
        // The bridge turns itself on once it has found the accessibility bus.
        QTRY_VERIFY_WITH_TIMEOUT(QAccessible::isActive(), 10000);
        QAccessible::installUpdateHandler(recordEvent);
    }

    void init() {
        watchBoxes();
        openWindow('.');
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    void window_is_named_by_its_title() {
        QAccessibleInterface* iface = accessible(window.get());
        QCOMPARE(iface->role(), QAccessible::Window);
        QCOMPARE(iface->text(QAccessible::Name), u8s("Вычислитель"));
    }

    void key_names_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("name");
        auto row = [](const char* token, const char* name) { QTest::newRow(token) << token << u8s(name); };
        row("0", "ноль");
        row("1", "один");
        row("2", "два");
        row("3", "три");
        row("4", "четыре");
        row("5", "пять");
        row("6", "шесть");
        row("7", "семь");
        row("8", "восемь");
        row("9", "девять");
        row(".", "десятичная точка");
        row("/", "разделить");
        row("+", "плюс");
        row("X", "умножить");
        row("-", "минус");
        row("=", "равно");
        row("C", "сброс");
        row("CE", "сброс ввода");
        row("dB", "децибелы");
        row("Lx", "индуктивность, микрогенри");
        row("Cx", "ёмкость, пикофарад");
        row("Fx", "частота, мегагерц");
        row("Zx", "реактивное сопротивление, ом");
        row("Rx", "сопротивление, ом");
        row("Ux", "напряжение, вольт");
        row("Ix", "ток, ампер");
        row("Px", "мощность, ватт");
    }

    // A screen reader says what the key does, not its caption ("X", "dB").
    void key_names() {
        QFETCH(QString, token);
        QFETCH(QString, name);
        QAccessibleInterface* iface = accessible(key(token));
        QCOMPARE(iface->role(), QAccessible::Button);
        QCOMPARE(iface->text(QAccessible::Name), name);
        QVERIFY(iface->actionInterface());
        QVERIFY(iface->actionInterface()->actionNames().contains(QAccessibleActionInterface::pressAction()));
    }

    void quantity_names_follow_the_range_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("unchecked");
        QTest::addColumn<QString>("checked");
        auto row = [](const char* token, const char* unchecked, const char* checked) {
            QTest::newRow(token) << token << u8s(unchecked) << u8s(checked);
        };
        row("Lx", "индуктивность, микрогенри", "индуктивность, миллигенри");
        row("Cx", "ёмкость, пикофарад", "ёмкость, нанофарад");
        row("Fx", "частота, мегагерц", "частота, килогерц");
        row("Zx", "реактивное сопротивление, ом", "реактивное сопротивление, килоом");
        row("Rx", "сопротивление, ом", "сопротивление, килоом");
        row("Ux", "напряжение, вольт", "напряжение, милливольт");
        row("Ix", "ток, ампер", "ток, миллиампер");
        row("Px", "мощность, ватт", "мощность, милливатт");
    }

    // The unit is part of the name and changes with the range box, and the
    // change is announced as a change of the key's name.
    void quantity_names_follow_the_range() {
        QFETCH(QString, token);
        QFETCH(QString, unchecked);
        QFETCH(QString, checked);
        QObject* quantity = key(token);

        clickScript("K");
        QCOMPARE(spokenName(token), checked);
        auto changes = announcedFor(quantity, QAccessible::NameChanged);
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().name, checked);

        announced().clear();
        clickScript("K");
        QCOMPARE(spokenName(token), unchecked);
        changes = announcedFor(quantity, QAccessible::NameChanged);
        QVERIFY(!changes.isEmpty());
        QCOMPARE(changes.last().name, unchecked);
    }

    // The point key types the user's separator, and says which one it is.
    void point_key_names_the_separator_data() {
        QTest::addColumn<char>("separator");
        QTest::addColumn<QString>("name");
        QTest::newRow("point") << '.' << u8s("десятичная точка");
        QTest::newRow("comma") << ',' << u8s("десятичная запятая");
    }

    void point_key_names_the_separator() {
        QFETCH(char, separator);
        QFETCH(QString, name);
        openWindow(separator);
        QCOMPARE(spokenName("."), name);
    }

    // The range box is a toggle: its state is read as checked or not, and
    // every change of it is announced.
    void range_box_is_a_toggle_with_its_state() {
        QObject* k = key("K");
        QAccessibleInterface* iface = accessible(k);
        QCOMPARE(iface->role(), QAccessible::CheckBox);
        QCOMPARE(iface->text(QAccessible::Name), u8s("диапазон"));
        QVERIFY(iface->state().checkable);
        QVERIFY(!iface->state().checked);

        clickScript("K");
        QVERIFY(iface->state().checked);
        QVERIFY(!announcedFor(k, QAccessible::StateChanged).isEmpty());

        announced().clear();
        clickScript("K");
        QVERIFY(!iface->state().checked);
        QVERIFY(!announcedFor(k, QAccessible::StateChanged).isEmpty());
    }

    void readout_is_read_as_its_number_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QStringList>("readouts");  // after each key
        QTest::newRow("typing") << "1 2 . 5" << QStringList{"1.", "12.", "12.", "12.5"};
        QTest::newRow("sum") << "7 + 5 =" << QStringList{"7.", "7.", "5.", "12"};
        QTest::newRow("sign of the first number") << "- 4 =" << QStringList{"-0.", "-4.", "-4."};
        QTest::newRow("lone minus, then a point") << "5 + - . =" << QStringList{"5.", "5.", "-", "-0.", "5"};
        QTest::newRow("clear") << "9 C" << QStringList{"9.", "0."};
        QTest::newRow("resonance") << "1 0 Lx 1 0 0 Cx Fx"
                                   << QStringList{"1.", "10.", "10.", "1.", "10.", "100.", "100.", "5.032"};
    }

    // The label's text is the number a screen reader reads: no name of its
    // own hides it, the description says what it is. Each press that changes
    // it announces the new number once, never the steps on the way (a first
    // digit replaces the readout by its separator before it adds the digit).
    void readout_is_read_as_its_number() {
        QFETCH(QString, keys);
        QFETCH(QStringList, readouts);
        QLabel* readout = window->readoutLabel();
        QAccessibleInterface* iface = accessible(readout);
        QCOMPARE(iface->role(), QAccessible::StaticText);
        QCOMPARE(iface->text(QAccessible::Name), QStringLiteral("0."));
        QCOMPARE(iface->text(QAccessible::Description), u8s("Индикатор"));

        QString before = readout->text();
        int pressed = 0;
        announced().clear();
        clickScript(keys, [&](int i) {
            ++pressed;
            const QString token = keys.split(' ').at(i);
            QVERIFY2(i < readouts.size(), qPrintable(token));
            const QString& expected = readouts[i];
            QCOMPARE(readout->text(), expected);
            QCOMPARE(iface->text(QAccessible::Name), expected);
            const auto changes = announcedFor(readout, QAccessible::NameChanged);
            announced().clear();
            if (expected == before) {
                QVERIFY2(changes.isEmpty(), qPrintable(token));
            } else {
                QCOMPARE(changes.size(), 1);
                QCOMPARE(changes[0].name, expected);
            }
            before = expected;
        });
        if (QTest::currentTestFailed()) return;
        QCOMPARE(pressed, readouts.size());
    }

    // Each press shows a notification inside a status bar, named with what
    // the press did: Orca 43 says that name and no role before it. "=",
    // where the focus stays, describes the readout and what waits.
    void each_press_is_announced() {
        announced().clear();
        clickScript("7 5 + 3 =");
        QStringList said;
        for (const auto& e : announced())
            if (e.type == QAccessible::ObjectShow) {
                said << e.name;
                QAccessibleInterface* iface = accessible(e.object);
                QCOMPARE(iface->role(), QAccessible::Notification);
                QVERIFY(iface->parent());
                QCOMPARE(iface->parent()->role(), QAccessible::StatusBar);
                QVERIFY(iface->parent()->indexOfChild(iface) >= 0);
            }
        QCOMPARE(said, (QStringList{"7", "75", u8s("ожидает 75 плюс"), "3", "78"}));
        QCOMPARE(accessible(key("="))->text(QAccessible::Description), QStringLiteral("78"));

        clickScript("C 1 2 +");
        QCOMPARE(accessible(key("="))->text(QAccessible::Description), u8s("12, ожидает 12 плюс"));
    }

    // While the main keyboard's digits type nothing, the first one says so
    // once, and how to change it; "=" goes on describing the number.
    void main_row_digit_is_answered_once() {
        clickScript("4");
        announced().clear();
        for (int i = 0; i < 2; ++i)
            QTest::keyClick(key("="), Qt::Key_7);
        QStringList said;
        for (const auto& e : announced())
            if (e.type == QAccessible::ObjectShow) said << e.name;
        QCOMPARE(said, QStringList{u8s("цифры основной клавиатуры не набирают; включите «Цифры основной клавиатуры» "
                                       "в меню индикатора: правая кнопка мыши или клавиша Menu")});
        QCOMPARE(accessible(key("="))->text(QAccessible::Description), QStringLiteral("4"));
        QVERIFY(accessible(window->readoutLabel())
                    ->text(QAccessible::Description)
                    .startsWith(u8s("Индикатор. Цифры основной клавиатуры не набирают")));
    }

    // The readout's menu as a screen reader finds it: each choice a check
    // item with its name and state, toggled from the keyboard.
    void readout_menu_items_are_named_check_items() {
        QStringList items;
        bool checkedAfter = false;
        QTimer::singleShot(0, this, [&] {
            QWidget* menu = QApplication::activePopupWidget();
            if (!menu) return;
            QAccessibleInterface* iface = accessible(menu);
            for (int i = 0; i < iface->childCount(); ++i) {
                QAccessibleInterface* item = iface->child(i);
                const QAccessible::State st = item->state();
                items << QStringLiteral("%1 %2 %3")
                             .arg(item->text(QAccessible::Name))
                             .arg(st.checkable ? QStringLiteral("checkable") : QStringLiteral("-"))
                             .arg(st.checked ? QStringLiteral("checked") : QStringLiteral("-"));
            }
            QTest::keyClick(menu, Qt::Key_Up);
            QTest::keyClick(menu, Qt::Key_Return);
            checkedAfter = window->choices().mainRowDigits()->isChecked();
            if (QApplication::activePopupWidget()) QTest::keyClick(QApplication::activePopupWidget(), Qt::Key_Escape);
        });
        // The Menu key where the focus stays opens the readout's menu.
        QTest::keyClick(window->button(Key::Equals), Qt::Key_Menu);
        QTRY_VERIFY(!QApplication::activePopupWidget());
        QCOMPARE(items,
                 (QStringList{u8s("Копировать - -"), u8s("Копировать с единицей - -"), u8s("Вставить - -"),
                              u8s("Журнал… - -"), u8s("English — английский checkable -"),
                              u8s("Поверх других окон checkable -"), u8s("Цифры основной клавиатуры checkable -")}));
        QVERIFY(checkedAfter);
    }

    void journal_tells_of_a_new_line_only_while_focused_data() {
        QTest::addColumn<QString>("journal");
        QTest::addColumn<bool>("told");
        QTest::newRow("closed") << "closed" << false;
        QTest::newRow("behind the calculator") << "behind" << false;
        QTest::newRow("focused") << "focused" << true;
    }

    // The journal moves to its newest line at every result. Closed, or
    // open behind the calculator, it tells a screen reader nothing of it: a
    // focus event from its list would take the screen reader away from the
    // key the user is on. Focused, it tells of the new line once.
    void journal_tells_of_a_new_line_only_while_focused() {
        QFETCH(QString, journal);
        QFETCH(bool, told);
        clickScript("2 + 2 =");
        window->showJournal();
        JournalWindow& lines = *window->journal();
        QVERIFY(QTest::qWaitForWindowActive(&lines));
        QTRY_VERIFY(lines.list()->hasFocus());
        if (journal == "closed") lines.close();
        if (journal != "focused") activate();
        QCoreApplication::processEvents();
        announced().clear();

        clickScript("1 2 + 5 =");
        QCOMPARE(lines.list()->currentIndex().data().toString(), QStringLiteral("12 + 5 = 17"));
        QStringList fromList;
        for (const auto& e : announced())
            if (e.object == lines.list() && (e.type == QAccessible::Focus || e.type == QAccessible::SelectionAdd ||
                                             e.type == QAccessible::SelectionRemove))
                fromList << QStringLiteral("%1 %2").arg(int(e.type)).arg(e.name);
        const QStringList expected{QStringLiteral("%1 12 + 5 = 17").arg(int(QAccessible::Focus))};
        if (told)
            QCOMPARE(fromList.filter(QString::number(int(QAccessible::Focus)) + QLatin1Char(' ')), expected);
        else
            QCOMPARE(fromList, QStringList{});
    }

    void menu_opened_by_a_key_starts_on_its_first_item_data() {
        QTest::addColumn<QString>("control");
        QTest::addColumn<int>("key");
        QTest::addColumn<QString>("menu");
        QTest::addColumn<QString>("first");
        QTest::newRow("Menu on =") << "=" << int(Qt::Key_Menu) << u8s("Индикатор, меню") << u8s("Копировать");
        QTest::newRow("Shift+F10 on C") << "Cx" << int(Qt::Key_F10) << u8s("ёмкость, пикофарад, меню")
                                        << u8s("Задать из индикатора");
    }

    // Opened by a key, a menu says whose it is and then starts on its first
    // item, which the screen reader is told of as the focus: both are said
    // at once, before any arrow.
    void menu_opened_by_a_key_starts_on_its_first_item() {
        QFETCH(QString, control);
        QFETCH(int, key);
        QFETCH(QString, menu);
        QFETCH(QString, first);
        activate();
        QPushButton* focused = this->key(control);
        focused->setFocus(Qt::TabFocusReason);
        QString active;
        QStringList events;
        inMenu([&] { QTest::keyClick(focused, Qt::Key(key), key == Qt::Key_F10 ? Qt::ShiftModifier : Qt::NoModifier); },
               [&](QMenu& open) {
                   announced().clear();
                   if (!QTest::qWaitFor([&] { return open.activeAction() != nullptr; }, 5000)) return;
                   active = open.activeAction()->text();
                   for (const auto& e : announced())
                       if ((e.type == QAccessible::ObjectShow && e.role == QAccessible::Notification) ||
                           (e.type == QAccessible::Focus && e.object == &open))
                           events << e.name;
               });
        QCOMPARE(active, first);
        QCOMPARE(events, (QStringList{menu, first}));
    }

    // Opened by the mouse, a menu waits for the pointer or an arrow, and
    // says nothing of itself: the pointer shows where it is. The check is
    // made after the moment a menu that takes no focus would wait before
    // starting on its first item.
    void menu_opened_by_the_mouse_starts_on_no_item() {
        activate();
        bool noItem = false;
        inMenu(
            [&] {
                QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                                  window->readoutLabel()->geometry().center());
            },
            [&](QMenu& open) {
                announced().clear();
                QTest::qWait(600);
                noItem = open.activeAction() == nullptr && said().isEmpty();
            });
        QVERIFY(noItem);
    }

    // Qt tells the check items' state, but not so that Orca says it: the
    // state is said after the item's name as the item is reached, and the
    // new state once the item is chosen and the window is back.
    void check_item_says_its_state() {
        activate();
        QStringList reached;
        inMenu([&] { QTest::keyClick(key("="), Qt::Key_Menu); },
               [&](QMenu& open) {
                   if (!QTest::qWaitFor([&] { return open.activeAction() != nullptr; }, 5000)) return;
                   announced().clear();
                   QTest::keyClick(&open, Qt::Key_Up);
                   if (!QTest::qWaitFor([&] { return !said().isEmpty(); }, 5000)) return;
                   reached << open.activeAction()->text() << said();
                   announced().clear();
                   QTest::keyClick(&open, Qt::Key_Return);
               });
        QCOMPARE(reached, (QStringList{u8s("Цифры основной клавиатуры"), u8s("не отмечено")}));
        QVERIFY(window->choices().mainRowDigits()->isChecked());
        QTRY_COMPARE(said(), QStringList{u8s("Цифры основной клавиатуры, отмечено")});
        QTest::qWait(100);
        QCOMPARE(said(), QStringList{u8s("Цифры основной клавиатуры, отмечено")});
    }

    // The box says what went wrong; the window back, "=" says the readout
    // as its description, and the press does not say it again.
    void after_a_box_the_readout_is_said_once() {
        activate();
        // Closed once it has the focus, as a user's box is.
        boxes->closeWith([](QMessageBox& box) { box.button(QMessageBox::Ok)->click(); },
                         [](const QMessageBox& box) { return box.isActiveWindow(); });
        clickScript("1 / 0");
        announced().clear();
        clickScript("=");
        QCOMPARE(boxes->take().size(), 1);
        QTRY_VERIFY(window->isActiveWindow());
        QTest::qWait(100);
        QCOMPARE(accessible(key("="))->text(QAccessible::Description), QStringLiteral("1"));
        QCOMPARE(said(), QStringList{});
        // The next press is said as ever.
        clickScript("+");
        QCOMPARE(said(), QStringList{u8s("ожидает 1 плюс")});
    }

    void warning_boxes_are_alerts_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::newRow("division by zero") << "7 / 0 =" << u8s("На ноль не делится");
        QTest::newRow("dB of zero") << "0 dB" << u8s("Недопустимый аргумент");
    }

    // A box is announced as an alert, and its title and message are there to
    // be read while it is open.
    void warning_boxes_are_alerts() {
        QFETCH(QString, keys);
        QFETCH(QString, message);

        QList<SeenBox> seen;
        QList<QObject*> shown;
        boxes->lookAtEachBox([&](QMessageBox& box) {
            QAccessibleInterface* iface = accessible(&box);
            SeenBox s{iface->role(), iface->text(QAccessible::Name), {}, {}};
            for (int i = 0; i < iface->childCount(); ++i)
                if (QAccessibleInterface* child = iface->child(i); child->role() == QAccessible::StaticText)
                    s.texts << child->text(QAccessible::Name);
                else
                    for (QAccessibleInterface* inner = child; inner;) {
                        if (inner->role() == QAccessible::Button) s.button = inner->text(QAccessible::Name);
                        inner = inner->childCount() > 0 ? inner->child(0) : nullptr;
                    }
            seen << s;
            shown << &box;
        });

        clickScript(keys);

        QCOMPARE(boxes->take().size(), 1);
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].role, QAccessible::AlertMessage);
        QCOMPARE(seen[0].name, u8s("Ошибка"));
        QVERIFY2(seen[0].texts.contains(message), qPrintable(seen[0].texts.join(" | ")));
        QCOMPARE(seen[0].button, u8s("ОК"));
        QCOMPARE(announcedFor(shown[0], QAccessible::Alert).size(), 1);
    }
};

QTEST_MAIN(AccessibilityTest)
#include "accessibility_test.moc"
