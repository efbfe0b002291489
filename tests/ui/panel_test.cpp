// SPDX-License-Identifier: MIT
// What the window shows of what the calculator holds, beyond the readout:
// the quantity keys' tooltips and descriptions, the pending operation, the
// range box's state; and the habits that must not lose it: a click leaves
// the focus alone, a warning box leaves the readout in sight.
#include <QClipboard>
#include <QGuiApplication>
#include <QLabel>
#include <QMap>
#include <QProxyStyle>
#include <QPushButton>
#include <QSet>
#include <QStyleOption>
#include <QTest>

#include "window_fixture.h"

namespace {
QString u8s(const char* s) { return QString::fromUtf8(s); }
}  // namespace

class PanelTest : public QObject, private WindowFixture {
    Q_OBJECT

    QString note(const char* token) { return key(token)->toolTip(); }

private slots:
    void init() {
        watchBoxes();
        QVERIFY(showWindow(',', Shown::Active));
    }

    void cleanup() { QVERIFY2(closeWindow().isEmpty(), "a message box came up that the test did not expect"); }

    // Tooltip and description tell the same, one for the eye and one in
    // words for speech, and follow every press and range switch.
    void quantity_keys_tell_their_stored_values() {
        QCOMPARE(note("Lx"), u8s("Индуктивность L: не задано\nвычисляется из F и C, Z и F или Z и C"));
        clickScript("1 0 0 0 Lx 1 0 0 Cx Fx");
        QCOMPARE(readout(), u8s("0,503"));
        QVERIFY(note("Lx").startsWith(u8s("Индуктивность L: 1000 мкГ\n")));
        QVERIFY(note("Cx").startsWith(u8s("Ёмкость C: 100 пФ\n")));
        // Seven digits where the readout shows three.
        QVERIFY(note("Fx").startsWith(u8s("Частота F: 0,5032921 МГц\n")));
        QVERIFY(note("Rx").startsWith(u8s("Сопротивление R: не задано\n")));

        clickScript("K");
        QVERIFY(note("Lx").startsWith(u8s("Индуктивность L: 1 мГ\n")));
        QVERIFY(note("Fx").startsWith(u8s("Частота F: 503,2921 кГц\n")));
        QCOMPARE(key("Lx")->accessibleDescription(),
                 u8s("1 миллигенри. Вычисляется из F и C, Z и F или Z и C. E12 1 миллигенри. E24 1 миллигенри"));
        QCOMPARE(key("Fx")->accessibleDescription(),
                 u8s("503 целых 2921 десятитысячная килогерца. Вычисляется из L и C, Z и "
                     "L или Z и C. Длина волны 595 целых 7 десятых метра, четверть "
                     "волны 148 целых 9 десятых метра"));
        QCOMPARE(key("Rx")->accessibleDescription(), u8s("не задано. Вычисляется из U и I, P и U или P и I"));

        clickScript("C");
        QVERIFY(note("Lx").startsWith(u8s("Индуктивность L: не задано\n")));
    }

    // What helps to pick the parts: the best standard pair, F with the
    // neighbouring standard values, the wavelength.
    void quantity_keys_tell_pairs_neighbours_and_wavelength() {
        clickScript("4.7 Lx 7.1 Fx Cx");
        QCOMPARE(readout(), u8s("106,911"));
        QVERIFY2(note("Cx").contains(u8s("\nпара E24: 106,9118 пФ ≈ 3900 пФ и 110 пФ последовательно (+0,1 %)")),
                 qPrintable(note("Cx")));
        QVERIFY2(note("Cx").endsWith(u8s("\nF с 100 пФ: 7,341 МГц, с 110 пФ: 6,999 МГц")), qPrintable(note("Cx")));
        QVERIFY2(note("Fx").endsWith(u8s("\nλ = 42,22 м, λ/4 = 10,56 м")), qPrintable(note("Fx")));
        QVERIFY(key("Cx")->accessibleDescription().endsWith(
            u8s(". F 7 целых 341 тысячная мегагерца, если C 100 пикофарад, 6 целых 999 тысячных мегагерца, если C 110 "
                "пикофарад")));
        clickScript("9000 Rx");
        QVERIFY2(note("Rx").contains(u8s("\nпара E24: 9000 Ом ≈ 6800 Ом + 2200 Ом (0,0 %)\n")), qPrintable(note("Rx")));
    }

    void readout_tells_the_pending_operation() {
        auto* readout = window->readoutLabel();
        QCOMPARE(readout->accessibleDescription(), u8s("Индикатор"));
        QVERIFY(readout->toolTip().isEmpty());
        clickScript("1 2 +");
        QVERIFY(readout->toolTip().endsWith(u8s(": 12 +")));
        QCOMPARE(readout->accessibleDescription(), u8s("Индикатор. Ожидает второго числа: 12 +"));
        clickScript("3 =");
        QVERIFY(readout->toolTip().isEmpty());
        QCOMPARE(readout->accessibleDescription(), u8s("Индикатор"));
    }

    // What the number on the readout is, before what waits for it.
    void readout_tells_what_its_number_is() {
        auto* readout = window->readoutLabel();
        clickScript("1 0 Lx 1 0 0 Cx Fx");
        QCOMPARE(readout->toolTip(), u8s("F = 5,032921 МГц, из L и C"));
        QCOMPARE(readout->accessibleDescription(), u8s("Индикатор. F = 5,032921 МГц, из L и C"));
        clickScript("+");
        QCOMPARE(readout->toolTip(), u8s("F = 5,032921 МГц, из L и C\nОжидает второго числа: 5,032 +"));
        QCOMPARE(readout->accessibleDescription(),
                 u8s("Индикатор. F = 5,032921 МГц, из L и C. Ожидает второго числа: 5,032 +"));
        QGuiApplication::clipboard()->setText(QStringLiteral("47 nF"));
        QTest::keyClick(window.get(), Qt::Key_V, Qt::ControlModifier);
        QCOMPARE(readout->text(), u8s("47000"));
        QCOMPARE(readout->toolTip(), u8s("47 нФ = 47000 пФ\nОжидает второго числа: 5,032 +"));
        clickScript("=");
        QVERIFY(readout->toolTip().isEmpty());
        QCOMPARE(readout->accessibleDescription(), u8s("Индикатор"));
    }

    // Reading what the calculator holds is no press.
    void reading_the_texts_changes_nothing() {
        clickScript("5 Lx 2 X");
        const CalculatorState before = state();
        for (const char* k : {"Lx", "Cx", "Fx", "Zx", "Rx", "Ux", "Ix", "Px"}) {
            (void)note(k);
            (void)key(k)->accessibleDescription();
        }
        (void)window->readoutLabel()->toolTip();
        QVERIFY(state() == before);
    }

    // A click presses the key and leaves the focus where the keyboard put it,
    // so Enter after mouse entry gives the result.
    void enter_after_mouse_clicks_presses_equals() {
        QCOMPARE(focusedKey(), QStringLiteral("="));
        clickScript("2 + 3");
        QCOMPARE(focusedKey(), QStringLiteral("="));
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCOMPARE(readout(), QStringLiteral("5"));
        clickScript("K");
        QCOMPARE(focusedKey(), QStringLiteral("="));

        // Tab still moves the focus, and Enter presses the key it reached.
        QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
        QCOMPARE(focusedKey(), QStringLiteral("0"));
        QTest::keyClick(window->windowHandle(), Qt::Key_Return);
        QCOMPARE(readout(), QStringLiteral("0,"));
    }

    // Space switches the range box that Shift+Tab reached, and leaves the
    // calculation as it was, "=" not pressed; the focus then goes to "=".
    void space_switches_the_focused_range_box() {
        clickScript("2 + 3");
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab);
        QCOMPARE(focusedKey(), QStringLiteral("K"));
        QTest::keyClick(window->windowHandle(), Qt::Key_Space);
        QCOMPARE(readout(), QStringLiteral("3,"));
        QVERIFY(key("K")->isChecked());
        QCOMPARE(focusedKey(), QStringLiteral("="));
    }

    // The box about a lone "-" opens below the top row, where the "-" is.
    void warning_box_leaves_the_readout_in_sight() {
        clickScript("5 + - Lx");
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].text, u8s("Неверное число"));
        QVERIFY(seen[0].modal);
        auto* readout = window->readoutLabel();
        QCOMPARE(readout->text(), QStringLiteral("-"));
        const QRect readoutOnScreen(readout->mapToGlobal(QPoint(0, 0)), readout->size());
        QVERIFY2(seen[0].frame.top() > readoutOnScreen.bottom(), "the box covers the readout");
        // Just below the top row, not wherever it happens to clear it.
        QVERIFY(seen[0].frame.top() - readoutOnScreen.bottom() <= 12);
        const QRect client(window->mapToGlobal(QPoint(0, 0)), window->size());
        QVERIFY(qAbs(seen[0].frame.center().x() - client.center().x()) <= 1);
        QVERIFY(seen[0].frame.top() < client.bottom());
    }

    // Checked, the range box is drawn unlike any unchecked button.
    void checked_range_box_shows_plainly() {
        auto* k = key("K");
        const QImage up = k->grab().toImage();
        clickScript("K");
        QVERIFY(k->isChecked());
        const QImage down = k->grab().toImage();
        // Its middle, away from the caption, changes from the style's light
        // face to a dark one.
        const QColor before = up.pixelColor(4, up.height() / 2), after = down.pixelColor(4, down.height() / 2);
        QVERIFY2(after.lightness() + 100 < before.lightness(),
                 qPrintable(QStringLiteral("%1 -> %2").arg(before.name(), after.name())));
        QCOMPARE(k->text(), u8s("Диапазон"));
    }

    // The style's pixmap cache keys its pictures on the palette they were
    // drawn with: each look must reach it as the same palette at every
    // toggle, or the cache keeps the box's pictures once more for each.
    void range_box_looks_reuse_the_style_cache() {
        struct Recorder : QProxyStyle {
            mutable QList<std::pair<bool, qint64>> drawn;  // checked, palette key
            void drawControl(ControlElement element, const QStyleOption* option, QPainter* painter,
                             const QWidget* widget) const override {
                if (element == CE_PushButton)
                    drawn.append({bool(option->state & State_On), option->palette.cacheKey()});
                QProxyStyle::drawControl(element, option, painter, widget);
            }
        };
        auto* k = key("K");
        auto* recorder = new Recorder;
        recorder->setParent(k);
        k->setStyle(recorder);
        for (int toggle = 0; toggle < 4; ++toggle) {
            clickScript("K");
            k->grab();
        }
        QMap<bool, QSet<qint64>> keys;
        for (const auto& [checked, key] : recorder->drawn)
            keys[checked].insert(key);
        QCOMPARE(keys.value(true).size(), 1);
        QCOMPARE(keys.value(false).size(), 1);
    }
};

QTEST_MAIN(PanelTest)
#include "panel_test.moc"
