// SPDX-License-Identifier: MIT
// Every fault the user can reach, pressed through the real window: each shows
// its box, the window stays, and the presses after it work as usual.
#include <QLabel>
#include <QPushButton>
#include <QTest>
#include <string>

#include "ui/calculator_window.h"
#include "window_fixture.h"

namespace {

QString u8s(const std::string& utf8) { return QString::fromStdString(utf8); }

std::string digits(char d, std::size_t count) { return std::string(count, d); }

}  // namespace

class FaultsTest : public QObject, private WindowFixture {
    Q_OBJECT

    // Exactly one box came up, and it was the fault's.
    void expectOneBox(const QString& text) {
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, u8s("Ошибка"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(seen[0].modal);
        QVERIFY(!QApplication::activeModalWidget());
        QVERIFY(window->isVisible());
    }

private slots:
    void init() {
        watchBoxes();
        QVERIFY(showWindow('.', Shown::Exposed));
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    void fault_from_the_window_data() {
        QTest::addColumn<QString>("keys");      // up to the press before the fault
        QTest::addColumn<QString>("faulting");  // the press that faults
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("readout");      // after the box is closed
        QTest::addColumn<QString>("then");         // presses after it ...
        QTest::addColumn<QString>("thenReadout");  // ... and what they show

        const QString notANumber = u8s("Неверное число");
        const QString overflow = u8s("Переполнение");

        // The lone "-" a minus key leaves in place of a second operand holds
        // no number; the operation it belongs to goes on afterwards.
        QTest::newRow("lone minus, quantity key") << "5 + -"
                                                  << "Lx" << notANumber << "-"
                                                  << "3 ="
                                                  << "2";
        QTest::newRow("lone minus, dB key") << "5 + -"
                                            << "dB" << notANumber << "-"
                                            << "4 ="
                                            << "1";
        // Beyond the single-precision range as typed: the quantity key
        // cannot even take the number.
        QTest::newRow("huge number, quantity key") << QString::fromStdString(digits('9', 40)) << "Rx" << overflow
                                                   << QString::fromStdString(digits('9', 40) + ".") << "C 7 Rx 2 Ux Ix"
                                                   << "0.285";
        // Beyond the double range as typed: the operator reads it when it
        // carries out the operation.
        QTest::newRow("huge number, operator")
            << QString::fromStdString("1" + digits('0', 310) + " + 1") << "=" << overflow << "1."
            << "C 2 X 3 ="
            << "6";
        QTest::newRow("huge number, dB key") << QString::fromStdString("1" + digits('0', 310)) << "dB" << overflow
                                             << QString::fromStdString("1" + digits('0', 310) + ".") << "C 100 dB"
                                             << "40";
        // The number fits, the store does not: in the checked range L is
        // typed in millihenries and kept in microhenries.
        QTest::newRow("store overflow") << QString::fromStdString("K " + digits('9', 36)) << "Lx" << overflow
                                        << QString::fromStdString(digits('9', 36) + ".") << "C K 10 Lx 100 Cx Fx"
                                        << "5.032";
        // A product beyond the double range.
        QTest::newRow("double overflow") << QString::fromStdString("1" + digits('0', 200) + " X 1" + digits('0', 200))
                                         << "=" << overflow << QString::fromStdString("1" + digits('0', 200) + ".")
                                         << "C 12 / 4 ="
                                         << "3";
    }

    void fault_from_the_window() {
        QFETCH(QString, keys);
        QFETCH(QString, faulting);
        QFETCH(QString, message);
        QFETCH(QString, readout);
        QFETCH(QString, then);
        QFETCH(QString, thenReadout);

        clickScript(keys);
        QVERIFY2(boxes->take().isEmpty(), "a box before the faulting press");
        clickScript(faulting);
        expectOneBox(message);
        QCOMPARE(this->readout(), readout);

        clickScript(then);
        QCOMPARE(this->readout(), thenReadout);
    }

    // The operand count is 16 bits wide. A quantity key that computes
    // nothing adds one to it each time: a press of L on "0." brings it to
    // the top from one below, and the next one overflows. The count starts
    // one below the top rather than after 32766 presses.
    void count_overflow_from_the_window() {
        // Every one of the 32 767 presses goes through the window's own button.
        QPushButton* l = key("Lx");
        for (int i = 0; i < 32767; ++i)
            l->click();
        QCOMPARE(state().operandCount, std::int16_t(32767));
        QVERIFY(boxes->take().isEmpty());

        clickScript("Lx");
        expectOneBox(u8s("Переполнение"));
        QCOMPARE(state().operandCount, std::int16_t(32767));
        QCOMPARE(readout(), QStringLiteral("0."));

        // Only "C" or a computed result brings the count back down.
        clickScript("C 2 + 3 =");
        QCOMPARE(readout(), QStringLiteral("5"));
    }
};

QTEST_MAIN(FaultsTest)
#include "faults_test.moc"
