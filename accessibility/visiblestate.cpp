#include "visiblestate.h"

#include "qtworkaround.h"

#include <QAccessible>
#include <QDBusArgument>
#include <QDBusConnection>
#include <QDBusMessage>
#include <QDBusObjectPath>
#include <QDBusVariant>

QT_WORKAROUND_CHECKED_UP_TO(6, 6, "no visible state change from the AT-SPI bridge");

namespace {

// Qt's bridge names its accessibility bus connection "a11y" and an object's path after
// its unique id; its events carry the application's root as their last argument.
const QString bridgeConnection = QStringLiteral("a11y");
const QString objectPathPrefix = QStringLiteral("/org/a11y/atspi/accessible/");

QDBusArgument objectReference(const QDBusConnection &connection, const QString &path)
{
    QDBusArgument reference;
    reference.beginStructure();
    reference << connection.baseService() << QDBusObjectPath(path);
    reference.endStructure();
    return reference;
}

} // namespace

void tellVisibleChanged(QObject *object, bool visible)
{
    if (!QAccessible::isActive())
        return;
    const QDBusConnection connection(bridgeConnection);
    QAccessibleInterface *accessible = QAccessible::queryAccessibleInterface(object);
    if (!connection.isConnected() || !accessible)
        return;
    const QString path = objectPathPrefix + QString::number(QAccessible::uniqueId(accessible));
    QDBusMessage signal = QDBusMessage::createSignal(path, QStringLiteral("org.a11y.atspi.Event.Object"),
                                                     QStringLiteral("StateChanged"));
    signal << QStringLiteral("visible") << int(visible) << 0
           << QVariant::fromValue(QDBusVariant(QVariant::fromValue(objectReference(connection, path))))
           << QVariant::fromValue(objectReference(connection, objectPathPrefix + QStringLiteral("root")));
    connection.send(signal);
}
