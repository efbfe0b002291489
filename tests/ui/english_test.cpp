// SPDX-License-Identifier: MIT
// A session at the bench in English, through the real window on the
// offscreen platform: English chosen from the readout's menu as a user
// chooses it, keys clicked, numbers pasted with Ctrl+V. What the readout's
// note, the keys' tooltips, the boxes, the menus, the journal and a screen
// reader's names say then; and Russian again from the same item, with the
// calculator as it was.
#include <QAbstractItemModel>
#include <QAction>
#include <QClipboard>
#include <QLabel>
#include <QListView>
#include <QLocale>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QSet>
#include <QTest>
#include <QTimer>

#include "ui/calculator_window.h"
#include "ui/journal_window.h"
#include "window_fixture.h"

namespace {

const QString EnglishItem = QStringLiteral("English — английский");

}  // namespace

class EnglishTest : public QObject, private WindowFixture {
    Q_OBJECT

    // Right-clicks a control, as the platform delivers it, and returns the
    // texts of the menu that comes up, after choosing `choose` in it (or
    // closing it when that is empty). The menu runs its own event loop; the
    // choice is made from a timer inside it.
    QStringList inMenu(QWidget& control, const QString& choose) {
        QStringList texts;
        bool shown = false;
        QTimer::singleShot(0, this, [&] {
            auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
            if (!menu) return;
            shown = true;
            QAction* chosen = nullptr;
            for (QAction* a : menu->actions()) {
                texts << a->text();
                if (a->text() == choose) chosen = a;
            }
            menu->close();
            if (chosen) chosen->trigger();
        });
        QTest::mouseClick(window->windowHandle(), Qt::RightButton, {},
                          control.mapTo(window.get(), control.rect().center()));
        if (!shown) qWarning("no menu came up");
        return texts;
    }
    QStringList inReadoutMenu(const QString& choose) { return inMenu(*window->readoutLabel(), choose); }

    void paste(const QString& text) {
        QGuiApplication::clipboard()->setText(text);
        QTest::keyClick(window->windowHandle(), Qt::Key_V, Qt::ControlModifier);
    }

    QString note() const { return window->readoutLabel()->toolTip(); }
    QString tapeLine(std::size_t i) const { return QString::fromStdString(window->calculator().tape()[i]); }
    QString newestTapeLine() const { return QString::fromStdString(window->calculator().tape().newest()); }

private slots:
    void init() {
        watchBoxes();
        QVERIFY(showWindow('.', Shown::Active));
        // The item is named in both languages, and in the Russian menu too.
        const QStringList items = inReadoutMenu(EnglishItem);
        QVERIFY2(items.contains(EnglishItem), qPrintable(items.join(QLatin1Char('|'))));
        QCOMPARE(window->calculator().language(), Language::English);
        // Told to the accessibility layer as the application's locale.
        QCOMPARE(QLocale().language(), QLocale::English);
    }

    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    void readout_menu() {
        const QStringList items = inReadoutMenu(QString());
        QCOMPARE(items, (QStringList{QStringLiteral("Copy"), QStringLiteral("Copy with unit"), QStringLiteral("Paste"),
                                     QStringLiteral("Journal…"), EnglishItem, QStringLiteral("Stay on top"),
                                     QStringLiteral("Main keyboard digits")}));
        QVERIFY(window->choices().english()->isChecked());
        // The item only shows the choice; it is no copy of the others.
        QVERIFY(!window->choices().stayOnTop()->isChecked());
        QVERIFY(!window->choices().mainRowDigits()->isChecked());
    }

    // Sessions at the bench, clicked key by key: the readout, its note for
    // the eye and for a screen reader, and the tape's line. The values are
    // worked by hand in the rows.
    void sessions_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::addColumn<QString>("note");
        QTest::addColumn<QString>("tape");

        // C = 1 / ((2π · 7.1 MHz)² · 4.7 µH) = 106.91182 pF.
        QTest::newRow("C from L and F") << "4.7 Lx 7.1 Fx Cx"
                                        << "106.911"
                                        << "C = 106.9118 pF, from L and F"
                                        << "C = 106.9118 pF (L = 4.7 µH, F = 7.1 MHz)";
        // F = 1 / (2π √(10 µH · 100 pF)) = 1 / (2π · 31.623 ns) = 5.0329212 MHz.
        QTest::newRow("F from L and C") << "10 Lx 100 Cx Fx"
                                        << "5.032"
                                        << "F = 5.032921 MHz, from L and C"
                                        << "F = 5.032921 MHz (L = 10 µH, C = 100 pF)";
        // Both parts a thousand times larger: F a thousand times smaller.
        QTest::newRow("F in the checked range") << "K 10 Lx 100 Cx Fx"
                                                << "5.032"
                                                << "F = 5.032921 kHz, from L and C"
                                                << "F = 5.032921 kHz (L = 10 mH, C = 100 nF)";
        // I = 12 V / 1000 Ω.
        QTest::newRow("I from U and R") << "12 Ux 1000 Rx Ix"
                                        << "0.012"
                                        << "I = 0.012 A, from R and U"
                                        << "I = 0.012 A (R = 1000 Ω, U = 12 V)";
        // 20 · lg 2 = 6.0206; after P, 10 · lg 2 = 3.0103.
        QTest::newRow("voltage ratio") << "2 dB"
                                       << "6"
                                       << "6.0206 dB, voltage ratio"
                                       << "dB: 6.0 (voltage ratio 2)";
        QTest::newRow("power ratio") << "5 Px 2 dB"
                                     << "3"
                                     << "3.0103 dB, power ratio (after P)"
                                     << "dB: 3.0 (power ratio 2)";
    }

    void sessions() {
        QFETCH(QString, keys);
        QFETCH(QString, readout);
        QFETCH(QString, note);
        QFETCH(QString, tape);
        clickScript(keys);
        QCOMPARE(this->readout(), readout);
        QCOMPARE(this->note(), note);
        QCOMPARE(window->readoutLabel()->accessibleDescription(), QStringLiteral("Readout. ") + note);
        QCOMPARE(newestTapeLine(), tape);
    }

    // What the keys of a solved circuit tell: the value whole, where it comes
    // from, the standard values around it with their deviations, the best
    // pair, F with either neighbour, and the wavelength.
    void keys_of_a_tuned_circuit_tell_their_values() {
        clickScript("4.7 Lx 7.1 Fx Cx");
        // 100 / 106.9118 - 1 = -6.5 %, 120 pF +12.2 %, 110 pF +2.9 %;
        // 3900 pF and 110 pF in series are 106.98 pF, +0.07 %;
        // with 4.7 µH, 100 pF tunes to 7.341 MHz and 110 pF to 6.9996 MHz.
        QCOMPARE(key("Cx")->toolTip(), QStringLiteral("Capacitance C: 106.9118 pF\n"
                                                      "computed from L and F, Z and F or Z and L\n"
                                                      "E12: 100 pF (−6.5 %), 120 pF (+12.2 %)\n"
                                                      "E24: 100 pF (−6.5 %), 110 pF (+2.9 %)\n"
                                                      "pair E24: 106.9118 pF ≈ 3900 pF and 110 pF in series (+0.1 %)\n"
                                                      "F with 100 pF: 7.341 MHz, with 110 pF: 6.999 MHz"));
        QCOMPARE(
            key("Cx")->accessibleDescription(),
            QStringLiteral("106 point 9 1 1 8 picofarads. Computed from L and F, Z and F or Z and L. "
                           "E12 100 picofarads, 6 point 5 percent below, 120 picofarads, 12 point 2 percent above. "
                           "E24 100 picofarads, 6 point 5 percent below, 110 picofarads, 2 point 9 percent above. "
                           "Pair E24 3 point 9 nanofarads and 110 picofarads in series, 0 point 1 percent above. "
                           "F 7 point 3 4 1 megahertz if C is 100 picofarads, 6 point 9 9 9 megahertz if C is 110 "
                           "picofarads"));
        // 299 792 458 m/s / 7.1 MHz = 42.224 m.
        QCOMPARE(key("Fx")->toolTip(), QStringLiteral("Frequency F: 7.1 MHz\n"
                                                      "computed from L and C, Z and L or Z and C\n"
                                                      "λ = 42.22 m, λ/4 = 10.56 m"));
        QCOMPARE(key("Fx")->accessibleDescription(),
                 QStringLiteral("7 point 1 megahertz. Computed from L and C, Z and L or Z and C. "
                                "Wavelength 42 point 2 2 metres, quarter wave 10 point 5 6 metres"));
        QCOMPARE(key("Rx")->toolTip(),
                 QStringLiteral("Resistance R: not set\ncomputed from U and I, P and U or P and I"));
    }

    // A quantity key's own menu, and what its items do.
    void quantity_key_menu() {
        clickScript("4.7 Lx 7.1 Fx Cx");
        const QStringList items{QStringLiteral("Set from readout"), QStringLiteral("Forget value"),
                                QStringLiteral("Copy value")};
        QCOMPARE(inMenu(*key("Cx"), QStringLiteral("Copy value")), items);
        QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("106.9118 pF"));
        QCOMPARE(inMenu(*key("Lx"), QStringLiteral("Forget value")), items);
        QCOMPARE(newestTapeLine(), QStringLiteral("L forgotten"));
        QVERIFY(key("Lx")->toolTip().startsWith(QStringLiteral("Inductance L: not set\n")));
    }

    // A value pasted with its unit is shown in the key's unit and goes to
    // that key: 47 nF are 47 000 pF.
    void paste_with_a_unit() {
        paste(QStringLiteral("47 nF"));
        QCOMPARE(readout(), QStringLiteral("47000"));
        QCOMPARE(note(), QStringLiteral("47 nF = 47000 pF"));
        QVERIFY(window->calculator().tape().empty());
        clickScript("Cx");
        QCOMPARE(note(), QStringLiteral("C = 47000 pF, pasted “47 nF”"));
        QCOMPARE(newestTapeLine(), QStringLiteral("C = 47000 pF (pasted “47 nF”)"));
        // In the checked range the same capacitance is in nanofarads.
        clickScript("K");
        QVERIFY(key("Cx")->toolTip().startsWith(QStringLiteral("Capacitance C: 47 nF\n")));
    }

    // Every box in English, its button too; the readout is left as it was.
    void fault_boxes_data() {
        QTest::addColumn<QString>("pasted");  // pasted after the keys, unless empty
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("message");
        QTest::addColumn<QString>("readout");
        QTest::newRow("refused paste") << "5 dB"
                                       << "4 7"
                                       << "Not a number: “5 dB”. I read: 12.5; 1.5E-6; 47\u00A0nF; 4k7"
                                       << "47.";
        QTest::newRow("thousand or fraction")
            << "1,000"
            << "4 7"
            << "Ambiguous number “1,000”: thousands or a fraction? The decimal mark here is a point"
            << "47.";
        QTest::newRow("division by zero") << ""
                                          << "7 / 0 ="
                                          << "Cannot divide by zero"
                                          << "7.";
        QTest::newRow("overflow") << "" << QString(40, QLatin1Char('9')) + QStringLiteral(" Rx") << "Overflow"
                                  << QString(40, QLatin1Char('9')) + QLatin1Char('.');
    }

    void fault_boxes() {
        QFETCH(QString, pasted);
        QFETCH(QString, keys);
        QFETCH(QString, message);
        QFETCH(QString, readout);
        QStringList buttonTexts;
        boxes->lookAtEachBox([&](QMessageBox& box) {
            for (QAbstractButton* b : box.buttons())
                buttonTexts << b->text();
        });
        clickScript(keys);
        if (!pasted.isEmpty()) paste(pasted);
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, QStringLiteral("Error"));
        QCOMPARE(seen[0].text, message);
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(buttonTexts, QStringList{QStringLiteral("OK")});
        QCOMPARE(this->readout(), readout);
    }

    // What a screen reader calls a key: its word, or a quantity key's
    // quantity and the unit it shows now.
    void spoken_names_data() {
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("checked");
        QTest::addColumn<QString>("name");
        QTest::newRow("+") << "+" << false << "plus";
        QTest::newRow("-") << "-" << false << "minus";
        QTest::newRow("X") << "X" << false << "times";
        QTest::newRow("/") << "/" << false << "divided by";
        QTest::newRow("=") << "=" << false << "equals";
        QTest::newRow(".") << "." << false << "decimal point";
        QTest::newRow("C") << "C" << false << "clear";
        QTest::newRow("CE") << "CE" << false << "clear entry";
        QTest::newRow("dB") << "dB" << false << "decibels";
        QTest::newRow("K") << "K" << false << "range";
        QTest::newRow("0") << "0" << false << "zero";
        QTest::newRow("7") << "7" << false << "seven";
        QTest::newRow("Lx") << "Lx" << false << "inductance, microhenry";
        QTest::newRow("Lx, checked range") << "Lx" << true << "inductance, millihenry";
        QTest::newRow("Cx") << "Cx" << false << "capacitance, picofarad";
        QTest::newRow("Cx, checked range") << "Cx" << true << "capacitance, nanofarad";
        QTest::newRow("Fx") << "Fx" << false << "frequency, megahertz";
        QTest::newRow("Fx, checked range") << "Fx" << true << "frequency, kilohertz";
        QTest::newRow("Zx") << "Zx" << false << "reactance, ohm";
        QTest::newRow("Rx, checked range") << "Rx" << true << "resistance, kiloohm";
        QTest::newRow("Ux, checked range") << "Ux" << true << "voltage, millivolt";
        QTest::newRow("Ix") << "Ix" << false << "current, ampere";
        QTest::newRow("Px, checked range") << "Px" << true << "power, milliwatt";
    }

    void spoken_names() {
        QFETCH(QString, token);
        QFETCH(bool, checked);
        QFETCH(QString, name);
        if (checked) clickScript("K");
        QCOMPARE(key(token)->accessibleName(), name);
    }

    // Two keys called alike could not be told apart by ear.
    void every_key_has_its_own_name() {
        for (bool checked : {false, true}) {
            QSet<QString> names;
            for (const KeySpec& entry : KeyTable)
                names.insert(key(entry.key)->accessibleName());
            QCOMPARE(int(names.size()), KeyCount);
            clickScript("K");
            QCOMPARE(key("K")->isChecked(), !checked);
        }
    }

    // The language leaves the separator to the locale.
    void comma_separator() {
        QVERIFY(showWindow(',', Shown::Active));
        inReadoutMenu(EnglishItem);
        QCOMPARE(key(".")->accessibleName(), QStringLiteral("decimal comma"));
        clickScript("10 Lx 100 Cx Fx");
        QCOMPARE(readout(), QStringLiteral("5,032"));
        QCOMPARE(note(), QStringLiteral("F = 5,032921 MHz, from L and C"));
        QCOMPARE(newestTapeLine(), QStringLiteral("F = 5,032921 MHz (L = 10 µH, C = 100 pF)"));
    }

    void journal() {
        clickScript("12 + 5 = 10 Lx");
        inReadoutMenu(QStringLiteral("Journal…"));
        QVERIFY(window->journal());
        JournalWindow& journal = *window->journal();
        QVERIFY(QTest::qWaitForWindowExposed(&journal));
        QCOMPARE(journal.windowTitle(), QStringLiteral("Journal"));
        QCOMPARE(journal.saveButton()->text(), QStringLiteral("Save…"));
        QCOMPARE(journal.clearButton()->text(), QStringLiteral("Clear"));
        const QAbstractItemModel& lines = *journal.list()->model();
        QCOMPARE(lines.rowCount(), 2);
        QCOMPARE(lines.index(0, 0).data().toString(), QStringLiteral("12 + 5 = 17"));
        QCOMPARE(lines.index(1, 0).data().toString(), QStringLiteral("L = 10 µH (from the readout)"));
    }

    // The same item brings Russian back: every word, the note on the readout
    // and the open journal's at once, and the calculator as it was. Lines on
    // the tape stay in the language they were written in.
    void back_to_russian() {
        clickScript("2 dB");
        window->showJournal();
        QVERIFY(QTest::qWaitForWindowExposed(window->journal()));
        const CalculatorState before = state();

        inReadoutMenu(EnglishItem);
        QCOMPARE(window->calculator().language(), Language::Russian);
        QCOMPARE(QLocale().language(), QLocale::Russian);
        QVERIFY(!window->choices().english()->isChecked());
        QVERIFY(state() == before);
        QCOMPARE(readout(), QStringLiteral("6"));
        QCOMPARE(note(), QStringLiteral("6.0206 дБ, по напряжению"));
        QCOMPARE(key("Lx")->text(), QStringLiteral("L (мкГ)"));
        QCOMPARE(key("K")->text(), QStringLiteral("Диапазон"));
        QCOMPARE(key("+")->accessibleName(), QStringLiteral("плюс"));
        QCOMPARE(key("Lx")->accessibleName(), QStringLiteral("индуктивность, микрогенри"));
        QVERIFY(key("Lx")->toolTip().startsWith(QStringLiteral("Индуктивность L: не задано\n")));
        QCOMPARE(window->journal()->windowTitle(), QStringLiteral("Журнал"));
        QCOMPARE(window->journal()->saveButton()->text(), QStringLiteral("Сохранить…"));
        QCOMPARE(inMenu(*key("Lx"), QString()),
                 (QStringList{QStringLiteral("Задать из индикатора"), QStringLiteral("Забыть значение"),
                              QStringLiteral("Копировать значение")}));
        const QStringList items = inReadoutMenu(QString());
        QCOMPARE(items.value(0), QStringLiteral("Копировать"));
        QCOMPARE(items.value(5), QStringLiteral("Поверх других окон"));

        // 20 · lg 3 = 9.54.
        clickScript("3 dB");
        QCOMPARE(window->calculator().tape().size(), std::size_t(2));
        QCOMPARE(tapeLine(0), QStringLiteral("dB: 6.0 (voltage ratio 2)"));
        QCOMPARE(tapeLine(1), QStringLiteral("дБ: 9.5 (по напряжению 3)"));
    }
};

QTEST_MAIN(EnglishTest)
#include "english_test.moc"
