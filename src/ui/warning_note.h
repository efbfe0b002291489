// SPDX-License-Identifier: MIT
#pragma once

#include <QString>
#include <QWidget>

// A note that warns, shown beside the calculator's window as its readout's
// tooltip would show it, but without hovering and for as long as it stands.
// It lies outside the window, right of it where the screen has room, else
// left, else below, so that it covers no key; it takes no focus and no
// clicks. Screen readers do not hear it: what it says is in the readout's
// description or was said by a box.
// It belongs to the window but is no child of it: its owner deletes it.
class WarningNote : public QWidget {
public:
    explicit WarningNote(QWidget* window);

    // What the note says; empty: nothing, and the note is hidden.
    void setText(const QString& text);
    const QString& text() const { return text_; }
    // Shows the note beside the window, level with the readout's top, or
    // hides it where it should not be seen now.
    void place(const QRect& readoutOnScreen, bool seen);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize sizeFor(const QString& text) const;
    QWidget* window_;
    QString text_;
};
