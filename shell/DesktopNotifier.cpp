#include "DesktopNotifier.h"

#include <QDBusConnection>
#include <QDBusConnectionInterface>
#include <QDBusInterface>
#include <QDBusReply>
#include <QVariantMap>

#include "string_table.h"

namespace {

const QString kService = QStringLiteral("org.freedesktop.Notifications");
constexpr int kExpireDefault = -1;

}  // namespace

namespace desktop_notifier {

bool Available() {
    QDBusConnection bus = QDBusConnection::sessionBus();
    if (!bus.isConnected() || !bus.interface()) return false;
    return bus.interface()->isServiceRegistered(kService).value();
}

bool Notify(const QString& summary, const QString& body) {
    if (!Available()) return false;
    QDBusInterface notifications(kService, QStringLiteral("/org/freedesktop/Notifications"), kService,
                                 QDBusConnection::sessionBus());
    if (!notifications.isValid()) return false;
    // A notification must never hold the batch up.
    notifications.setTimeout(2000);
    const QDBusReply<uint> reply =
        notifications.call(QStringLiteral("Notify"), clipvane_string(strings::kProgramName), uint(0),
                           QStringLiteral("clipvane"), summary, body, QStringList(), QVariantMap(), kExpireDefault);
    return reply.isValid();
}

}  // namespace desktop_notifier
