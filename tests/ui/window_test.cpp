// SPDX-License-Identifier: MIT
// The window as the user meets it, driven through Qt's own event delivery on
// the offscreen platform: what every control shows and where, how the focus
// moves, which button a key presses, and the warning box.
#include <QFontInfo>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPushButton>
#include <QRawFont>
#include <QSignalSpy>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/calculator_window.h"
#include "ui/centring.h"
#include "ui/control_look.h"
#include "ui/warning_note.h"
#include "window_fixture.h"

namespace {

// Families the controls are expected to be drawn in. controls compares them with QFontInfo, the
// family actually resolved, so a font that silently falls back fails the test.
const QString Liberation = QStringLiteral("Liberation Sans");
const QString ComicNeue = QStringLiteral("Comic Neue");
// The "System" face: the default UI family, whatever the platform makes it.
const QString SystemFace = QStringLiteral("<system>");

// The captions of one quantity key, in Russian and in English, with the range box K unchecked and
// checked. range_box_switches_the_captions builds one data row per language from each entry.
struct QuantityCaptions {
    const char* token;
    const char* unchecked;
    const char* checked;
    const char* englishUnchecked;
    const char* englishChecked;
};

constexpr QuantityCaptions quantityCaptions[] = {
    {"Lx", "L (мкГ)", "L (мГ)", "L (µH)", "L (mH)"},    {"Cx", "C (пФ)", "C (нФ)", "C (pF)", "C (nF)"},
    {"Fx", "F (МГц)", "F (кГц)", "F (MHz)", "F (kHz)"}, {"Zx", "Z (Ом)", "Z (кОм)", "Z (Ω)", "Z (kΩ)"},
    {"Rx", "R (Ом)", "R (кОм)", "R (Ω)", "R (kΩ)"},     {"Ux", "U (В)", "U (мВ)", "U (V)", "U (mV)"},
    {"Ix", "I (А)", "I (мА)", "I (A)", "I (mA)"},       {"Px", "P (Вт)", "P (мВт)", "P (W)", "P (mW)"},
};

// The box around the pixels in which two pictures of the same size differ.
QRect differingPixels(const QImage& a, const QImage& b) {
    // Starts empty. Uniting an empty QRect with a one-pixel rect gives that pixel, so the box
    // grows from the first differing pixel, and two identical images give an empty box.
    QRect box;
    // Only a's size is scanned. captionPixels passes two grabs of the same button, so b always has
    // the same size.
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

// Where a button draws its caption: the pixels that change when the caption
// is taken away.
QRect captionPixels(QPushButton& button) {
    // The caption is kept so the button can be given it back. Apart from the two grabs, the button
    // is left as it was found.
    const QString caption = button.text();
    const QImage with = button.grab().toImage();
    // The same button is grabbed twice, differing only in its text. The frame, background and
    // focus look are the same in both grabs and cancel out, leaving only the caption's pixels.
    button.setText(QString());
    const QImage without = button.grab().toImage();
    button.setText(caption);
    return differingPixels(with, without);
}

}  // namespace

class WindowTest : public QObject, private WindowFixture {
    Q_OBJECT

    static QString u8s(const char* utf8) { return QString::fromUtf8(utf8); }

private slots:
    // Runs before each test. Boxes are watched from the start, and the window is shown with a
    // point separator and waited for until it is active, because many tests send keys to the
    // window itself.
    void init() {
        watchBoxes();
        QVERIFY(showWindow('.', Shown::Active));
    }

    // A box that no test took means a warning came up unchecked, and the test fails here after
    // closeWindow has printed each one.
    void cleanup() {
        const auto left = closeWindow();
        QVERIFY2(left.isEmpty(), "a message box came up that the test did not expect");
    }

    // The window has one fixed size, 337 by 197: the minimum and the maximum equal it, and the
    // flags give no maximize button.
    void window_settings() {
        QCOMPARE(window->objectName(), QStringLiteral("Calculator"));
        QCOMPARE(window->windowTitle(), u8s("Вычислитель"));
        QCOMPARE(window->size(), QSize(337, 197));
        QCOMPARE(window->minimumSize(), QSize(337, 197));
        QCOMPARE(window->maximumSize(), QSize(337, 197));
        const Qt::WindowFlags flags = window->windowFlags();
        QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowCloseButtonHint));
        QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
        QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
        // The background is expected in the colour the application palette gives menus.
        QCOMPARE(window->palette().color(QPalette::Window), QApplication::palette("QMenu").color(QPalette::Window));
        QVERIFY(window->autoFillBackground());
        const QIcon icon = window->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(32, 32)));
    }

    // The icon's distinct pixel values are counted at 32 by 32. The count must be at most 16 and
    // at least 4.
    void icon_is_32_pixels_in_16_colours() {
        const QImage image = calculatorIcon().pixmap(32, 32).toImage();
        QCOMPARE(image.size(), QSize(32, 32));
        QSet<QRgb> colours;
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                colours.insert(image.pixel(x, y));
        QVERIFY2(colours.size() <= 16, qPrintable(QString::number(colours.size())));
        QVERIFY(colours.size() >= 4);  // body, outline, display, keys
    }

    // Each key's caption, place and font, and the readout's.
    void controls_data() {
        QTest::addColumn<QString>("token");  // the readout's is empty
        QTest::addColumn<QString>("caption");
        QTest::addColumn<QRect>("place");
        QTest::addColumn<QString>("family");
        QTest::addColumn<int>("pixelSize");
        QTest::addColumn<bool>("bold");

        // A row is named after its token, or "readout" for the empty token. Places are in window
        // coordinates. Keys step by 40 pixels, so "8" sits at x 48 = 8 + 40 and "4" at y 80 = 40 +
        // 40.
        auto row = [](const char* token, const char* caption, QRect place, const QString& family, int px, bool bold) {
            QTest::newRow(*token ? token : "readout") << token << u8s(caption) << place << family << px << bold;
        };
        // The readout shows "0." because init shows the window with a point separator.
        row("", "0.", {8, 8, 200, 25}, Liberation, 13, false);
        row("K", "Диапазон", {224, 8, 105, 25}, Liberation, 11, false);
        row("7", "7", {8, 40, 32, 32}, Liberation, 11, false);
        row("8", "8", {48, 40, 32, 32}, Liberation, 11, false);
        row("9", "9", {88, 40, 32, 32}, Liberation, 11, false);
        row("C", "C", {136, 40, 32, 32}, Liberation, 11, false);
        row("CE", "CE", {176, 40, 32, 32}, Liberation, 11, false);
        row("Zx", "Z (Ом)", {224, 40, 49, 33}, Liberation, 11, false);
        row("Rx", "R (Ом)", {280, 40, 49, 33}, Liberation, 11, false);
        row("4", "4", {8, 80, 32, 32}, Liberation, 11, false);
        row("5", "5", {48, 80, 32, 32}, Liberation, 11, false);
        row("6", "6", {88, 80, 32, 32}, Liberation, 11, false);
        row("+", "+", {136, 80, 32, 32}, Liberation, 13, false);
        // "-" is the only control in the System face, so its family is worked out when the test
        // runs instead of being named.
        row("-", "-", {176, 80, 32, 32}, SystemFace, 13, true);
        row("Lx", "L (мкГ)", {224, 80, 49, 33}, Liberation, 11, false);
        row("Ux", "U (В)", {280, 80, 49, 33}, Liberation, 11, false);
        row("1", "1", {8, 120, 32, 32}, Liberation, 11, false);
        row("2", "2", {48, 120, 32, 32}, Liberation, 11, false);
        row("3", "3", {88, 120, 32, 32}, Liberation, 11, false);
        row("X", "X", {136, 120, 32, 32}, ComicNeue, 11, false);
        row("/", "/", {176, 120, 32, 32}, ComicNeue, 11, false);
        row("Cx", "C (пФ)", {224, 120, 49, 33}, Liberation, 11, false);
        row("Ix", "I (А)", {280, 120, 49, 33}, Liberation, 11, false);
        // "0" spans two key columns: 72 = 32 + 8 + 32, which is why "." starts at x 88.
        row("0", "0", {8, 160, 72, 32}, Liberation, 11, false);
        row(".", ".", {88, 160, 32, 32}, Liberation, 11, true);
        row("=", "=", {136, 160, 32, 32}, Liberation, 13, true);
        row("dB", "dB", {176, 160, 32, 32}, Liberation, 11, false);
        row("Fx", "F (МГц)", {224, 160, 49, 33}, Liberation, 11, false);
        row("Px", "P (Вт)", {280, 160, 49, 33}, Liberation, 11, false);
    }

    void controls() {
        QFETCH(QString, token);
        QFETCH(QString, caption);
        QFETCH(QRect, place);
        QFETCH(QString, family);
        QFETCH(int, pixelSize);
        QFETCH(bool, bold);

        // The readout label and a key have no common pointer type in ?:, so the label is cast to
        // QWidget. Its text comes from readout(), a key's from the button.
        QWidget* w = token.isEmpty() ? static_cast<QWidget*>(window->readoutLabel()) : key(token);
        const QString text = token.isEmpty() ? readout() : key(token)->text();
        QCOMPARE(text, caption);
        QCOMPARE(w->geometry(), place);
        // The family actually used, not just the one asked for: a missing
        // font would fall back silently. The System face is the default
        // family, or where Windows lacks Arial its stand-in.
        const QVariant systemStandIn = QCoreApplication::instance()->property(SystemFaceStandIn);
        const QString systemFamily =
            systemStandIn.isValid() ? systemStandIn.toString() : QFontInfo(QApplication::font()).family();
        const QString expectedFamily = family == SystemFace ? systemFamily : family;
        QCOMPARE(QFontInfo(w->font()).family(), expectedFamily);
        QCOMPARE(w->font().pixelSize(), pixelSize);
        // The weight must be exactly Bold or Normal, so any other weight fails too.
        QCOMPARE(w->font().weight(), bold ? QFont::Bold : QFont::Normal);
        QVERIFY(!w->font().italic());
        QVERIFY(!w->font().underline());
    }

    // The object names are the key table's: the one place where a key's
    // control is named.
    void controls_are_named_as_the_key_table_says() {
        // Each KeyTable entry must name exactly one push button. findChildren on that name must
        // return only the key itself, so two buttons with one name also fail.
        for (const KeySpec& entry : KeyTable) {
            const QString name = QString::fromUtf8(entry.control.data(), qsizetype(entry.control.size()));
            QCOMPARE(key(entry.key)->objectName(), name);
            QCOMPARE(window->findChildren<QPushButton*>(name), QList<QPushButton*>{key(entry.key)});
        }
        QCOMPARE(window->readoutLabel()->objectName(), QStringLiteral("Readout"));
    }

    // A fresh window shows "0.", has "=" focused and default, and has K checkable but unchecked
    // with a range factor of 1.
    void start_state() {
        QCOMPARE(readout(), QStringLiteral("0."));
        QCOMPARE(focusedKey(), QStringLiteral("="));
        QVERIFY(key("=")->isDefault());
        auto* k = key("K");
        QVERIFY(k->isCheckable());
        QVERIFY(!k->isChecked());
        QCOMPARE(state().rangeFactor, 1);
    }

    void tab_order() {
        // The order ends with "=" again: 29 names walked by 28 Tab presses show that the chain of
        // 28 buttons wraps from K back to "=".
        const QStringList order =
            QStringLiteral("= 0 1 2 3 4 5 6 7 8 9 C CE + - X / dB . Lx Cx Fx Zx Rx Ux Ix Px K =").split(' ');
        QStringList walked = {focusedKey()};
        for (int i = 1; i < order.size(); ++i) {
            QTest::keyClick(window->windowHandle(), Qt::Key_Tab);
            walked << focusedKey();
        }
        QCOMPARE(walked, order);
        // Shift+Backtab from "=" goes back to K, the last button in the chain.
        QTest::keyClick(window->windowHandle(), Qt::Key_Backtab, Qt::ShiftModifier);
        QCOMPARE(focusedKey(), QStringLiteral("K"));
    }

    void enter_and_escape_data() {
        QTest::addColumn<QString>("focusOn");
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<QString>("pressed");

        // Key codes and modifiers are carried as ints and cast back in enter_and_escape; a
        // modifier of 0 means none.
        QTest::newRow("Return at start presses =") << "=" << int(Qt::Key_Return) << 0 << "=";
        QTest::newRow("Return on a digit") << "7" << int(Qt::Key_Return) << 0 << "7";
        QTest::newRow("keypad Enter on a digit") << "7" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "7";
        QTest::newRow("Return on a quantity key") << "Lx" << int(Qt::Key_Return) << 0 << "Lx";
        // On K, a checkable button, Return presses "=" and does not toggle K. enter_and_escape
        // then checks that K is still unchecked.
        QTest::newRow("Return on the range box presses =") << "K" << int(Qt::Key_Return) << 0 << "=";
        QTest::newRow("keypad Enter on the range box presses =")
            << "K" << int(Qt::Key_Enter) << int(Qt::KeypadModifier) << "=";
        QTest::newRow("Escape on =") << "=" << int(Qt::Key_Escape) << 0 << "CE";
        QTest::newRow("Escape on a digit") << "7" << int(Qt::Key_Escape) << 0 << "CE";
        QTest::newRow("Escape on the range box") << "K" << int(Qt::Key_Escape) << 0 << "CE";
    }

    // Enter presses the focused button (the default one on the range box),
    // Escape the cancel button; neither moves the focus, and only the one
    // button is pressed.
    void enter_and_escape() {
        QFETCH(QString, focusOn);
        QFETCH(int, keyCode);
        QFETCH(int, modifiers);
        QFETCH(QString, pressed);

        // One spy per key, in table order. QSignalSpy cannot be copied, so each spy lives in the
        // list through a shared_ptr.
        QList<std::pair<QString, std::shared_ptr<QSignalSpy>>> spies;
        for (const KeySpec& entry : KeyTable)
            spies.push_back({tokenOf(entry.key), std::make_shared<QSignalSpy>(key(entry.key), &QPushButton::clicked)});
        key(focusOn)->setFocus();
        QCOMPARE(focusedKey(), focusOn);

        QTest::keyClick(window->windowHandle(), Qt::Key(keyCode), Qt::KeyboardModifiers(modifiers));

        // Each spy adds its key's name once per click it saw. A second key, or one key clicked
        // twice, makes the list longer than one and fails the compare.
        QStringList clicked;
        for (const auto& [name, spy] : spies)
            for (int i = 0; i < spy->count(); ++i)
                clicked << name;
        QCOMPARE(clicked, QStringList{pressed});
        QCOMPARE(focusedKey(), focusOn);
        QVERIFY(!key("K")->isChecked());
    }

    // Escape empties "12." back to "0." even with a quantity key focused, and the focus stays on
    // that key.
    void escape_clears_the_entry_and_keeps_the_focus() {
        clickScript("1 2");
        QCOMPARE(readout(), QStringLiteral("12."));
        key("Rx")->setFocus();
        QTest::keyClick(window->windowHandle(), Qt::Key_Escape);
        QCOMPARE(readout(), QStringLiteral("0."));
        QCOMPARE(focusedKey(), QStringLiteral("Rx"));
    }

    // pressed is empty in every row, so none of these keys may press "=", and the readout must
    // stay "0.".
    void keys_outside_the_table_data() {
        QTest::addColumn<int>("keyCode");
        QTest::addColumn<QString>("pressed");
        QTest::addColumn<QString>("focusAfter");

        // The key goes on to "=", which has the focus by then, and acts on it
        // as on any focused button: an arrow moves the focus on from there
        // (from "7" it would have gone to "6"). Space is the window's own: it
        // works the control it went down on (keyboard_test.cpp).
        QTest::newRow("letter A") << int(Qt::Key_A) << ""
                                  << "=";
        QTest::newRow("main-row 7") << int(Qt::Key_7) << ""
                                    << "=";
        QTest::newRow("arrow left") << int(Qt::Key_Left) << ""
                                    << "K";
    }

    // Any key that the key preview sees moves the focus to "=", also one that
    // presses nothing, and then reaches "=" itself.
    void keys_outside_the_table() {
        QFETCH(int, keyCode);
        QFETCH(QString, pressed);
        QFETCH(QString, focusAfter);

        auto* seven = key("7");
        auto* equals = key("=");
        QSignalSpy sevenSpy(seven, &QPushButton::clicked);
        QSignalSpy equalsSpy(equals, &QPushButton::clicked);
        // "7" is focused first, so a key that worked the focused button would press it; sevenSpy
        // must still read 0.
        seven->setFocus();

        // Press and release, as a keyboard sends them: a button acts on the release.
        QTest::keyPress(window->windowHandle(), Qt::Key(keyCode));
        // Checked between press and release: the focus has already moved on the press. For the
        // left arrow it has gone from "=" back to K.
        QCOMPARE(focusedKey(), focusAfter);
        QTest::keyRelease(window->windowHandle(), Qt::Key(keyCode));

        QCOMPARE(sevenSpy.count(), 0);
        // "=" is expected once only when the row names it as pressed. With the rows given, that
        // count is 0 and the readout stays "0.".
        QCOMPARE(equalsSpy.count(), pressed == "=" ? 1 : 0);
        QCOMPARE(readout(), QStringLiteral("0."));
    }

    // Eight Russian rows named by token, then eight English rows named like "Lx, English".
    void range_box_switches_the_captions_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("token");
        QTest::addColumn<QString>("unchecked");
        QTest::addColumn<QString>("checked");
        for (const auto& q : quantityCaptions)
            QTest::newRow(q.token) << false << q.token << u8s(q.unchecked) << u8s(q.checked);
        for (const auto& q : quantityCaptions)
            QTest::newRow(qPrintable(QStringLiteral("%1, English").arg(q.token)))
                << true << q.token << u8s(q.englishUnchecked) << u8s(q.englishChecked);
    }

    void range_box_switches_the_captions() {
        QFETCH(bool, english);
        QFETCH(QString, token);
        QFETCH(QString, unchecked);
        QFETCH(QString, checked);
        // English is chosen through the menu action before anything is read, so the unchecked
        // caption compared is already the English one.
        if (english) window->choices().english()->trigger();
        auto* k = key("K");
        auto* quantity = key(token);
        QCOMPARE(quantity->text(), unchecked);

        clickScript("K");
        QVERIFY(k->isChecked());
        QCOMPARE(quantity->text(), checked);
        // While K is checked the range factor is 1000; unchecking it brings back 1 and the first
        // caption.
        QCOMPARE(state().rangeFactor, 1000);

        clickScript("K");
        QVERIFY(!k->isChecked());
        QCOMPARE(quantity->text(), unchecked);
        QCOMPARE(state().rangeFactor, 1);
    }

    // The controls are sized for the Russian captions. Every caption, in
    // either language and either range, is drawn whole inside its control
    // and in the control's own face: text wider than the control is cut at
    // its edge, and a character the face lacks is drawn from another face.
    void captions_fit_data() {
        // One row per key per language, plus a checked row for each quantity key and for K itself,
        // whose captions change with the range box.
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("checked");
        for (bool english : {false, true}) {
            const QString language = english ? QStringLiteral("English") : QStringLiteral("Russian");
            for (const KeySpec& entry : KeyTable) {
                const QString token = tokenOf(entry.key);
                QTest::newRow(qPrintable(language + QStringLiteral(", ") + token)) << english << token << false;
                if (isQuantity(entry.key) || entry.key == Key::Range)
                    QTest::newRow(qPrintable(language + QStringLiteral(", ") + token + QStringLiteral(", checked")))
                        << english << token << true;
            }
        }
    }

    void captions_fit() {
        QFETCH(bool, english);
        QFETCH(QString, token);
        QFETCH(bool, checked);
        if (english) window->choices().english()->trigger();
        // Clicking K switches the quantity keys to their second caption before it is measured.
        if (checked) clickScript("K");
        QCOMPARE(key("K")->isChecked(), checked);
        QPushButton& button = *key(token);
        const QString caption = button.text();
        QVERIFY(!caption.isEmpty());

        // The raw font is the face the button's font resolves to. supportsCharacter then shows
        // whether every non-space character would come from that face rather than from a fallback.
        const QRawFont face = QRawFont::fromFont(button.font());
        QVERIFY(face.isValid());
        for (QChar c : caption)
            QVERIFY2(c.isSpace() || face.supportsCharacter(c), qPrintable(QStringLiteral("%1 lacks U+%2 of %3")
                                                                              .arg(face.familyName())
                                                                              .arg(c.unicode(), 4, 16, QLatin1Char('0'))
                                                                              .arg(caption)));

        // Drawn clipped to the contents, a caption that does not fit reaches
        // their edge; one that fits keeps a pixel clear of it.
        QStyleOptionButton option;
        option.initFrom(&button);
        option.text = caption;
        // The contents rectangle the style gives this button's caption, computed from an option
        // filled as the button would fill it.
        const QRect contents = button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button);
        const QRect drawn = captionPixels(button);
        QVERIFY2(!drawn.isEmpty(), qPrintable(caption + QStringLiteral(": nothing drawn")));
        // The rectangle is shrunk by a pixel on each side. A caption clipped at the contents edge
        // touches it and fails. The message gives the caption's advance and both rectangles for
        // comparison.
        QVERIFY2(contents.adjusted(1, 1, -1, -1).contains(drawn),
                 qPrintable(QStringLiteral("%1, %2 px wide, drawn at (%3,%4 %5x%6) in (%7,%8 %9x%10)")
                                .arg(caption)
                                .arg(QFontMetrics(button.font()).horizontalAdvance(caption))
                                .arg(drawn.x())
                                .arg(drawn.y())
                                .arg(drawn.width())
                                .arg(drawn.height())
                                .arg(contents.x())
                                .arg(contents.y())
                                .arg(contents.width())
                                .arg(contents.height())));
    }

    // English changes words only: the window keeps its one size, and every
    // control its place and its font.
    void english_keeps_the_size_places_and_fonts() {
        // The readout comes first, then the keys in table order. places and fonts are filled in
        // the same order, so index i refers to the same control throughout.
        QList<QWidget*> controls{window->readoutLabel()};
        for (const KeySpec& entry : KeyTable)
            controls << key(entry.key);
        QList<QRect> places;
        QList<QFont> fonts;
        for (const QWidget* w : controls) {
            places << w->geometry();
            fonts << w->font();
        }

        window->choices().english()->trigger();
        QCOMPARE(key("K")->text(), QStringLiteral("Range"));
        // Two passes: the first with K unchecked, then K is clicked at the end so the second pass
        // runs checked. Geometry and font must match the snapshot taken in Russian both times.
        for (bool checked : {false, true}) {
            QCOMPARE(key("K")->isChecked(), checked);
            QCOMPARE(window->size(), QSize(337, 197));
            QCOMPARE(window->minimumSize(), QSize(337, 197));
            QCOMPARE(window->maximumSize(), QSize(337, 197));
            for (int i = 0; i < controls.size(); ++i) {
                QCOMPARE(controls[i]->geometry(), places[i]);
                QCOMPARE(controls[i]->font(), fonts[i]);
            }
            clickScript("K");
        }
    }

    // K pressed after "2 + 3" leaves "3." shown and the sum pending: "=" still gives 5, and K
    // stays checked.
    void range_box_leaves_the_readout_and_a_pending_sum() {
        clickScript("2 + 3 K");
        QCOMPARE(readout(), QStringLiteral("3."));
        clickScript("=");
        QCOMPARE(readout(), QStringLiteral("5"));
        QVERIFY(key("K")->isChecked());
    }

    void readout_look() {
        QLabel* readout = window->readoutLabel();
        QVERIFY(readout->alignment() & Qt::AlignRight);
        QCOMPARE(readout->frameShape(), QFrame::Panel);
        QCOMPARE(readout->frameShadow(), QFrame::Sunken);
        QCOMPARE(readout->lineWidth(), 1);
        QCOMPARE(readout->focusPolicy(), Qt::NoFocus);
        QVERIFY(readout->autoFillBackground());
        QCOMPARE(readout->palette().color(QPalette::Window), QColor(Qt::white));
        QCOMPARE(readout->palette().color(QPalette::WindowText), QColor(Qt::black));
        // Named, a screen reader would read the name instead of the number.
        QVERIFY(readout->accessibleName().isEmpty());
        QVERIFY(!readout->accessibleDescription().isEmpty());

        key("5")->setFocus();
        // A click on the readout, which takes no focus, leaves the focus on "5".
        QTest::mouseClick(readout, Qt::LeftButton);
        QCOMPARE(focusedKey(), QStringLiteral("5"));
    }

    // A long number is drawn smaller until 32 characters fit, and beyond
    // that with its first and last digits; the label keeps the whole number
    // for the clipboard and for screen readers, and the tooltip tells it.
    void long_readout_data() {
        QTest::addColumn<int>("digits");
        QTest::addColumn<bool>("smaller");
        QTest::addColumn<bool>("whole");
        QTest::newRow("fits") << 12 << false << true;
        QTest::newRow("smaller") << 28 << true << true;
        QTest::newRow("31 digits and the point") << 31 << true << true;
        QTest::newRow("cut in the middle") << 40 << true << false;
    }
    void long_readout() {
        QFETCH(int, digits);
        QFETCH(bool, smaller);
        QFETCH(bool, whole);
        // Digits cycle 1 to 9, so 12 digits type "1 2 3 4 5 6 7 8 9 1 2 3". The readout adds the
        // point, so its length is digits + 1.
        QString typed;
        for (int i = 0; i < digits; ++i)
            typed += QString::number((i % 9) + 1) + QLatin1Char(' ');
        clickScript(typed.trimmed());
        ReadoutLabel* label = window->readoutLabel();
        QCOMPARE(readout().size(), digits + 1);
        const ReadoutLabel::Drawn drawn = label->drawn();
        // Whatever is drawn, smaller or cut, must fit its room in the font it is drawn in.
        QVERIFY2(QFontMetrics(drawn.font).horizontalAdvance(drawn.text) <= drawn.room, qPrintable(drawn.text));
        QVERIFY(drawn.room > 0 && drawn.room < label->width());
        // The drawn font is smaller exactly when the row says so: from 28 digits up here, not at
        // 12.
        QCOMPARE(drawn.font.pixelSize() < label->font().pixelSize(), smaller);
        QCOMPARE(drawn.font.family(), label->font().family());
        if (whole) {
            QCOMPARE(drawn.text, readout());
            QVERIFY(!label->toolTip().contains(u8s("Число целиком")));
        } else {
            // A cut number shows an ellipsis (U+2026) and keeps the first and last six characters
            // of the whole readout; the tooltip then carries the whole number.
            QVERIFY(drawn.text.contains(QChar(0x2026)));
            QVERIFY(drawn.text.startsWith(readout().left(6)));
            QVERIFY(drawn.text.endsWith(readout().right(6)));
            QCOMPARE(label->toolTip(), u8s("Число целиком: ") + readout());
        }
        // The picture is the one drawn: painted text within the frame.
        const QImage picture = label->grab().toImage();
        // The grab is the label's size scaled by the device pixel ratio.
        QCOMPARE(picture.size(), label->size() * picture.devicePixelRatio());
    }

    void every_key_has_its_own_accessible_name() {
        QSet<QString> names;
        const auto buttons = window->findChildren<QPushButton*>();
        // 28 push buttons, each with a nonempty accessible name. A set of those names as large as
        // the list shows that no two keys share a name.
        QCOMPARE(buttons.size(), 28);
        for (auto* b : buttons) {
            QVERIFY2(!b->accessibleName().isEmpty(), qPrintable(b->objectName()));
            names.insert(b->accessibleName());
        }
        QCOMPARE(names.size(), buttons.size());
    }

    void warning_box_data() {
        QTest::addColumn<QString>("text");
        QTest::newRow("overflow") << u8s("Переполнение");
        QTest::newRow("not a number") << u8s("Неверное число");
        QTest::newRow("invalid argument") << u8s("Недопустимый аргумент");
    }

    // The box blocks until it is closed and says exactly what it was given.
    void warning_box() {
        QFETCH(QString, text);
        // showWarning takes a std::string. The watcher closes the box, so once the call returns
        // the box is there to take.
        window->showWarning(text.toStdString());
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, u8s("Ошибка"));
        QCOMPARE(seen[0].text, text);
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(seen[0].modal);
        // With the box closed, no modal widget is left behind.
        QVERIFY(!QApplication::activeModalWidget());
    }

    void division_by_zero_warns_through_the_window() {
        clickScript("7 / 0 =");
        const auto seen = boxes->take();
        QCOMPARE(seen.size(), 1);
        QCOMPARE(seen[0].title, u8s("Ошибка"));
        QCOMPARE(seen[0].text, u8s("На ноль не делится"));
        QCOMPARE(seen[0].icon, QMessageBox::Warning);
        QCOMPARE(seen[0].buttons, QMessageBox::StandardButtons(QMessageBox::Ok));
        QVERIFY(seen[0].modal);
        // Division by zero keeps "7." shown. After C, "4 X 2 =" gives 8, so the calculator still
        // works after the box.
        QCOMPARE(readout(), QStringLiteral("7."));
        // The window goes on working after the box.
        clickScript("C 4 X 2 =");
        QCOMPARE(readout(), QStringLiteral("8"));
    }

    void comma_separator_data() {
        QTest::addColumn<QString>("keys");
        QTest::addColumn<QString>("readout");
        QTest::newRow("reset") << ""
                               << "0,";
        QTest::newRow("typed") << "1 2 . 5"
                               << "12,5";
        QTest::newRow("result") << "1 / 8 ="
                                << "0,125";
    }

    void comma_separator() {
        QFETCH(QString, keys);
        QFETCH(QString, readout);
        // Replaces the window init showed with one that uses a comma. Assigning the unique_ptr
        // destroys the old window; boxes stay watched. For example, "1 / 8 =" reads "0,125".
        QVERIFY(showWindow(',', Shown::Exposed));
        clickScript(keys);
        QCOMPARE(this->readout(), readout);
    }

    void decimal_separator_data() {
        QTest::addColumn<QLocale>("locale");
        QTest::addColumn<char>("separator");
        QTest::newRow("C") << QLocale::c() << '.';
        QTest::newRow("English") << QLocale(QLocale::English, QLocale::UnitedStates) << '.';
        QTest::newRow("Russian") << QLocale(QLocale::Russian, QLocale::Russia) << ',';
        QTest::newRow("German") << QLocale(QLocale::German, QLocale::Germany) << ',';
        // Not one plain character: the readout falls back to a point.
        QTest::newRow("Arabic (Egypt)") << QLocale(QLocale::Arabic, QLocale::Egypt) << '.';
    }

    void decimal_separator() {
        QFETCH(QLocale, locale);
        QFETCH(char, separator);
        // decimalSeparator maps a locale to the single character the readout uses, either '.' or
        // ','.
        QCOMPARE(decimalSeparator(locale), separator);
    }

    void centring_data() {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QSizeF>("outer");
        QTest::addColumn<QPoint>("corner");
        // The corner is the screen's origin plus half of each spare length: (1280 − 340) / 2 = 470
        // and (1024 − 220) / 2 = 402. With 339 wide, 941 / 2 = 470.5 becomes 471. On the second
        // screen, 1920 + 342 = 2262.
        QTest::newRow("even margins") << QRect(0, 0, 1280, 1024) << QSizeF(340, 220) << QPoint(470, 402);
        QTest::newRow("half pixel") << QRect(0, 0, 1280, 1024) << QSizeF(339, 218) << QPoint(471, 403);
        QTest::newRow("second screen") << QRect(1920, 0, 1024, 768) << QSizeF(340, 220) << QPoint(2262, 274);
        // Larger than the screen: negative, overhanging both edges equally.
        QTest::newRow("small screen") << QRect(0, 0, 300, 150) << QSizeF(340, 220) << QPoint(-20, -35);
    }

    void centring() {
        QFETCH(QRect, screen);
        QFETCH(QSizeF, outer);
        QFETCH(QPoint, corner);
        QCOMPARE(centredTopLeft(screen, outer), corner);
    }

    // A press that warns leaves a mark in the readout, clear of its digits,
    // and its note beside the window, over no control; the next plain press
    // takes both away.
    void warning_mark_and_note_data() {
        QTest::addColumn<QString>("script");
        QTest::addColumn<QString>("note");  // a piece of the shown note
        QTest::addColumn<bool>("box");
        // Each row's script ends on the press that warns. note is a piece that the shown note must
        // contain, and box marks the one row that also raises a message box.
        QTest::newRow("opposite signs") << "0 - 12 = Ux 2200 Rx Ix" << u8s("R и U разных знаков") << false;
        QTest::newRow("the key before's value") << "12 Ux Ix" << u8s("нужны две известные из R, U, P") << false;
        QTest::newRow("an operation cancelled") << "12 - 2 Ux" << u8s("12 - отменено") << false;
        QTest::newRow("cancelled by dB") << "5 X 2 dB" << u8s("5 X отменено") << false;
        QTest::newRow("a typed number not taken")
            << "10 Lx 100 Cx Fx 7.1 Cx" << u8s("набранное 7.1 не принято") << false;
        QTest::newRow("a long number beside the mark")
            << "1234567890123456789012345 Ux Ix" << u8s("нужны две известные из R, U, P") << false;
        QTest::newRow("a refusal") << "1 / 0 =" << u8s("На ноль не делится") << true;
    }

    void warning_mark_and_note() {
        QFETCH(QString, script);
        QFETCH(QString, note);
        QFETCH(bool, box);
        clickScript(script);
        if (box) {
            // The refusal's box must come up exactly once and is taken here before the mark and
            // note are checked.
            QCOMPARE(boxes->take().size(), 1);
            // The window manager gives the window back its focus once the
            // box is gone; offscreen, the test does.
            window->activateWindow();
            QVERIFY(QTest::qWaitForWindowActive(window.get()));
        }
        const ReadoutLabel& label = *window->readoutLabel();
        const ReadoutLabel::Drawn drawn = label.drawn();
        QVERIFY(!drawn.mark.isEmpty());
        QCOMPARE(label.warningMark(), u8s("!"));
        // The mark lies inside the label's contents. The check below keeps it left of the digits'
        // room, which is measured from the right edge.
        QVERIFY(label.contentsRect().contains(drawn.mark));
        // The digits are drawn right-aligned within their room, an indent
        // from the right edge: the mark stays left of all of them.
        QVERIFY2(
            drawn.mark.right() < label.contentsRect().right() - drawn.room,
            qPrintable(
                QStringLiteral("mark %1..%2, room %3").arg(drawn.mark.left()).arg(drawn.mark.right()).arg(drawn.room)));
        QVERIFY(QFontMetrics(drawn.font).horizontalAdvance(drawn.text) <= drawn.room);

        const WarningNote* shown = window->warningNote();
        QVERIFY(shown);
        QVERIFY(shown->isVisible());
        QVERIFY2(shown->text().contains(note), qPrintable(shown->text()));
        // The note shows exactly the warning text of the calculator's panel.
        QCOMPARE(shown->text(), QString::fromStdString(window->calculator().panel().warning));
        // The note sits outside the window's frame, so it covers no control, and it has a real
        // size.
        QVERIFY(!shown->geometry().intersects(window->frameGeometry()));
        QVERIFY(shown->width() > 0 && shown->height() > 0);

        // A plain press after the warning clears the mark and hides the note.
        clickScript(QStringLiteral("C 12 + 5 ="));
        QVERIFY(window->readoutLabel()->drawn().mark.isEmpty());
        QVERIFY(!shown->isVisible());
    }

    void plain_presses_show_no_mark() {
        // Each script runs after C. None of them may leave a mark or show the note.
        for (const char* script : {"12 Ux 2 Ix Rx", "10 Lx", "12 + 5 =", "2 dB", "12 Ux Ix 3"}) {
            clickScript(QStringLiteral("C ") + QString::fromLatin1(script));
            QVERIFY2(window->readoutLabel()->drawn().mark.isEmpty(), script);
            QVERIFY(!window->warningNote()->isVisible());
        }
    }
};

QTEST_MAIN(WindowTest)
#include "window_test.moc"
