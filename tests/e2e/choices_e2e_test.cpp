// SPDX-License-Identifier: MIT
// The readout's menu on a real X server with a window manager, worked as a
// user works it: opened by a right click through XTest, its items clicked or
// chosen with the arrow keys and Enter. "Поверх других окон" must reach the
// window manager as _NET_WM_STATE_ABOVE on the window as it stands;
// "Цифры основной клавиатуры" makes the main keyboard's keys type, under the
// Russian layout too. The window lives in this process, so that the readout
// is read exactly. A picture of the open menu goes to the build tree.
#include <QAction>
#include <QMenu>
#include <QTest>
#include <algorithm>

#include "x11_window_fixture.h"

class ChoicesE2ETest : public QObject, private X11WindowFixture {
    Q_OBJECT

    bool above() const {
        const auto states = x->atomNames(xWindow(), "_NET_WM_STATE");
        return std::find(states.begin(), states.end(), "_NET_WM_STATE_ABOVE") != states.end();
    }

    // Right-clicks the readout; once its menu shows, `work` gets it and
    // closes it as a user does. False if the menu never came up or stayed.
    [[nodiscard]] bool withMenu(const std::function<void(QMenu&)>& work) {
        return inMenu([&] { rightClick(*window->readoutLabel()); }, work).has_value();
    }

private slots:
    void initTestCase() { openDisplay(); }
    void init() { setUpWindow('.', TwoLayoutsLatin); }
    void cleanup() { expectNoBoxLeft(closeWindow()); }

    // Clicked on and off: the manager keeps the window above others and
    // then lets it go, while the window stays mapped where it was, with the
    // keyboard's focus on "=" and its number.
    void on_top_by_mouse() {
        type("KP4 KP2");
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("42."), Patience);
        QVERIFY(!above());
        const auto place = x->settledFrame(xWindow());
        QVERIFY(place);
        for (bool on : {true, false}) {
            QAction* item = window->choices().stayOnTop();
            bool pictured = !on;
            QVERIFY(withMenu([&](QMenu& menu) {
                if (on) {
                    QTest::qWait(200);  // the menu's first paint, for the picture
                    const QRect shown = menu.geometry().united(window->frameGeometry());
                    pictured = saveScreen(QStringLiteral("readout-menu.png"),
                                          {shown.x(), shown.y(), shown.width(), shown.height()});
                }
                clickItem(menu, item);
            }));
            QVERIFY(pictured);
            QTRY_COMPARE_WITH_TIMEOUT(item->isChecked(), on, Patience);
            QVERIFY2(xdriver::waitFor([&] { return above() == on; }, std::chrono::milliseconds(Patience)),
                     on ? "no _NET_WM_STATE_ABOVE" : "_NET_WM_STATE_ABOVE stayed");
            QVERIFY(window->isVisible());
            const auto now = x->settledFrame(xWindow());
            QVERIFY(now);
            QCOMPARE(now->first.x, place->first.x);
            QCOMPARE(now->first.y, place->first.y);
            QTRY_COMPARE_WITH_TIMEOUT(focusedKey(), QStringLiteral("="), Patience);
            QTRY_VERIFY_WITH_TIMEOUT(window->isActiveWindow(), Patience);
        }
        // The keyboard still reaches the window.
        type("KPAD KP1 KPEN");
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("43"), Patience);
    }

    // Chosen with the keyboard: Up from no item is the last, Enter checks
    // it. Then the main keyboard types as the keypad does, under the Russian
    // layout as well, where "." is on the key of the Latin "/"; before, a
    // main-row digit typed nothing.
    void main_row_digits_by_keyboard() {
        type("AE01");
        QTRY_VERIFY_WITH_TIMEOUT(!window->readoutLabel()->toolTip().isEmpty(), Patience);
        QCOMPARE(readout(), QStringLiteral("0."));

        QVERIFY(withMenu([&](QMenu&) { type("UP RTRN"); }));
        QTRY_VERIFY_WITH_TIMEOUT(window->choices().mainRowDigits()->isChecked(), Patience);
        QVERIFY(!window->choices().stayOnTop()->isChecked());

        type("AE01 AE02 AB09 AE05 Shift+AE12 AE02 AE12");  // 12.5+2=
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("14.5"), Patience);
        QVERIFY(setKeyboard(TwoLayoutsRussian));
        type("DELE AE03 AB10 AE05 Shift+AE08 AE04 AE12");  // 3.5*4= with the Russian "."
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("14"), Patience);
        QCOMPARE(focusedKey(), QStringLiteral("="));

        // Off again: the main keyboard types nothing.
        QVERIFY(withMenu([&](QMenu&) { type("UP RTRN"); }));
        QTRY_VERIFY_WITH_TIMEOUT(!window->choices().mainRowDigits()->isChecked(), Patience);
        type("AE07");
        QTest::qWait(300);
        QCOMPARE(readout(), QStringLiteral("14"));
    }
};

QTEST_MAIN(ChoicesE2ETest)
#include "choices_e2e_test.moc"
