// SPDX-License-Identifier: MIT
#pragma once

#include <QRect>
#include <QSize>
#include <algorithm>

// Where a window goes beside another so that both can be read at once: a
// gap away from `frame` (the other's outer frame) inside `area` (the
// screen's free area), never over it. On the side with more room where the
// window fits there, else below, else above; where it fits nowhere whole, in
// the roomiest of those places, cut to it. The result is the window's outer
// frame, its size included. Only a screen the other window fills leaves no
// place: then the window goes on the side with more room, over it.
inline QRect besideFrame(const QRect& area, const QRect& frame, QSize outer, int gap) {
    const auto clampedX = [&](int x, int width) {
        return std::clamp(x, area.left(), std::max(area.left(), area.right() + 1 - width));
    };
    const auto clampedY = [&](int y, int height) {
        return std::clamp(y, area.top(), std::max(area.top(), area.bottom() + 1 - height));
    };
    const int right = area.right() - frame.right() - gap;
    const int left = frame.left() - gap - area.left();
    const int below = area.bottom() - frame.bottom() - gap;
    const int above = frame.top() - gap - area.top();
    const bool toRight = right >= left;
    const int side = std::max(right, left);

    const auto onSide = [&](QSize size) {
        const int x = toRight ? frame.right() + 1 + gap : frame.left() - gap - size.width();
        return QRect(QPoint(x, clampedY(frame.top(), size.height())), size);
    };
    const auto underneath = [&](QSize size) {
        return QRect(QPoint(clampedX(frame.left(), size.width()), frame.bottom() + 1 + gap), size);
    };
    const auto over = [&](QSize size) {
        return QRect(QPoint(clampedX(frame.left(), size.width()), frame.top() - gap - size.height()), size);
    };
    if (side >= outer.width()) return onSide(outer);
    if (below >= outer.height()) return underneath(outer);
    if (above >= outer.height()) return over(outer);

    const QSize sideSize(std::max(side, 0), std::min(outer.height(), area.height()));
    const QSize belowSize(std::min(outer.width(), area.width()), std::max(below, 0));
    const QSize aboveSize(std::min(outer.width(), area.width()), std::max(above, 0));
    const auto room = [](QSize size) { return qint64(size.width()) * size.height(); };
    const qint64 most = std::max({room(sideSize), room(belowSize), room(aboveSize)});
    if (most == 0) {
        const QRect overIt = onSide(outer);
        return {QPoint(clampedX(overIt.x(), overIt.width()), overIt.y()), outer};
    }
    if (room(sideSize) == most) return onSide(sideSize);
    if (room(belowSize) == most) return underneath(belowSize);
    return over(aboveSize);
}
