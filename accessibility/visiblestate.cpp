#include "visiblestate.h"

#include "bridgeevent.h"

#include <QAccessible>
#include <QtGlobal>

void tellVisibleChanged(QObject *object, bool visible)
{
#if QT_VERSION < QT_VERSION_CHECK(6, 7, 0)
    if (QAccessible::isActive())
        sendBridgeEvent(QAccessible::queryAccessibleInterface(object), QStringLiteral("StateChanged"),
                        QStringLiteral("visible"), int(visible));
#else
    Q_UNUSED(object);
    Q_UNUSED(visible);
#endif
}
