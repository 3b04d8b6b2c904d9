/*
 * Presents the lamps to assistive technology as children of one face object that has no widget of
 * its own. The face reaches its children through the window's lamp array, and a lamp finds the
 * face again through clockFaceAccessible, so both directions describe the same tree.
 */
#include "clockfaceaccessible.h"

#include "uhr.h"
#include "uhraccessible.h"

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
    for (std::size_t i = 0; i < lampen.size(); ++i) {
        // Compared by underlying object, so the index is the lamp's place in reading order,
        // matching child().
        if (child && child->object() == lampen[i])
            return int(i);
    }
    return -1;
}

// The face's name is the time it shows, which the window also keeps as its
// description: one source, so the two never disagree.
QString ClockFaceAccessible::text(QAccessible::Text kind) const
{
    return kind == QAccessible::Name ? m_uhr->accessibleDescription() : QString();
}

QRect ClockFaceAccessible::rect() const
{
    // Starts as a null rectangle, which adds nothing to the union, and grows to enclose the lamps
    // in screen coordinates.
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
    // Replaces the widget parent, which would bypass the face.
    return clockFaceAccessible(m_uhr);
}
