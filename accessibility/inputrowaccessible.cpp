/*
 * Replaces the client widget's own children with the input row's controls followed by the message
 * line. Child, count and index all go through controls(), which asks the window anew each time, so
 * they share one order.
 */
#include "inputrowaccessible.h"

#include "uhr.h"

InputRowAccessible::InputRowAccessible(QWidget *client, TUhr *uhr)
    : QAccessibleWidget(client, QAccessible::Client)
    , m_uhr(uhr)
{
}

QAccessibleInterface *InputRowAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_uhr);
}

QList<QWidget *> InputRowAccessible::controls() const
{
    return m_uhr->Eingabezeile() << m_uhr->Meldezeile();
}

QAccessibleInterface *InputRowAccessible::child(int index) const
{
    // value() yields a null pointer for an index out of range, so no bounds check is needed.
    return QAccessible::queryAccessibleInterface(controls().value(index));
}

int InputRowAccessible::childCount() const
{
    return int(controls().size());
}

int InputRowAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    return child ? int(controls().indexOf(qobject_cast<QWidget *>(child->object()))) : -1;
}
