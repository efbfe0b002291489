// SPDX-License-Identifier: MIT
#include "ui/readout_label.h"

#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "texts/panel.h"

namespace {

// QLabel's own indent for a framed label: half an "x" on the aligned side.
int indentOf(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2; }

// The indent on both sides: a number drawn up to the frame on the left
// would look cut off.
int roomFor(const QLabel& label, const QFont& font) {
    return label.contentsRect().width() - 2 * label.margin() - 2 * indentOf(font);
}

QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

int ReadoutLabel::smallestPixelSize() const {
    if (smallest_ > 0) return smallest_;
    const QString widest(int(ReadoutShownWhole), QLatin1Char('0'));
    int pixels = std::max(font().pixelSize(), 1);
    while (pixels > 1) {
        const QFont f = sized(font(), pixels);
        if (QFontMetrics(f).horizontalAdvance(widest) <= roomFor(*this, f)) break;
        --pixels;
    }
    smallest_ = pixels;
    return smallest_;
}

ReadoutLabel::Drawn ReadoutLabel::drawn() const {
    const QString whole = text();
    if (QFontMetrics(font()).horizontalAdvance(whole) <= roomFor(*this, font()))
        return {whole, font(), roomFor(*this, font())};
    // One pixel size at a time: a readout grows a character at a time.
    for (int pixels = std::max(font().pixelSize(), 1) - 1; pixels >= smallestPixelSize(); --pixels) {
        const QFont f = sized(font(), pixels);
        if (QFontMetrics(f).horizontalAdvance(whole) <= roomFor(*this, f)) return {whole, f, roomFor(*this, f)};
    }
    const QFont f = sized(font(), smallestPixelSize());
    const int room = roomFor(*this, f);
    return {QFontMetrics(f).elidedText(whole, Qt::ElideMiddle, room), f, room};
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
    const Drawn d = drawn();
    if (d.text == text() && d.font == font()) {
        // As every readout short enough is drawn: by the label itself.
        QLabel::paintEvent(event);
        return;
    }
    QPainter painter(this);
    drawFrame(&painter);
    painter.setFont(d.font);
    QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    area.setRight(area.right() - indentOf(d.font));
    style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), d.text, foregroundRole());
}

void ReadoutLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) smallest_ = 0;
    QLabel::changeEvent(event);
}
