// SPDX-License-Identifier: MIT
#include "ui/readout_label.h"

#include <QColor>
#include <QEvent>
#include <QFontMetrics>
#include <QPainter>
#include <QStyle>
#include <algorithm>

#include "texts/panel.h"

namespace {

// QLabel's own indent for a framed label: half an "x" on the aligned side.
int indentOf(const QFont& font) { return QFontMetrics(font).horizontalAdvance(QLatin1Char('x')) / 2; }

QFont sized(QFont font, int pixels) {
    font.setPixelSize(pixels);
    return font;
}

}  // namespace

// The indent on both sides: a number drawn up to the frame on the left
// would look cut off. The mark takes its own width and an indent more.
int ReadoutLabel::roomFor(const QFont& font) const {
    const int room = contentsRect().width() - 2 * margin() - 2 * indentOf(font);
    return mark_.isEmpty() ? room : room - markRect().width() - indentOf(font);
}

QFont ReadoutLabel::markFont() const {
    QFont f = font();
    f.setBold(true);
    return f;
}

QRect ReadoutLabel::markRect() const {
    if (mark_.isEmpty()) return {};
    const QFont f = markFont();
    const QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
    return {area.left() + indentOf(f), area.top(), QFontMetrics(f).horizontalAdvance(mark_), area.height()};
}

void ReadoutLabel::setWarningMark(const QString& mark) {
    if (mark == mark_) return;
    mark_ = mark;
    smallest_ = 0;
    update();
}

int ReadoutLabel::smallestPixelSize() const {
    if (smallest_ > 0) return smallest_;
    const QString widest(int(ReadoutShownWhole), QLatin1Char('0'));
    int pixels = std::max(font().pixelSize(), 1);
    while (pixels > 1) {
        const QFont f = sized(font(), pixels);
        if (QFontMetrics(f).horizontalAdvance(widest) <= roomFor(f)) break;
        --pixels;
    }
    smallest_ = pixels;
    return smallest_;
}

ReadoutLabel::Drawn ReadoutLabel::drawn() const {
    const QString whole = text();
    if (QFontMetrics(font()).horizontalAdvance(whole) <= roomFor(font()))
        return {whole, font(), roomFor(font()), markRect()};
    // One pixel size at a time: a readout grows a character at a time.
    for (int pixels = std::max(font().pixelSize(), 1) - 1; pixels >= smallestPixelSize(); --pixels) {
        const QFont f = sized(font(), pixels);
        if (QFontMetrics(f).horizontalAdvance(whole) <= roomFor(f)) return {whole, f, roomFor(f), markRect()};
    }
    const QFont f = sized(font(), smallestPixelSize());
    const int room = roomFor(f);
    return {QFontMetrics(f).elidedText(whole, Qt::ElideMiddle, room), f, room, markRect()};
}

void ReadoutLabel::paintEvent(QPaintEvent* event) {
    const Drawn d = drawn();
    if (d.text == text() && d.font == font()) {
        // As every readout short enough is drawn: by the label itself, right
        // aligned within its room, so clear of the mark.
        QLabel::paintEvent(event);
    } else {
        QPainter painter(this);
        drawFrame(&painter);
        painter.setFont(d.font);
        QRect area = contentsRect().adjusted(margin(), margin(), -margin(), -margin());
        area.setRight(area.right() - indentOf(d.font));
        style()->drawItemText(&painter, area, int(alignment()), palette(), isEnabled(), d.text, foregroundRole());
    }
    if (d.mark.isEmpty()) return;
    QPainter painter(this);
    painter.setFont(markFont());
    // The red of a warning, which the readout's white makes plain.
    painter.setPen(QColor(0xC0, 0x00, 0x00));
    painter.drawText(d.mark, int(Qt::AlignLeft | Qt::AlignVCenter), mark_);
}

void ReadoutLabel::changeEvent(QEvent* event) {
    if (event->type() == QEvent::FontChange) smallest_ = 0;
    QLabel::changeEvent(event);
}
