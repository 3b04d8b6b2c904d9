/*
 * Passes the bridge the name the object has at the moment of the call.
 */
#include "namechange.h"

#include "bridgeevent.h"
#include "qtworkaround.h"

#include <QAccessible>

QT_WORKAROUND_CHECKED_UP_TO(6, 4, "a name change sent with the object, not the name");

void tellNameChanged(QAccessibleInterface *object)
{
    // isValid() is asked before state(): an interface whose object is gone must not be queried
    // further.
    if (!object || !object->isValid() || !object->state().focused)
        return;
    sendBridgeEvent(object, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                    object->text(QAccessible::Name));
}
