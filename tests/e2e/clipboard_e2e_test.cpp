// SPDX-License-Identifier: MIT
// The clipboard and the habits of desktop programs on a real X server: a
// number pasted from another program's clipboard with Ctrl+V, copied back
// with Ctrl+C and read by another program, Ctrl+C under the Russian layout,
// and Enter after mouse clicks. Keys and clicks go through XTest; the other
// program is xclip, which owns the clipboard or asks for it.
#include <QDeadlineTimer>
#include <QProcess>
#include <QTest>

#include "quantities/quantity_table.h"
#include "x11_window_fixture.h"

class ClipboardE2ETest : public QObject, private X11WindowFixture {
    Q_OBJECT

    // Another program takes the clipboard with this text and keeps serving it.
    void putOnClipboard(const QString& text) {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"), {QStringLiteral("-selection"), QStringLiteral("clipboard")});
        QVERIFY(xclip.waitForStarted(5000));
        xclip.write(text.toUtf8());
        xclip.closeWriteChannel();
        // xclip stays in the background to serve the selection; its first
        // process ends once it has taken it.
        QVERIFY(xclip.waitForFinished(5000));
        QTRY_COMPARE_WITH_TIMEOUT(readClipboard(), text, 5000);
    }

    // What another program gets when it asks for the clipboard. The window
    // answers from this process, so the event loop runs while xclip waits.
    QString readClipboard() {
        QProcess xclip;
        xclip.start(QStringLiteral("xclip"),
                    {QStringLiteral("-selection"), QStringLiteral("clipboard"), QStringLiteral("-o")});
        if (!xclip.waitForStarted(5000)) return QStringLiteral("<xclip did not start>");
        QDeadlineTimer deadline(10000);
        while (xclip.state() != QProcess::NotRunning && !deadline.hasExpired())
            QTest::qWait(10);
        if (xclip.state() != QProcess::NotRunning) return QStringLiteral("<xclip got no answer>");
        return QString::fromUtf8(xclip.readAllStandardOutput());
    }

private slots:
    void initTestCase() { openDisplay(); }
    void init() { setUpWindow(',', TwoLayoutsLatin); }
    void cleanup() { expectNoBoxLeft(closeWindow()); }

    // A value from an English datasheet, pasted on a desktop with a comma.
    void paste_and_copy_back() {
        putOnClipboard(QStringLiteral(" 2.553e-3\n"));
        type("Control+AB04");  // V
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("0,002553"), 5000);
        type("KPAD KP1 KPEN");
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("1,002553"), 5000);

        type("Control+AB03");  // C
        QTRY_COMPARE_WITH_TIMEOUT(readClipboard(), QStringLiteral("1,002553"), 5000);
        // What was copied pastes back, with Shift+Insert this time.
        type("DELE Shift+INS");
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("1,002553"), 5000);
        QCOMPARE(registerOf(window->calculator().state(), Quantity::C), 0.0f);
    }

    // Under the Russian layout the C key types "С": Ctrl+C still copies and
    // presses no capacitance key.
    void ctrl_c_under_the_russian_layout() {
        QVERIFY(setKeyboard(TwoLayoutsRussian));
        type("KP4 KP7");
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("47,"), 5000);
        type("Control+AB03");
        QTRY_COMPARE_WITH_TIMEOUT(readClipboard(), QStringLiteral("47"), 5000);
        QCOMPARE(registerOf(window->calculator().state(), Quantity::C), 0.0f);
        QCOMPARE(readout(), QStringLiteral("47,"));
        // Without Ctrl the same key is the capacitance key.
        type("AB03");
        QTRY_COMPARE_WITH_TIMEOUT(registerOf(window->calculator().state(), Quantity::C), 47.0f, 5000);
    }

    // Clicks leave the focus on "=", so Enter gives the result.
    void enter_after_mouse_clicks() {
        for (Key key : {Key::Digit2, Key::Add, Key::Digit3})
            clickKey(key);
        QCOMPARE(readout(), QStringLiteral("3,"));
        type("RTRN");
        QTRY_COMPARE_WITH_TIMEOUT(readout(), QStringLiteral("5"), 5000);
    }
};

QTEST_MAIN(ClipboardE2ETest)
#include "clipboard_e2e_test.moc"
