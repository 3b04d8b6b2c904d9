/*
 * Presents a TUhr window's lamps as one group, reading lamps, name, extent and visibility from the
 * window at each call and caching none of them. Children are numbered by their position in
 * Lampen().
 */
#include "clockfaceaccessible.h"

#include "facereading.h"
#include "uhr.h"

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
    // A null child and an object that is no lamp both end as lampCount, which becomes -1 below.
    const std::size_t lamp = child ? lampIndexOf(*m_uhr, child->object()) : lampCount;
    return lamp < lampCount ? int(lamp) : -1;
}

QString ClockFaceAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? timeSaidOfFace(*m_uhr) : QString();
}

QRect ClockFaceAccessible::rect() const
{
    // Starts as a null rectangle, which adds nothing to a union, so the first lamp alone sets the
    // initial extent.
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
