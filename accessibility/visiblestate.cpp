/*
 * Sends the new visibility as a number, 1 for visible and 0 for hidden.
 */
#include "visiblestate.h"

#include "bridgeevent.h"
#include "qtworkaround.h"

#include <QAccessible>

QT_WORKAROUND_CHECKED_UP_TO(6, 6, "no visible state change from the AT-SPI bridge");

void tellVisibleChanged(QObject *object, bool visible)
{
    // Tested first because the query may create an interface.
    if (QAccessible::isActive())
        sendBridgeEvent(QAccessible::queryAccessibleInterface(object), QStringLiteral("StateChanged"),
                        QStringLiteral("visible"), int(visible));
}
