// SPDX-License-Identifier: MIT
#include "ui/warning_note.h"

#include <QFontMetrics>
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QToolTip>
#include <algorithm>

namespace {

// As wide as a tooltip of the readout wraps, and a tooltip's padding.
constexpr int MaxWidth = 320;
// Padding lies inside the one-pixel border; Gap lies between the window's frame and the note.
constexpr int Padding = 4;
constexpr int Gap = 4;

}  // namespace

// No parent: a window that owns another is kept below it, and Wine then
// keeps the calculator out of the window manager's "above" state when it is
// asked to stay on top.
WarningNote::WarningNote(QWidget* window)
    : QWidget(nullptr,
              Qt::ToolTip | Qt::FramelessWindowHint | Qt::WindowDoesNotAcceptFocus | Qt::WindowTransparentForInput),
      window_(window) {
    // Showing the note never takes activation from the calculator, so its keys keep the keyboard.
    setAttribute(Qt::WA_ShowWithoutActivating);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setObjectName(QStringLiteral("WarningNote"));
    // The tooltip's palette and font, so the note looks like the readout's tooltip.
    setPalette(QToolTip::palette());
    setFont(QToolTip::font());
}

QSize WarningNote::sizeFor(const QString& text) const {
    // Lines wrap within MaxWidth less the padding; the height limit is only there to leave room.
    const QRect bounds =
        QFontMetrics(font()).boundingRect(QRect(0, 0, MaxWidth - 2 * Padding, 10000), Qt::TextWordWrap, text);
    // Padding and a border pixel on each side: text measuring 100 by 15 gives a note of 110 by 25.
    return {bounds.width() + 2 * Padding + 2, bounds.height() + 2 * Padding + 2};
}

void WarningNote::setText(const QString& text) {
    // The same text again changes nothing, so the note is neither resized nor repainted.
    if (text == text_) return;
    text_ = text;
    if (text_.isEmpty()) {
        hide();
        return;
    }
    // Only the size is set here; where the note stands is left to place.
    resize(sizeFor(text_));
    update();
}

void WarningNote::place(const QRect& readoutOnScreen, bool seen) {
    if (text_.isEmpty() || !seen) {
        hide();
        return;
    }
    const QRect frame = window_->frameGeometry();
    const QScreen* screen = window_->screen() ? window_->screen() : QGuiApplication::primaryScreen();
    // Without any screen, the frame grown by 10000 on each side stands in for the room, so the
    // note fits right of the window.
    const QRect room = screen ? screen->availableGeometry() : frame.adjusted(-10000, -10000, 10000, 10000);
    const QSize size = this->size();
    // Level with the readout but kept above the screen's bottom; the max keeps clamp's bounds in
    // order when the note is taller than the room.
    const int top = std::clamp(readoutOnScreen.top(), room.top(), std::max(room.top(), room.bottom() - size.height()));
    QPoint at;
    // Right of the frame where the note's right edge stays within the room; else left, else below,
    // lined up with the readout.
    if (frame.right() + Gap + size.width() <= room.right())
        at = {frame.right() + 1 + Gap, top};
    else if (frame.left() - Gap - size.width() >= room.left())
        at = {frame.left() - Gap - size.width(), top};
    else
        at = {std::clamp(readoutOnScreen.left(), room.left(), std::max(room.left(), room.right() - size.width())),
              frame.bottom() + 1 + Gap};
    move(at);
    if (!isVisible()) show();
}

void WarningNote::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), palette().toolTipBase());
    painter.setPen(palette().color(QPalette::ToolTipText));
    // One pixel in from the right and bottom, so the border lies inside the widget.
    painter.drawRect(rect().adjusted(0, 0, -1, -1));
    // Inside the border and padding, as sizeFor measured the text.
    painter.drawText(rect().adjusted(Padding + 1, Padding + 1, -Padding - 1, -Padding - 1),
                     int(Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop), text_);
}
