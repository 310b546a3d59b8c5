#include "LogindPowerOff.h"

#include <QDBusConnection>
#include <QDBusInterface>
#include <QDBusReply>

namespace {

// An interactive request may wait for the user to authenticate.
constexpr int kAuthorisationTimeoutMs = 120000;

}  // namespace

bool LogindPowerOff::RequestPowerOff(QString* refusal) {
    QDBusConnection bus = QDBusConnection::systemBus();
    if (!bus.isConnected()) {
        if (refusal) *refusal = bus.lastError().message();
        return false;
    }
    QDBusInterface manager(QStringLiteral("org.freedesktop.login1"), QStringLiteral("/org/freedesktop/login1"),
                           QStringLiteral("org.freedesktop.login1.Manager"), bus);
    if (!manager.isValid()) {
        if (refusal) *refusal = manager.lastError().message();
        return false;
    }
    manager.setTimeout(kAuthorisationTimeoutMs);
    const QDBusReply<void> reply = manager.call(QStringLiteral("PowerOff"), true);
    if (!reply.isValid()) {
        if (refusal) *refusal = reply.error().message();
        return false;
    }
    return true;
}
