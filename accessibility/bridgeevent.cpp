/*
 * Builds an AT-SPI signal by hand and sends it over the D-Bus connection that Qt's bridge has
 * already opened, giving up silently where no bridge or object is there to speak for.
 */
#include "bridgeevent.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

namespace {

// Qt's bridge names its accessibility bus connection "a11y" and an object's path after
// its unique id; its events carry the application's root as their last argument.
const QString bridgeConnection = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

QDBusArgument objectReference(const QDBusConnection &connection, const QString &path)
{
    // A reference is a structure of two fields in this order: the connection's unique bus name,
    // then the object's path.
    QDBusArgument reference;
    reference.beginStructure();
    reference << connection.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

} // namespace

void sendBridgeEvent(QAccessibleInterface *object, const QString &member, const QString &detail, int detail1,
                     const QVariant &anyData)
{
    if (!QAccessible::isActive() || !object)
        return;
    // This constructor only looks up a connection by name and opens none, so an unknown name
    // yields a disconnected one, caught below.
    const QDBusConnection connection(bridgeConnection);
    if (!connection.isConnected())
        return;
    const QString path = objectPathPrefix + QString::number(QAccessible::uniqueId(object));
    const QVariant data = anyData.isValid() ? anyData : QVariant::fromValue(objectReference(connection, path));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"), member);
    // The arguments go by position; QDBusVariant keeps the fourth a D-Bus variant whatever type it
    // holds.
    signal << detail << detail1 << 0 << QVariant::fromValue(QDBusVariant(data))
           << QVariant::fromValue(objectReference(connection, objectPathPrefix + QStringLiteral("root")));
    connection.send(signal);
}
