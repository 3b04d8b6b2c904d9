/*
 * Gives the window its own child list, put together at each call from the menu bar, face, client
 * area and notification. Index, count and hit test all go through children(), so they follow the
 * same order.
 */
#include "uhraccessible.h"

#include "announcementaccessible.h"
#include "clockaccessibility.h"
#include "clockfaceaccessible.h"
#include "formclient.h"
#include "uhr.h"

UhrAccessible::UhrAccessible(TUhr *uhr)
    : QAccessibleWidget(uhr, QAccessible::Window)
    , m_uhr(uhr)
{
}

QList<QAccessibleInterface *> UhrAccessible::children() const
{
    QList<QAccessibleInterface *> children;
    // Can be null, in which case face and notification are left out. Positions are not fixed: the
    // face has index 1 after a menu bar, but 0 without one.
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    if (QWidget *bar = m_uhr->menuWidget())
        children << QAccessible::queryAccessibleInterface(bar);
    if (accessibility)
        children << accessibility->face();
    if (auto *client = m_uhr->findChild<fw::FormClient *>())
        children << QAccessible::queryAccessibleInterface(client);
    if (accessibility)
        children << accessibility->notification();
    // Drops parts that have no interface, so that childAt can call each entry without a null check
    // and the indexes have no gaps.
    children.removeAll(nullptr);
    return children;
}

QAccessibleInterface *UhrAccessible::child(int index) const
{
    return children().value(index);
}

int UhrAccessible::childCount() const
{
    return int(children().size());
}

int UhrAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    // The cast only matches the list's element type for the comparison; an interface not in the
    // list gives -1.
    return int(children().indexOf(const_cast<QAccessibleInterface *>(child)));
}

// The input row's area is the whole client area, lamps included: the face is
// asked first, so that a point on a lamp finds the lamp.
QAccessibleInterface *UhrAccessible::childAt(int x, int y) const
{
    for (QAccessibleInterface *child : children()) {
        if (child->rect().contains(x, y))
            return child;
    }
    return nullptr;
}

QString UhrAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Description)
        return QAccessibleWidget::text(kind);
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    return accessibility ? accessibility->timeTold() : QString();
}
