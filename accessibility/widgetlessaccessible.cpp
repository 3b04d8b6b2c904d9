/*
 * Supplies the common answers for accessible objects that have no QObject behind them, taking
 * parent and native window from m_window. That pointer is used unchecked, so the window must
 * outlive the object.
 */
#include "widgetlessaccessible.h"

#include <QWidget>

WidgetlessAccessible::WidgetlessAccessible(QWidget *window)
    : m_window(window)
{
}

bool WidgetlessAccessible::isValid() const
{
    // Validity cannot hang on object() here, since that is null by design.
    return true;
}

QObject *WidgetlessAccessible::object() const
{
    return nullptr;
}

QWindow *WidgetlessAccessible::window() const
{
    return m_window->windowHandle();
}

QAccessibleInterface *WidgetlessAccessible::parent() const
{
    return QAccessible::queryAccessibleInterface(m_window);
}

QAccessibleInterface *WidgetlessAccessible::child(int) const
{
    return nullptr;
}

int WidgetlessAccessible::childCount() const
{
    return 0;
}

int WidgetlessAccessible::indexOfChild(const QAccessibleInterface *) const
{
    return -1;
}

// Looks among the children by their place on screen.
QAccessibleInterface *WidgetlessAccessible::childAt(int x, int y) const
{
    // Both calls are virtual, so a subclass that overrides childCount() and child() gets the hit
    // test with them. Where children overlap, the lowest index wins.
    for (int i = 0; i < childCount(); ++i) {
        QAccessibleInterface *found = child(i);
        if (found && found->rect().contains(x, y))
            return found;
    }
    return nullptr;
}

QAccessibleInterface *WidgetlessAccessible::focusChild() const
{
    return nullptr;
}

void WidgetlessAccessible::setText(QAccessible::Text, const QString &)
{
}
