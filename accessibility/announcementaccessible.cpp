/*
 * Gives a notification its fixed text as accessible name, and no place on screen.
 */
#include "announcementaccessible.h"

#include <QWidget>

AnnouncementAccessible::AnnouncementAccessible(QWidget *window, const QString &text)
    : WidgetlessAccessible(window)
    , m_text(text)
{
}

QString AnnouncementAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? m_text : QString();
}

QRect AnnouncementAccessible::rect() const
{
    return {};
}

QAccessible::Role AnnouncementAccessible::role() const
{
    return QAccessible::Notification;
}

QAccessible::State AnnouncementAccessible::state() const
{
    QAccessible::State state;
    // The first notification, which ClockAccessibility makes with an empty text, is therefore
    // invisible even while the window shows.
    state.invisible = m_text.isEmpty() || !ownerWindow()->isVisible();
    state.readOnly = true;
    return state;
}
