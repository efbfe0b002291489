// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QElapsedTimer>
#include <QList>
#include <QMessageBox>
#include <QPointer>
#include <QPushButton>
#include <QTimer>
#include <functional>
#include <utility>

// A modal box would stop a test for good. The watcher closes every message
// box that comes up, from a timer that runs inside the box's own event loop,
// and keeps what it showed; a test takes the boxes it expects and the fixture
// fails on any that are left over.
//
// By default a box is closed at once with its OK button. A test that closes
// it as a user would (Enter, or a real key through the X server) says how,
// and when the box is ready for it; one that reads something while the box
// is up (the window under it, what a screen reader gets) says what.
class BoxWatcher : public QObject {
public:
    struct Seen {
        QString title;
        QString text;
        QMessageBox::Icon icon;
        QMessageBox::StandardButtons buttons;
        bool modal;
        QRect frame;  // on the screen, title bar and border included where known
    };

    using Close = std::function<void(QMessageBox&)>;
    using Ready = std::function<bool(const QMessageBox&)>;
    using Look = std::function<void(QMessageBox&)>;

    BoxWatcher() {
        connect(&timer_, &QTimer::timeout, this, [this] { handleOpenBox(); });
        timer_.start(10);
    }

    QList<Seen> take() { return std::exchange(seen_, {}); }

    // Closes each box with `close` once `ready` holds for it. A close that
    // only sends an event (a key through the X server) is made once: the
    // box may stay up a while after it.
    void closeWith(Close close, Ready ready = {}) {
        close_ = std::move(close);
        ready_ = std::move(ready);
    }

    // Runs `look` on each box while it is up, just before it is closed.
    void lookAtEachBox(Look look) { look_ = std::move(look); }

private:
    void handleOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        if (box == closing_) {
            // A key sent through the X server can reach the box before it has
            // the keyboard, and is lost on a loaded machine: sent again,
            // as a user would press it again, while the box is still up.
            if (close_ && sinceClose_.hasExpired(2000) && (!ready_ || ready_(*box))) {
                sinceClose_.restart();
                close_(*box);
            }
            return;
        }
        if (ready_ && !ready_(*box)) return;
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->isModal() && box->windowModality() != Qt::NonModal, box->frameGeometry()});
        if (look_) look_(*box);
        closing_ = box;
        if (close_)
            close_(*box);
        else if (QAbstractButton* ok = box->button(QMessageBox::Ok))
            ok->click();
        else
            box->done(0);
    }

    QTimer timer_;
    QList<Seen> seen_;
    Close close_;
    Ready ready_;
    Look look_;
    QPointer<QMessageBox> closing_;  // closed, and maybe not gone yet
    QElapsedTimer sinceClose_;
};
