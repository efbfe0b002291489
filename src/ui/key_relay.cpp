// SPDX-License-Identifier: MIT
#include "ui/key_relay.h"

#include <QAccessible>
#include <QCoreApplication>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusMetaType>
#include <QDBusPendingCallWatcher>
#include <QDBusPendingReply>
#include <QDBusReply>
#include <QKeyEvent>
#include <QPointer>
#include <deque>
#include <memory>

#include "ui/keymap.h"

namespace {

// The registry's DeviceEventController.NotifyListenersSync argument, in the
// layout Qt's bridge sends it.
struct DeviceEvent {
    quint32 type = 0;  // 0 pressed, 1 released
    qint32 keysym = 0;
    qint32 keycode = 0;
    qint32 modifiers = 0;
    qint32 timestamp = 0;
    QString text;
    bool isText = false;
};

QDBusArgument& operator<<(QDBusArgument& out, const DeviceEvent& e) {
    out.beginStructure();
    out << e.type << e.keysym << e.keycode << e.modifiers << e.timestamp << e.text << e.isText;
    out.endStructure();
    return out;
}

const QDBusArgument& operator>>(const QDBusArgument& in, DeviceEvent& e) {
    in.beginStructure();
    in >> e.type >> e.keysym >> e.keycode >> e.modifiers >> e.timestamp >> e.text >> e.isText;
    in.endStructure();
    return in;
}

}  // namespace

Q_DECLARE_METATYPE(DeviceEvent)

namespace {

// AT-SPI's modifier bits, and the X modifier masks they are read from.
constexpr int AtspiShift = 0, AtspiShiftLock = 1, AtspiControl = 2, AtspiAlt = 3, AtspiMeta = 4, AtspiNumLock = 14;
constexpr quint32 XLockMask = 1U << 1, XNumLockMask = 1U << 4;  // Mod2 is Num Lock in every XKB keymap
// Qt's bridge waits as long; a screen reader that has not answered by then
// lets the key through.
constexpr int ReplyTimeoutMs = 100;

// As Qt's bridge reports a key (Qt 6.4, qspiapplicationadaptor.cpp), and
// with the Num Lock state.
DeviceEvent deviceEvent(const QKeyEvent& key) {
    DeviceEvent e;
    e.type = key.type() == QEvent::KeyPress ? 0 : 1;
    e.keysym = static_cast<qint32>(key.nativeVirtualKey());
    e.keycode = static_cast<qint32>(key.nativeScanCode());
    e.timestamp = static_cast<qint32>(key.timestamp());
    // A control character is no text: the screen reader names the key by
    // its keysym instead ("Tab", "Return", "KP_Enter").
    const QString text = key.text();
    if (key.key() == Qt::Key_Space)
        e.text = QStringLiteral("space");
    else if (!text.isEmpty() && text.at(0).unicode() >= 0x20 && text.at(0).unicode() != 0x7f)
        e.text = text;
    e.isText = !e.text.isEmpty();
    const Qt::KeyboardModifiers mods = key.modifiers();
    const quint32 native = key.nativeModifiers();
    if ((mods & Qt::ShiftModifier) && key.key() != Qt::Key_Shift) e.modifiers |= 1 << AtspiShift;
    if (native & XLockMask) e.modifiers |= 1 << AtspiShiftLock;
    if ((mods & Qt::ControlModifier) && key.key() != Qt::Key_Control) e.modifiers |= 1 << AtspiControl;
    if ((mods & Qt::AltModifier) && key.key() != Qt::Key_Alt) e.modifiers |= 1 << AtspiAlt;
    if ((mods & Qt::MetaModifier) && key.key() != Qt::Key_Meta) e.modifiers |= 1 << AtspiMeta;
    if (native & XNumLockMask) e.modifiers |= 1 << AtspiNumLock;
    return e;
}

// Where the accessibility bus is: as Qt's bridge finds it, from the
// environment or from the session bus's org.a11y.Bus.
QString accessibilityBusAddress() {
    if (const QByteArray env = qgetenv("AT_SPI_BUS_ADDRESS"); !env.isEmpty()) return QString::fromLocal8Bit(env);
    QDBusConnection session = QDBusConnection::sessionBus();
    if (!session.isConnected()) return {};
    const QDBusMessage ask =
        QDBusMessage::createMethodCall(QStringLiteral("org.a11y.Bus"), QStringLiteral("/org/a11y/bus"),
                                       QStringLiteral("org.a11y.Bus"), QStringLiteral("GetAddress"));
    const QDBusReply<QString> reply = session.call(ask, QDBus::Block, 1000);
    return reply.isValid() ? reply.value() : QString();
}

}  // namespace

struct KeyRelay::Private {
    // Tried once, when the first key comes with the bridge active.
    bool tried = false;
    std::unique_ptr<QDBusConnection> bus;
    struct Held {
        QPointer<QObject> receiver;
        std::unique_ptr<QKeyEvent> copy;
        bool answered = false;
        bool kept = false;  // the screen reader took it
    };
    // In the order the keys came: each is delivered only after those before it.
    std::deque<std::shared_ptr<Held>> held;

    bool connected() {
        if (!tried) {
            tried = true;
            if (const QString address = accessibilityBusAddress(); !address.isEmpty()) {
                qDBusRegisterMetaType<DeviceEvent>();
                auto connection = std::make_unique<QDBusConnection>(
                    QDBusConnection::connectToBus(address, QStringLiteral("vychislitel-key-relay")));
                if (connection->isConnected()) bus = std::move(connection);
            }
        }
        return bus != nullptr;
    }

    void deliverAnswered() {
        while (!held.empty() && held.front()->answered) {
            const std::shared_ptr<Held> next = held.front();
            held.pop_front();
            if (!next->kept && next->receiver) QCoreApplication::postEvent(next->receiver, next->copy.release());
        }
    }
};

KeyRelay::KeyRelay() : d_(std::make_unique<Private>()) {}

KeyRelay::~KeyRelay() {
    if (d_->bus) QDBusConnection::disconnectFromBus(d_->bus->name());
}

bool KeyRelay::take(QObject* receiver, QEvent* event) {
    if (event->type() != QEvent::KeyPress && event->type() != QEvent::KeyRelease) return false;
    // Only a key from the window system, on its way to the window: a key the
    // relay delivers again is a posted one, and the bridge lets those pass.
    if (!event->spontaneous() || !receiver->isWindowType()) return false;
    if (platformScanCodes() != ScanCodes::Xkb || !QAccessible::isActive() || !d_->connected()) return false;

    const auto& key = *static_cast<QKeyEvent*>(event);
    QDBusMessage notify = QDBusMessage::createMethodCall(
        QStringLiteral("org.a11y.atspi.Registry"), QStringLiteral("/org/a11y/atspi/registry/deviceeventcontroller"),
        QStringLiteral("org.a11y.atspi.DeviceEventController"), QStringLiteral("NotifyListenersSync"));
    notify << QVariant::fromValue(deviceEvent(key));

    auto held = std::make_shared<Private::Held>();
    held->receiver = receiver;
    held->copy = std::make_unique<QKeyEvent>(key.type(), key.key(), key.modifiers(), key.nativeScanCode(),
                                             key.nativeVirtualKey(), key.nativeModifiers(), key.text(),
                                             key.isAutoRepeat(), key.count());
    d_->held.push_back(held);
    auto* watcher = new QDBusPendingCallWatcher(d_->bus->asyncCall(notify, ReplyTimeoutMs));
    Private* d = d_.get();
    QObject::connect(watcher, &QDBusPendingCallWatcher::finished, watcher, [d, held](QDBusPendingCallWatcher* w) {
        const QDBusPendingReply<bool> reply = *w;
        held->answered = true;
        held->kept = reply.isValid() && reply.value();
        d->deliverAnswered();
        w->deleteLater();
    });
    return true;
}
