/*
 * Names a lamp from its position and present colour, and places it under the face object rather
 * than under its parent widget.
 */
#include "lampaccessible.h"

#include "accessibletext.h"
#include "clockaccessibility.h"
#include "clockfaceaccessible.h"
#include "facereading.h"
#include "uhr.h"

LampAccessible::LampAccessible(fw::Shape *lamp, TUhr *uhr)
    : QAccessibleWidget(lamp, QAccessible::Graphic)
    , m_uhr(uhr)
{
}

QAccessibleInterface *LampAccessible::parent() const
{
    const ClockAccessibility *accessibility = ClockAccessibility::of(m_uhr);
    // Without a ClockAccessibility there is no face to name, so the widget's ordinary parent is
    // used.
    return accessibility ? accessibility->face() : QAccessibleWidget::parent();
}

QString LampAccessible::text(QAccessible::Text kind) const
{
    if (kind != QAccessible::Name)
        return QAccessibleWidget::text(kind);
    const std::size_t lamp = lampIndexOf(*m_uhr, widget());
    return lamp < lampCount ? lampAccessibleName(lamp, m_uhr->Farben()[lamp]) : QString();
}
