#include "announcementaccessible.h"

#include "telling.h"

#include <QWidget>

void AnnouncementAccessible::announce(const QString &text)
{
    m_text = text;
    tellScreenReader(this, QAccessible::NameChanged);
    tellScreenReader(this, QAccessible::ObjectShow);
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
    state.invisible = m_text.isEmpty() || !ownerWindow()->isVisible();
    state.readOnly = true;
    return state;
}
