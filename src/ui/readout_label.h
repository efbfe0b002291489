// SPDX-License-Identifier: MIT
#pragma once

#include <QFont>
#include <QLabel>
#include <QString>

// The readout: a label that keeps the whole number as its text, for the
// clipboard and for screen readers, and draws it so that it is seen whole
// where it can be. A number too wide for the label is drawn in a smaller size
// of its font, down to the size at which 32 characters fit; a longer one
// shows its first and last digits with "…" between (the readout's tooltip
// then gives the whole number).
class ReadoutLabel : public QLabel {
public:
    using QLabel::QLabel;

    // What is drawn now, and in which font: for the window's tests, which
    // measure it against the label.
    struct Drawn {
        QString text;
        QFont font;
        int room;  // the width the text may take
    };
    Drawn drawn() const;

protected:
    void paintEvent(QPaintEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // The smallest pixel size, at which 32 characters of the widest digit
    // fit; worked out once per font.
    int smallestPixelSize() const;
    mutable int smallest_ = 0;
};
