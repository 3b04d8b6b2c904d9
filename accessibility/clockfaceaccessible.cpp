#include "clockfaceaccessible.h"

#include "accessibletext.h"
#include "clockaccessibility.h"
#include "facereading.h"
#include "uhr.h"

#include <algorithm>

ClockFaceAccessible::ClockFaceAccessible(TUhr *uhr)
    : WidgetlessAccessible(uhr)
    , m_uhr(uhr)
{
}

QAccessibleInterface *ClockFaceAccessible::child(int index) const
{
    const auto lampen = m_uhr->Lampen();
    if (index < 0 || std::size_t(index) >= lampen.size())
        return nullptr;
    return QAccessible::queryAccessibleInterface(lampen[std::size_t(index)]);
}

int ClockFaceAccessible::childCount() const
{
    return int(lampCount);
}

int ClockFaceAccessible::indexOfChild(const QAccessibleInterface *child) const
{
    const auto lampen = m_uhr->Lampen();
    const auto found = std::find(lampen.begin(), lampen.end(), child ? child->object() : nullptr);
    return found == lampen.end() ? -1 : int(found - lampen.begin());
}

QString ClockFaceAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? timeAccessibleDescription(timeOnFace(*m_uhr)) : QString();
}

QRect ClockFaceAccessible::rect() const
{
    QRect extent;
    for (const fw::Shape *lamp : m_uhr->Lampen())
        extent |= QRect(lamp->mapToGlobal(QPoint(0, 0)), lamp->size());
    return extent;
}

QAccessible::Role ClockFaceAccessible::role() const
{
    return QAccessible::Grouping;
}

QAccessible::State ClockFaceAccessible::state() const
{
    QAccessible::State state;
    state.invisible = !m_uhr->isVisible();
    state.readOnly = true;
    return state;
}

LampAccessible::LampAccessible(fw::Shape *lamp, TUhr *uhr)
    : QAccessibleWidget(lamp, QAccessible::Graphic)
    , m_uhr(uhr)
{
}

QAccessibleInterface *LampAccessible::parent() const
{
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    return accessibility ? accessibility->face() : QAccessibleWidget::parent();
}

QString LampAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    const auto lampen = m_uhr->Lampen();
    const auto lamp = std::size_t(std::find(lampen.begin(), lampen.end(), widget()) - lampen.begin());
    return lamp < lampCount ? lampAccessibleName(lamp, coloursOnFace(*m_uhr)[lamp]) : QString();
}
