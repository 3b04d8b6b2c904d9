#include "namechange.h"

#include "bridgeevent.h"

#include <QAccessible>

void tellNameChanged(QAccessibleInterface *object)
{
    if (!object || !object->isValid() || !object->state().focused)
        return;
    sendBridgeEvent(object, QStringLiteral("PropertyChange"), QStringLiteral("accessible-name"), 0,
                    object->text(QAccessible::Name));
}
