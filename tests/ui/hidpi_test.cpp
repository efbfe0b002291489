// SPDX-License-Identifier: MIT
// The window on a scaled screen (QT_SCALE_FACTOR set by the test's
// environment, 2 or 1.5): the same layout in logical pixels, drawn with as
// many physical pixels as the scale gives, no caption cut off, and the icon
// taken from a rendering of its own size instead of a blown-up 32 px one.
#include <QIcon>
#include <QLabel>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTest>

#include "ui/calculator_window.h"
#include "window_fixture.h"

namespace {

qreal scaleFactor() {
    bool ok = false;
    const qreal scale = qEnvironmentVariable("QT_SCALE_FACTOR").toDouble(&ok);
    if (!ok || scale <= 1) qFatal("run with QT_SCALE_FACTOR above 1");
    return scale;
}

// The box around the pixels in which two pictures of the same size differ.
QRect differingPixels(const QImage& a, const QImage& b) {
    QRect box;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (a.pixel(x, y) != b.pixel(x, y)) box |= QRect(x, y, 1, 1);
    return box;
}

}  // namespace

class HighDpiTest : public QObject, private WindowFixture {
    Q_OBJECT

    const qreal scale = scaleFactor();

    // Where the text of a control is drawn, in its physical pixels: the
    // pixels that change when the text is taken away.
    template <typename Control>
    QRect textPixels(Control* control, const QString& text) {
        const QString kept = control->text();
        control->setText(text);
        const QImage with = control->grab().toImage();
        control->setText(QString());
        const QImage without = control->grab().toImage();
        control->setText(kept);
        return differingPixels(with, without);
    }

    // Text is drawn clipped to the control's contents: a caption that does
    // not fit is cut at that edge, and so reaches it (or the blank column of
    // a glyph beside it). One that fits keeps a logical pixel clear of it.
    void expectInside(const QRect& drawn, const QRect& contents, const QString& what) {
        const QRect physical(QPointF(contents.topLeft() * scale).toPoint(), QSizeF(contents.size() * scale).toSize());
        const int clear = qCeil(scale);
        const QRect inner = physical.adjusted(clear, clear, -clear, -clear);
        QVERIFY2(!drawn.isEmpty(), qPrintable(what + ": no text drawn"));
        QVERIFY2(inner.contains(drawn), qPrintable(QStringLiteral("%1: text at (%2,%3 %4x%5) in (%6,%7 %8x%9)")
                                                       .arg(what)
                                                       .arg(drawn.x())
                                                       .arg(drawn.y())
                                                       .arg(drawn.width())
                                                       .arg(drawn.height())
                                                       .arg(physical.x())
                                                       .arg(physical.y())
                                                       .arg(physical.width())
                                                       .arg(physical.height())));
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

    // The layout is in logical pixels and stays as designed; the picture has
    // the physical pixels of the scale.
    void window_is_scaled_whole() {
        QCOMPARE(window->size(), QSize(337, 197));
        QCOMPARE(window->devicePixelRatio(), scale);
        QCOMPARE(key("7")->geometry(), QRect(8, 40, 32, 32));
        const QImage shot = window->grab().toImage();
        QCOMPARE(shot.size(), QSize(qRound(337 * scale), qRound(197 * scale)));
        QVERIFY(shot.save(QStringLiteral(VYCH_SCREENSHOT_DIR "/window-scale-%1.png").arg(scale)));
    }

    void no_caption_is_cut_data() {
        QTest::addColumn<bool>("english");
        QTest::addColumn<QString>("token");
        QTest::addColumn<bool>("checked");
        for (const char* token : {"K", "0", "1", "2", "3",  "4",  "5",  "6",  "7",  "8",  "9",  ".",  "/",  "+",
                                  "X", "-", "=", "C", "CE", "dB", "Lx", "Cx", "Fx", "Zx", "Rx", "Ux", "Ix", "Px"})
            QTest::newRow(token) << false << token << false;
        // The checked range has the longest captions: "F (кГц)", "Z (кОм)".
        for (const char* token : {"Lx", "Cx", "Fx", "Zx", "Rx", "Ux", "Ix", "Px"})
            QTest::newRow(qPrintable(QStringLiteral("%1, checked range").arg(token))) << false << token << true;
        // English has its own: "Range", "F (MHz)", "U (mV)".
        for (const char* token : {"K", "Lx", "Cx", "Fx", "Zx", "Rx", "Ux", "Ix", "Px"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, English").arg(token))) << true << token << false;
            QTest::newRow(qPrintable(QStringLiteral("%1, English, checked range").arg(token))) << true << token << true;
        }
    }

    void no_caption_is_cut() {
        QFETCH(bool, english);
        QFETCH(QString, token);
        QFETCH(bool, checked);
        if (english) window->choices().english()->trigger();
        if (checked) clickScript("K");
        QPushButton* button = key(token);
        const QRect drawn = textPixels(button, button->text());
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const QRect contents = button->style()->subElementRect(QStyle::SE_PushButtonContents, &option, button);
        expectInside(drawn, contents, button->text());
    }

    // The widest number the calculator writes: fifteen digits, a sign and
    // a three-digit exponent.
    void widest_readout_fits() {
        QLabel* readout = window->readoutLabel();
        for (const QString& text : {QStringLiteral("0."), QStringLiteral("-1.23456789012345E-300")}) {
            const QRect drawn = textPixels(readout, text);
            expectInside(drawn, readout->contentsRect(), text);
        }
    }

    // The title bar asks for the 32 px icon at the screen's scale and gets
    // the rendering drawn for that many pixels.
    void icon_has_a_rendering_for_the_scale() {
        const int physical = qRound(32 * scale);
        const QIcon icon = window->windowIcon();
        QVERIFY(icon.availableSizes().contains(QSize(physical, physical)));
        const QImage shown = icon.pixmap(QSize(32, 32), scale).toImage().convertToFormat(QImage::Format_ARGB32);
        QCOMPARE(shown.size(), QSize(physical, physical));
        const QImage drawn = QImage(QStringLiteral(":/icons/%1x%1/" VYCH_APP_ID ".png").arg(physical))
                                 .convertToFormat(QImage::Format_ARGB32);
        QVERIFY(!drawn.isNull());
        QVERIFY(shown == drawn);
    }
};

QTEST_MAIN(HighDpiTest)
#include "hidpi_test.moc"
