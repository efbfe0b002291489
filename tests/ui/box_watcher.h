// SPDX-License-Identifier: MIT
#pragma once

#include <QApplication>
#include <QList>
#include <QMessageBox>
#include <QPushButton>
#include <QTimer>
#include <utility>

// A modal box would stop a test for good. The watcher closes every message
// box that comes up, from a timer that runs inside the box's own event loop,
// and keeps what it showed; a test takes the boxes it expects and the fixture
// fails on any that are left over.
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

    BoxWatcher() {
        connect(&timer_, &QTimer::timeout, this, [this] { closeOpenBox(); });
        timer_.start(10);
    }

    QList<Seen> take() { return std::exchange(seen_, {}); }

private:
    void closeOpenBox() {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box || !box->isVisible()) return;
        seen_.push_back({box->windowTitle(), box->text(), box->icon(), box->standardButtons(),
                         box->isModal() && box->windowModality() != Qt::NonModal, box->frameGeometry()});
        if (QAbstractButton* ok = box->button(QMessageBox::Ok)) ok->click();
        else box->done(0);
    }

    QTimer timer_;
    QList<Seen> seen_;
};
