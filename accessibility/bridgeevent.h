#pragma once

#include <QString>
#include <QVariant>

class QAccessibleInterface;

// Sends an AT-SPI object event (interface org.a11y.atspi.Event.Object) about the object
// on the connection and object path that Qt's own bridge uses for it, for what that
// bridge does not send or sends wrongly. Without any data the event carries the object
// itself, as Qt's bridge does for state changes. Does nothing while no bridge is
// connected.
void sendBridgeEvent(QAccessibleInterface *object, const QString &member, const QString &detail, int detail1,
                     const QVariant &anyData = QVariant());
