// SPDX-License-Identifier: MIT
#pragma once

#include <QPoint>
#include <QRect>
#include <QSizeF>

// Where the outer frame's top-left corner goes for the window to sit in the
// middle of the screen: half the difference of the sizes, in floating point,
// with no clamping, so a window larger than the screen gets a negative place
// and overhangs both edges equally.
inline QPoint centredTopLeft(const QRect& screen, const QSizeF& outer) {
    const double left = screen.x() + (screen.width() - outer.width()) / 2.0;
    const double top = screen.y() + (screen.height() - outer.height()) / 2.0;
    return {qRound(left), qRound(top)};
}
