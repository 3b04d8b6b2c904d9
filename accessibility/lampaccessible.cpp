#include "lampaccessible.h"

#include "accessibletext.h"
#include "clockaccessibility.h"
#include "clockfaceaccessible.h"
#include "facereading.h"
#include "uhr.h"

#include <algorithm>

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
