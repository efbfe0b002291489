// SPDX-License-Identifier: MIT
#include "ui/announcer.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QString>
#include <QWidget>

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)

Announcer::Announcer(QWidget& window) : window_(&window) {}

void Announcer::announce(const QString& text, AnnouncementKind kind) {
    if (!QAccessible::isActive()) return;
    QAccessibleAnnouncementEvent event(window_, text);
    if (kind == AnnouncementKind::Warning) event.setPoliteness(QAccessible::AnnouncementPoliteness::Assertive);
    QAccessible::updateAccessibility(&event);
}

#else

namespace {

class AnnouncementBar : public QWidget {
public:
    using QWidget::QWidget;
};

class Announcement : public QWidget {
public:
    using QWidget::QWidget;
    QString text;
};

// Its name is the text, read when the screen reader asks: set as the
// widget's accessible name, every text would send one more event, and
// Orca, given many events at once, drops some of them.
class AccessibleAnnouncement : public QAccessibleWidget {
public:
    explicit AccessibleAnnouncement(Announcement* note) : QAccessibleWidget(note, QAccessible::Notification) {}
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name) return static_cast<const Announcement*>(widget())->text;
        return QAccessibleWidget::text(t);
    }
};

QAccessibleInterface* accessibleAnnouncement(const QString&, QObject* object) {
    if (auto* bar = dynamic_cast<AnnouncementBar*>(object)) return new QAccessibleWidget(bar, QAccessible::StatusBar);
    if (auto* note = dynamic_cast<Announcement*>(object)) return new AccessibleAnnouncement(note);
    return nullptr;
}

}  // namespace

Announcer::Announcer(QWidget& window) {
    static const bool factoryInstalled = (QAccessible::installFactory(accessibleAnnouncement), true);
    Q_UNUSED(factoryInstalled);
    auto* bar = new AnnouncementBar(&window);
    bar->setObjectName(QStringLiteral("Announcements"));
    bar->hide();
    notification_ = new Announcement(bar);
    notification_->setObjectName(QStringLiteral("Announcement"));
}

void Announcer::announce(const QString& text, AnnouncementKind kind) {
#ifdef VYCH_RAISES_UIA_NOTIFICATIONS
    // Not held back while Qt's bridge sleeps: it wakes only once a client
    // has asked the window for its tree, and a notification that nobody
    // listens for costs next to nothing.
    uia_.raise(notification_->window()->internalWinId(), text, kind);
#else
    // Orca's notification has no way to say it.
    Q_UNUSED(kind);
#endif
    if (!QAccessible::isActive()) return;
    static_cast<Announcement*>(notification_)->text = text;
    // Shown again for every text, the same text too: each press is said.
    QAccessibleEvent shown(notification_, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}

#endif
