// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QRect>
#include <QString>

// The readout: a label that keeps the whole number as its text, for the
// clipboard and for screen readers, and draws it so that it is seen whole
// where it can be. A number too wide for the label is drawn in a smaller size
// of its font, down to the size at which 32 characters fit; a longer one
// shows its first and last digits with "…" between (the readout's tooltip
// then gives the whole number).
//
// A warning mark ("!") may stand at the left edge, inside the frame: the
// number then has that much less room, so the mark never covers a digit.
class ReadoutLabel : public QLabel {
public:
    using QLabel::QLabel;

    // What is drawn now, and in which font: for the window's tests, which
    // measure it against the label.
    struct Drawn {
        QString text;
        QFont font;
        int room;    // the width the text may take
        QRect mark;  // where the warning mark is drawn; empty without one
    };
    Drawn drawn() const;

    // Empty: no mark.
    void setWarningMark(const QString& mark);
    const QString& warningMark() const { return mark_; }

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The smallest pixel size, at which 32 characters of the widest digit
    // fit; worked out once per font.
    int smallestPixelSize() const;
    // The room a number has in the given font, beside the mark if any.
    int roomFor(const QFont& font) const;
    QFont markFont() const;
    QRect markRect() const;
    mutable int smallest_ = 0;
    QString mark_;
};
